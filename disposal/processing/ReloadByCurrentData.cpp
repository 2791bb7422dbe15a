/*
 * Refreshes the screen after a processing command, going from the headers down only as far as the
 * current dataset, and shows the command's outcome.
 */
#include "ReloadByCurrentData.h"

#include "disposal/TfrmBaixaBem.h"
#include "disposal/state/CurrentData.h"

#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace processing {

void ReloadByCurrentData(TfrmBaixaBem& screen) {
    using state::CurrentData;
    // Read once before loading, so the depth is settled up front.
    const CurrentData current = state::Current(screen);
    if (current == CurrentData::None)
        return;
    screen.ChamaInfOperacao();
    if (current == CurrentData::Headers)
        return;
    // The items come before their specifications or entries, which belong to the current item.
    screen.ChamaInfItCapa();
    if (current == CurrentData::Specifications)
        screen.ChamaEspecItCapa();
    else if (current == CurrentData::Entries)
        screen.ChamaCtblItCapa();
}

void ShowSuccess(const TfrmBaixaBem& screen, const QString& key) {
    zeb::ui::Application::Instance().GetDialogs().InfoBox(screen.msgPadrao.Msg(key));
}

} // namespace processing
