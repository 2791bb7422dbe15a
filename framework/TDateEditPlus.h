#pragma once

#include "DatePlus.h"
#include "ui/DateEdit.h"

// The date edit of the screens (dd/mm/yyyy, weekday names, valid dates in blue).
class TDateEditPlus : public DatePlus<zeb::ui::DateEdit> {
public:
    using DatePlus::DatePlus;
};
