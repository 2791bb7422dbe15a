#pragma once

#include "ui/Property.h"

namespace zeb::ui {

class Component;
class Form;

// Told about every component of the forms it watches, so it can mirror them.
// Components live as long as their form: a form's destruction is the only
// destruction an observer hears of.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void Created(Component& component) {}
    virtual void Changed(Component& component, Property property) = 0;
    virtual void Destroying(Form& form) {}
};

} // namespace zeb::ui
