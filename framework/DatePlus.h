#pragma once

#include "Consiste.h"
#include "core/Error.h"

#include <QDate>

// What the framework's date edits add to the component model's: an
// impossible date is refused with the error box ("Data inválida.") and the
// focus stays; a blank text is a valid "no date".
template <class Base> class DatePlus : public Base {
public:
    using Base::Base;

    // A null date for a blank text.
    QDate GetDate() const {
        CheckValidDate();
        return Base::Date();
    }
    void SetDate(const QDate& date) { Base::SetDate(date); }

    void CheckValidDate() const {
        try {
            Base::CheckValidDate();
        } catch (const zeb::Error&) {
            Consiste::MensErro(QStringLiteral("Data inválida."), true);
        }
    }

protected:
    // Checked before the value is written and before the exit handler runs.
    void Leaving() override {
        CheckValidDate();
        Base::Leaving();
    }
};
