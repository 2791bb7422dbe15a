#pragma once

#include <QString>

namespace Zeb00500 {

// How a remote method takes one of its arguments. A by-reference argument is
// a variable of the caller; what the server writes back into it is stored
// there after the call.
enum class ArgumentKind {
    Text,
    TextRef,
    Date,
    Integer,
    NumberRef,
    IntegerRef,
    // A variant variable holding a date-time.
    ValueRef,
    // The change log (delta) of a client dataset.
    ChangeLog,
};

QString ArgumentKindName(ArgumentKind kind);
bool IsByReference(ArgumentKind kind);

} // namespace Zeb00500
