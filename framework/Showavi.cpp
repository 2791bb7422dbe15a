/*
 * Counts nested requests for the busy animation in one shared state, so that the outermost pair
 * alone reaches SetBusy.
 */
#include "Showavi.h"

#include "core/Error.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"

namespace Showavi {

namespace {

struct Running {
    zeb::ui::Dialogs* dialogs = nullptr;
    int kind = 0;
    int depth = 0;
};

Running& running() {
    static Running state;
    return state;
}

} // namespace

void ActiveShowAvi(zeb::ui::Form& owner, int kind) {
    if (kind <= 0)
        throw zeb::Error(QStringLiteral("Tipo de animação inválido: %1.").arg(kind));
    Running& state = running();
    // A nested call just raises the count: a save (1) inside a load (6) keeps showing kind 6.
    if (state.depth++ > 0)
        return;
    state.dialogs = &owner.App().GetDialogs();
    state.kind = kind;
    try {
        state.dialogs->SetBusy(kind, true);
    } catch (...) {
        // Without this reset the next activation would pass for a nested one and show nothing.
        state.depth = 0;
        throw;
    }
}

void DeactiveShowAvi() {
    Running& state = running();
    if (state.depth == 0 || --state.depth > 0)
        return;
    state.dialogs->SetBusy(state.kind, false);
}

int Depth() {
    return running().depth;
}

} // namespace Showavi
