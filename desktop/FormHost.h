#pragma once

class QWidget;

namespace zeb::desktop {

class FormView;

// What the host window offers the forms the renderer shows.
class FormHost {
public:
    virtual ~FormHost() = default;

    // Shows an MDI child form inside the host's document area.
    virtual void ShowChild(FormView& view) = 0;
    // The window modal forms and dialogs belong to.
    virtual QWidget* MainWindow() const = 0;
};

} // namespace zeb::desktop
