/*
 * Brings the user back to the item's patrimony field, and for a refusal adds a message and ends
 * the action with an exception.
 */
#include "GoToBens.h"

#include "disposal/TfrmBaixaBem.h"

#include "core/Abort.h"
#include "framework/Consiste.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

namespace items {

void GoToBens(TfrmBaixaBem& screen) {
    if (screen.pgcBem->ActivePage() != screen.tshBens) {
        if (!screen.tshBens->Enabled())
            screen.tshBens->SetEnabled(true);
        screen.pgcBem->SetActivePage(screen.tshBens);
    }
    screen.FocusField(screen.cdsItCapaOperaBem->FieldByName(QStringLiteral("CDPATRIBEMATIVO")));
}

void RefuseAsset(TfrmBaixaBem& screen, const char* key) {
    GoToBens(screen);
    Consiste::MensErro(screen.msgPadrao.Msg(QLatin1String(key)));
    // The throw keeps the noreturn promise, so callers such as VdBemAtivo need no return after a
    // refusal.
    throw zeb::Abort();
}

} // namespace items
