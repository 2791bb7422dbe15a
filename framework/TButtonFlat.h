#pragma once

#include "ui/SpeedButton.h"

// The screens' toolbar button: a speed button that is flat unless told otherwise.
class TButtonFlat : public zeb::ui::SpeedButton {
public:
    TButtonFlat(zeb::ui::Form& owner, const QString& name)
        : SpeedButton(owner, name) {
        SetFlat(true);
    }
};
