/*
 * Puts a calendar button into the line edit and feeds the chosen day back through the model. A
 * click on the button opens the popup, the popup's callback hands the day to TypeDate, and
 * TypeDate selects the old text before typing so that the new date replaces it.
 */
#include "DateEditView.h"

#include "CalendarPopup.h"
#include "Glyphs.h"
#include "HostTexts.h"
#include "Palette.h"

#include "ui/DateEdit.h"

#include <QAction>
#include <QLineEdit>

namespace zeb::desktop {

DateEditView::DateEditView(Renderer& renderer, ui::DateEdit& model)
    : EditView(renderer, model)
    , date_(model) {
    QAction* calendar = LineEdit()->addAction(Glyphs::Icon(QStringLiteral("calendar")),
                                              QLineEdit::TrailingPosition);
    calendar->setToolTip(texts::kCalendarButton);
    QObject::connect(calendar, &QAction::triggered, Context(), [this] { OpenCalendar(); });
}

QColor DateEditView::TextColor() const {
    return ToQColor(date_.TextColor());
}

void DateEditView::ApplyText() {
    EditView::ApplyText();
    const QString weekday = date_.WeekdayName();
    LineEdit()->setToolTip(weekday.isEmpty() ? date_.Hint() : weekday);
}

CalendarPopup* DateEditView::OpenCalendar() {
    if (!date_.Reachable() || date_.ReadOnly())
        return nullptr;
    // Stays a null QDate when the edit holds no valid date.
    QDate shown;
    if (date_.HoldsValidDate())
        shown = date_.Date();
    auto* popup = new CalendarPopup(date_.WeekdayNames(), shown, LineEdit());
    popup->OnChosen = [this](const QDate& date) {
        TypeDate(date);
    };
    popup->move(LineEdit()->mapToGlobal(QPoint(0, LineEdit()->height())));
    popup->show();
    return popup;
}

void DateEditView::TypeDate(const QDate& date) {
    Act([&] {
        // When the click does not go through, nothing is selected or typed and the old text stays.
        if (!date_.Focused() && !date_.Click())
            return;
        date_.SelectAll();
        // Day, month and year digits without separators: 5 March 2024 is typed as 05032024.
        date_.TypeText(date.toString(QStringLiteral("ddMMyyyy")));
    });
}

} // namespace zeb::desktop
