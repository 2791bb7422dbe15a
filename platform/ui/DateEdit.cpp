/*
 * Edits a date as masked dd/MM/yyyy text. No parsed date is kept: Date, WeekdayName and TextColor
 * parse the text on each call, so their results follow what is typed.
 */
#include "DateEdit.h"

#include "core/Error.h"

namespace zeb::ui {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

DateEdit::DateEdit(Form& owner, const QString& name)
    : Edit(owner, name)
    , weekdayNames_{QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                    QStringLiteral("Quarta"),  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),
                    QStringLiteral("Sábado")} {
    SetMaskText(DateMask());
}

bool DateEdit::HoldsValidDate() const {
    return QDate::fromString(Text(), kDateFormat).isValid();
}

void DateEdit::CheckValidDate() const {
    // Empty text passes, so Date can return a null QDate for it; an impossible date such as
    // 31/02/2024 throws.
    if (!IsEmpty() && !HoldsValidDate())
        throw Error(QStringLiteral("'%1' não é uma data válida.").arg(Text()));
}

QDate DateEdit::Date() const {
    CheckValidDate();
    return IsEmpty() ? QDate() : QDate::fromString(Text(), kDateFormat);
}

void DateEdit::SetDate(const QDate& date) {
    // An invalid date empties the edit.
    SetText(date.isValid() ? date.toString(kDateFormat) : QString());
}

void DateEdit::SetWeekdayNames(const QStringList& names) {
    if (names.size() != 7)
        throw Error(QStringLiteral("'%1': são sete nomes de dia da semana, não %2.")
                        .arg(Name())
                        .arg(names.size()));
    weekdayNames_ = names;
}

QString DateEdit::WeekdayName() const {
    if (!HoldsValidDate())
        return {};
    // Qt numbers Monday 1 to Sunday 7, while the default names start with Sunday: 7 % 7 gives
    // index 0, and Monday stays 1.
    return weekdayNames_[QDate::fromString(Text(), kDateFormat).dayOfWeek() % 7];
}

void DateEdit::SetValidDateColor(Color color) {
    if (validDateColor_ == color)
        return;
    validDateColor_ = color;
    Notify(Property::Font);
}

Color DateEdit::TextColor() const {
    return HoldsValidDate() ? validDateColor_ : GetFont().color;
}

} // namespace zeb::ui
