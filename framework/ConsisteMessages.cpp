/*
 * Shows errors in the application's box and filters remote results through it, so a refused call
 * normally ends the action by exception.
 */
#include "Consiste.h"

#include "core/Abort.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace Consiste {

void MensErro(const QString& text, bool abort) {
    zeb::ui::Application::Instance().GetDialogs().ErrorBox(text);
    if (abort)
        throw zeb::Abort();
}

QByteArray CheckResultServ(const RemoteResult& result, bool abort, int helpContext) {
    if (result.IsError()) {
        const QString message = result.Message();
        MensErro(message.trimmed().isEmpty()
                     ? QStringLiteral("O servidor de aplicação recusou a operação.")
                     : message,
                 abort);
        // Reached only with abort false; the caller then gets an empty packet.
        return {};
    }
    return result.Packet();
}

} // namespace Consiste
