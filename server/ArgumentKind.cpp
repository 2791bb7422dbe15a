/*
 * Gives each argument kind its Portuguese display name and tells which kinds refer to a variable
 * of the caller.
 */
#include "ArgumentKind.h"

namespace Zeb00500 {

QString ArgumentKindName(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::Text:
        return QStringLiteral("texto");
    case ArgumentKind::TextRef:
        return QStringLiteral("texto por referência");
    case ArgumentKind::Date:
        return QStringLiteral("data");
    case ArgumentKind::Integer:
        return QStringLiteral("inteiro");
    case ArgumentKind::NumberRef:
        return QStringLiteral("número por referência");
    case ArgumentKind::IntegerRef:
        return QStringLiteral("inteiro por referência");
    case ArgumentKind::ValueRef:
        return QStringLiteral("valor por referência");
    case ArgumentKind::ChangeLog:
        return QStringLiteral("log de alterações");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new kind lacks a name.
    return QString();
}

// A new by-reference kind must be added here by hand; otherwise it counts as passed by value.
bool IsByReference(ArgumentKind kind) {
    return kind == ArgumentKind::TextRef || kind == ArgumentKind::NumberRef ||
           kind == ArgumentKind::IntegerRef || kind == ArgumentKind::ValueRef;
}

} // namespace Zeb00500
