#pragma once

#include "ui/Edit.h"

#include <QDate>
#include <QStringList>

namespace zeb::ui {

// A date typed as dd/mm/yyyy through the mask "!99/99/9999;1;_". Text() is
// "" while no digit is typed; a partly typed or impossible date is refused by
// CheckValidDate and Date(). Dates carry no time.
class DateEdit : public Edit {
public:
    DateEdit(Form& owner, const QString& name);

    static QString DateMask() { return QStringLiteral("!99/99/9999;1;_"); }

    ComponentKind Kind() const override { return ComponentKind::DateEdit; }

    // A null date when the text is empty; zeb::Error when it is not a date.
    QDate Date() const;
    // A null date empties the text.
    void SetDate(const QDate& date);
    bool IsEmpty() const { return Text().isEmpty(); }
    bool HoldsValidDate() const;
    // zeb::Error ("'31/02/2026' não é uma data válida.") unless the text is
    // empty or a valid date. Called from an exit handler it keeps the focus.
    void CheckValidDate() const;

    // Sunday first; zeb::Error unless there are seven.
    const QStringList& WeekdayNames() const { return weekdayNames_; }
    void SetWeekdayNames(const QStringList& names);
    // The weekday of the date shown, "" when there is none.
    QString WeekdayName() const;
    // The text colour of a valid date (the font colour otherwise).
    Color ValidDateColor() const { return validDateColor_; }
    void SetValidDateColor(Color color);
    Color TextColor() const;

private:
    QStringList weekdayNames_;
    Color validDateColor_ = clBlue;
};

} // namespace zeb::ui
