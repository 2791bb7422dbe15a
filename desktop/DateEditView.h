#pragma once

#include "EditView.h"

namespace zeb::ui {
class DateEdit;
}

namespace zeb::desktop {

class CalendarPopup;

// A date edit: valid dates in the edit's date colour, the weekday of the date
// as its tooltip, and a calendar button whose chosen day is typed into the
// edit as the user would type it.
class DateEditView : public EditView {
public:
    DateEditView(Renderer& renderer, ui::DateEdit& model);

    // Opens the calendar on the edit's date (today when it has none).
    CalendarPopup* OpenCalendar();
    // Focuses the edit and types the date's digits, as the user would.
    void TypeDate(const QDate& date);

protected:
    QColor TextColor() const override;
    void ApplyText() override;

private:
    ui::DateEdit& date_;
};

} // namespace zeb::desktop
