#pragma once

#include "scenario/StepFailure.h"

#include <QString>

#include <vector>

namespace zeb::ui {
class Application;
class Component;
class Form;
} // namespace zeb::ui

namespace zeb::scenario {

// The forms a scenario plays on: the modal form in front, then the other
// shown forms, newest first. Controls are found by name (case ignored) on
// them in that order.
class Screens {
public:
    explicit Screens(ui::Application& app)
        : app_(app) {}

    std::vector<ui::Form*> InPlay() const;
    // The form that takes the user's input; nullptr when none is shown.
    ui::Form* Front() const;
    // StepFailure when no shown form holds a control of that name.
    ui::Component& Find(const QString& name) const;
    // StepFailure as above, or when the control is of another kind.
    template <class T> T& Find(const QString& name, const char* kindWanted) const {
        ui::Component& found = Find(name);
        if (auto* typed = dynamic_cast<T*>(&found))
            return *typed;
        WrongKind(found, kindWanted);
    }

    // What `expect text` compares: an edit's value, a grid's selected cell,
    // otherwise the caption.
    static QString Text(const ui::Component& control);
    // "medCdEmpresa (MaskedEdit)"
    static QString Describe(const ui::Component& control);

private:
    [[noreturn]] static void WrongKind(const ui::Component& found, const char* kindWanted);

    ui::Application& app_;
};

} // namespace zeb::scenario
