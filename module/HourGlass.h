#pragma once

#include "ui/Application.h"
#include "ui/Cursor.h"

// The hourglass cursor over the whole application while a screen is being
// opened; the default cursor comes back however the opening ends.
class HourGlass {
public:
    explicit HourGlass(zeb::ui::Application& application)
        : application_(application) {
        application_.SetCursor(zeb::ui::crHourGlass);
    }
    ~HourGlass() { application_.SetCursor(zeb::ui::crDefault); }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;

private:
    zeb::ui::Application& application_;
};
