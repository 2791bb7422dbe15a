#pragma once

#include "DatePlus.h"
#include "ui/DBDateEdit.h"

// The data-aware date edit of the screens.
class TDBDateEditPlus : public DatePlus<zeb::ui::DBDateEdit> {
public:
    using DatePlus::DatePlus;
};
