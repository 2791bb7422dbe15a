#pragma once

#include "ui/LookupButton.h"

// The lookup button of the screens: on click OnBeforePesq, the framework's
// pick list over DataSource titled Title (EmptyError shown when there is no
// row), then OnAfterPesq on the chosen row. An assigned OnClick replaces this.
class TBtnPesquisa : public zeb::ui::LookupButton {
public:
    using LookupButton::LookupButton;

protected:
    void Lookup() override;
};
