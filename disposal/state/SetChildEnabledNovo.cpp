#include "disposal/TfrmBaixaBem.h"

namespace {

// Tagged controls keep their state whatever the panel does.
constexpr int kKeepsItsState = 99;

bool IsEdit(zeb::ui::ComponentKind kind) {
    using zeb::ui::ComponentKind;
    return kind == ComponentKind::Edit || kind == ComponentKind::MaskedEdit ||
           kind == ComponentKind::DBEdit || kind == ComponentKind::DBDateEdit;
}

} // namespace

// Opens or closes the direct children of container. The edits in the
// button-face colour are displays (names, numbers) and stay as designed.
void TfrmBaixaBem::SetChildEnabledNovo(Component& container, bool enabled) {
    for (Component* child : container.Children()) {
        if (IsEdit(child->Kind()) && child->GetColor() == zeb::ui::clBtnFace)
            continue;
        if (child->Tag() == kKeepsItsState)
            continue;
        child->SetEnabled(enabled);
    }
}
