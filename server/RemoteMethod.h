#pragma once

#include "ArgumentKind.h"
#include "CallArgument.h"
#include "ResultKind.h"

#include <QString>

#include <vector>

namespace Zeb00500 {

// One argument as the server expects it, with what it means (for messages).
struct ArgumentSpec {
    ArgumentKind kind;
    QString meaning;
};

// The arguments of a method, in order. A method whose later arguments depend
// on an action argument has one form per action.
struct ArgumentForm {
    // The action's text this form belongs to; empty for every call.
    QString action;
    std::vector<ArgumentSpec> arguments;
};

// One remote method of the server object: its name, its argument forms and
// what it answers.
struct RemoteMethod {
    QString name;
    std::vector<ArgumentForm> forms;
    ResultKind result = ResultKind::Status;
    // The client dataset a data packet is loaded into.
    QString dataSet = {};
    // The position of the argument that chooses the form, or -1.
    int actionIndex = -1;

    // The form the arguments fit. zeb::Error naming the method and the first
    // mismatch (count, kind, or an action without a form).
    const ArgumentForm& Match(const std::vector<CallArgument>& arguments) const;
};

} // namespace Zeb00500
