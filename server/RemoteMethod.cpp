/*
 * Decides whether the arguments of a call fit a method. Match narrows the forms by action when the
 * method has one, and Mismatch explains the first difference in a form.
 */
#include "RemoteMethod.h"

#include "core/Error.h"

namespace Zeb00500 {

namespace {

// Why arguments do not fit form; empty when they do.
QString Mismatch(const ArgumentForm& form, const std::vector<CallArgument>& arguments) {
    // Checked first so that the loop can index both lists with the same i.
    if (arguments.size() != form.arguments.size())
        return QStringLiteral("espera %1 argumentos, recebeu %2")
            .arg(form.arguments.size())
            .arg(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const ArgumentSpec& expected = form.arguments[i];
        if (arguments[i].Kind() != expected.kind)
            return QStringLiteral("o argumento %1 (%2) deve ser %3, não %4")
                .arg(i + 1)
                .arg(expected.meaning, ArgumentKindName(expected.kind),
                     ArgumentKindName(arguments[i].Kind()));
    }
    return QString();
}

} // namespace

const ArgumentForm& RemoteMethod::Match(const std::vector<CallArgument>& arguments) const {
    QString action;
    if (actionIndex >= 0) {
        // This runs before any count check: updBem with two arguments fails here, naming argument
        // 3, because index 2 is out of range.
        if (std::size_t(actionIndex) >= arguments.size() ||
            arguments[actionIndex].Kind() != ArgumentKind::Text)
            throw zeb::Error(QStringLiteral("%1: o argumento %2 deve ser o texto da ação.")
                                 .arg(name)
                                 .arg(actionIndex + 1));
        action = arguments[actionIndex].Value().toString();
    }
    QString firstMismatch;
    // A method without an action argument cannot have an unknown action, so it starts as known.
    bool actionKnown = actionIndex < 0;
    for (const ArgumentForm& form : forms) {
        if (actionIndex >= 0 && form.action != action)
            continue;
        actionKnown = true;
        const QString mismatch = Mismatch(form, arguments);
        if (mismatch.isEmpty())
            return form;
        // Keeps the reason from the earliest form tried; later forms do not replace it.
        if (firstMismatch.isEmpty())
            firstMismatch = mismatch;
    }
    if (!actionKnown)
        throw zeb::Error(QStringLiteral("%1: a ação \"%2\" não existe.").arg(name, action));
    throw zeb::Error(QStringLiteral("%1: %2.").arg(name, firstMismatch));
}

} // namespace Zeb00500
