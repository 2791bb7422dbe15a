#pragma once

#include "ui/Component.h"
#include "ui/FieldLink.h"

#include <QFlags>

#include <functional>

namespace zeb::data {
class DataSource;
}

namespace zeb::ui {

enum class NavigateButton {
    First = 0x1,
    Prior = 0x2,
    Next = 0x4,
    Last = 0x8,
    Insert = 0x10,
    Delete = 0x20,
    Edit = 0x40,
    Post = 0x80,
    Cancel = 0x100,
};
Q_DECLARE_FLAGS(NavigateButtons, NavigateButton)

// Record buttons acting on its data source's dataset. A button is enabled
// as the platform's was (first and prior not at the first row, post and
// cancel only while editing, …). Like toolbar buttons they leave the focus
// where it is.
class DBNavigator : public Component {
public:
    using ClickEvent = std::function<void(DBNavigator& sender, NavigateButton button)>;

    DBNavigator(Form& owner, const QString& name);

    ComponentKind Kind() const override { return ComponentKind::DBNavigator; }

    data::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(data::DataSource* source);
    NavigateButtons VisibleButtons() const { return visible_; }
    void SetVisibleButtons(NavigateButtons buttons);
    bool ConfirmDelete() const { return confirmDelete_; }
    void SetConfirmDelete(bool confirm) { confirmDelete_ = confirm; }

    bool ButtonEnabled(NavigateButton button) const;
    // The user presses a button: refused (false) when it is hidden or
    // disabled or the navigator cannot be reached. Runs OnNavigate afterwards.
    bool Press(NavigateButton button);

    ClickEvent OnNavigate;

private:
    FieldLink link_;
    NavigateButtons visible_;
    bool confirmDelete_ = true;
};

} // namespace zeb::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(zeb::ui::NavigateButtons)
