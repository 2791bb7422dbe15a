/*
 * Plays one scenario step as a user would. Run finds the target through screens_, and the method
 * for the step first checks that a user could do it now, throwing StepFailure if not. Only then
 * does it change the interface, through Act, which hands the action to the application's Dispatch.
 * An action that runs to its end but is refused by the program is no failure: it becomes an event
 * in the transcript.
 */
#include "scenario/UserActions.h"

#include "scenario/Transcript.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

#include <QStringList>

namespace zeb::scenario {

// Both references are kept, so the application and the transcript must outlive this object.
UserActions::UserActions(ui::Application& app, Transcript& transcript)
    : app_(app)
    , transcript_(transcript)
    , screens_(app) {}

void UserActions::Run(const Step& step) {
    switch (step.kind) {
    case StepKind::Focus:
        Focus(screens_.Find(step.target));
        break;
    case StepKind::Type: {
        ui::Component& control = screens_.Find(step.target);
        FocusForInput(control, step);
        // Selected after the focus has arrived, so the selection covers the text the edit holds
        // when typing starts.
        if (auto* edit = dynamic_cast<ui::Edit*>(&control))
            edit->SelectAll();
        Type(control, step.text);
        break;
    }
    case StepKind::Key: {
        ui::Component& control = screens_.Find(step.target);
        FocusForInput(control, step);
        PressKey(control, step.key);
        break;
    }
    case StepKind::Set: {
        auto& edit = screens_.Find<ui::Edit>(step.target, "an edit");
        FocusForInput(edit, step);
        Paste(edit, step.text);
        break;
    }
    case StepKind::Click:
        Click(screens_.Find(step.target));
        break;
    case StepKind::Close:
        Close();
        break;
    // Every kind without a case above is taken for a grid step, and Grid in turn treats the kinds
    // it does not list as a press of the ellipsis button. A new kind that is not about grids
    // therefore needs its own case here.
    default:
        Grid(step);
        break;
    }
}

// Callers capture locals such as clicked by reference and read them right after, so they rely on
// the action having run by the time this returns.
bool UserActions::Act(const std::function<void()>& action) {
    return app_.Dispatch(action);
}

void UserActions::Focus(ui::Component& control) {
    // Two separate failures: a control that can never have the focus, and one that could but is
    // out of reach now, for which Unreachable gives the reason.
    if (!control.Focusable())
        throw StepFailure(
            QStringLiteral("%1 never takes the focus").arg(Screens::Describe(control)));
    if (!control.CanFocus())
        throw StepFailure(QStringLiteral("%1 cannot take the focus: %2")
                              .arg(Screens::Describe(control), Unreachable(control)));
    // A control that already has the focus is left alone. Whether SetFocus worked is not checked
    // here, so a plain Focus step passes even if the focus stays elsewhere; callers that need it
    // test Focused themselves.
    if (!control.Focused())
        Act([&] { control.SetFocus(); });
}

void UserActions::FocusForInput(ui::Component& control, const Step& step) {
    Focus(control);
    // Keys are given to the control's owner and not to the control, so without this test they
    // could land in whichever control kept the focus.
    if (!control.Focused()) {
        const ui::Component* focused = control.Owner().ActiveControl();
        throw StepFailure(
            QStringLiteral("the focus did not reach %1 (it stayed on %2), so the "
                           "keys of this line were not typed")
                .arg(control.Name(), focused ? focused->Name() : QStringLiteral("nothing")));
    }
}

void UserActions::Type(ui::Component& control, const QString& text) {
    // Each character is an action of its own and the result of Act is not looked at, so one that
    // ends early does not stop those after it.
    for (const QChar c : text)
        Act([&] { control.Owner().KeyPress(c); });
}

void UserActions::PressKey(ui::Component& control, const KeyStroke& key) {
    // A character goes in as KeyPress, any other key as KeyDown.
    if (const auto* c = std::get_if<QChar>(&key))
        Act([&] { control.Owner().KeyPress(*c); });
    else
        Act([&] { control.Owner().KeyDown(std::get<ui::Key>(key)); });
}

void UserActions::Paste(ui::Component& control, const QString& text) {
    // The cast is unchecked: Run passes only what Find<ui::Edit> returned. The text is then set
    // whole in one action, with no KeyPress per character as in Type.
    auto& edit = static_cast<ui::Edit&>(control);
    if (edit.ReadOnly())
        throw StepFailure(QStringLiteral("%1 is read-only").arg(Screens::Describe(edit)));
    Act([&] { edit.SetText(text); });
}

void UserActions::Click(ui::Component& control) {
    bool clicked = false;
    if (auto* sheet = dynamic_cast<ui::TabSheet*>(&control)) {
        ui::PageControl* pages = sheet->GetPageControl();
        if (!pages)
            throw StepFailure(
                QStringLiteral("%1 is on no page control").arg(Screens::Describe(control)));
        // The page control is tested and not the sheet, because the sheet of an inactive page is
        // not showing although its tab can be clicked.
        if (!pages->Reachable())
            throw StepFailure(QStringLiteral("the tab of %1 cannot be clicked: %2")
                                  .arg(control.Name(), Unreachable(*pages)));
        // A sheet that is both disabled and hidden is reported as disabled.
        if (!sheet->Enabled() || !sheet->TabVisible())
            throw StepFailure(QStringLiteral("the tab of %1 cannot be clicked: it is %2")
                                  .arg(control.Name(), sheet->Enabled()
                                                           ? QStringLiteral("hidden")
                                                           : QStringLiteral("disabled")));
        if (Act([&] { clicked = pages->ClickTab(*sheet); }) && !clicked)
            transcript_.Event(QStringLiteral("the page change was refused"));
        return;
    }
    // Menu items answer to Available, which also covers their menu, instead of Reachable.
    if (auto* item = dynamic_cast<ui::MenuItem*>(&control)) {
        if (!item->Available())
            throw StepFailure(
                QStringLiteral("%1 cannot be chosen: it or its menu is disabled or hidden")
                    .arg(Screens::Describe(control)));
    } else if (!control.Reachable()) {
        throw StepFailure(QStringLiteral("%1 cannot be clicked: %2")
                              .arg(Screens::Describe(control), Unreachable(control)));
    }
    // The refusal is noted only when the action ran to its end. If Act returns false, clicked may
    // still be false just because the click was cut short.
    if (Act([&] { clicked = control.Click(); }) && !clicked)
        transcript_.Event(QStringLiteral("the click was refused"));
}

void UserActions::Grid(const Step& step) {
    auto& grid = screens_.Find<ui::DBGrid>(step.target, "a grid");
    Focus(grid);
    // Focus does not promise that the focus arrived, and the steps below act on the focused grid.
    if (!grid.Focused())
        throw StepFailure(QStringLiteral("the focus did not reach %1").arg(grid.Name()));
    switch (step.kind) {
    case StepKind::GridColumn: {
        const int index = grid.ColumnOf(step.name);
        if (index < 0) {
            QStringList fields;
            for (int i = 0; i < grid.ColumnCount(); ++i)
                fields << grid.ColumnAt(i).FieldName();
            throw StepFailure(QStringLiteral("%1 has no column %2 (its columns: %3)")
                                  .arg(grid.Name(), step.name, fields.join(QStringLiteral(", "))));
        }
        Act([&] { grid.SetSelectedIndex(index); });
        break;
    }
    case StepKind::GridRow:
        // Rows count from 1 in a step and from 0 in the grid: with 5 rows, step 5 moves to row 4
        // and step 6 fails.
        if (step.number > grid.RowCount())
            throw StepFailure(QStringLiteral("%1 has %2 rows, so there is no row %3")
                                  .arg(grid.Name())
                                  .arg(grid.RowCount())
                                  .arg(step.number));
        Act([&] { grid.MoveToRow(step.number - 1); });
        break;
    case StepKind::GridEdit:
        if (!grid.CanEditCell())
            throw StepFailure(
                QStringLiteral("the selected cell of %1 cannot be edited now").arg(grid.Name()));
        Type(grid, step.text);
        break;
    default:
        if (!grid.ShowsEditButton())
            throw StepFailure(QStringLiteral("the selected cell of %1 shows no ellipsis button")
                                  .arg(grid.Name()));
        Act([&] { grid.EditButtonClick(); });
        break;
    }
}

void UserActions::Close() {
    ui::Form* form = screens_.Front();
    if (!form)
        throw StepFailure(QStringLiteral("no screen is open"));
    bool closed = false;
    if (Act([&] { closed = form->Close(); }) && !closed)
        transcript_.Event(QStringLiteral("the screen refused to close"));
}

// Meant for a control that has just failed a reachability test. It rules out causes in order: not
// showing, then disabled, and what remains is put down to a modal form. Both loops climb from the
// control through its parents, so the nearest cause is the one named.
QString UserActions::Unreachable(const ui::Component& control) {
    if (!control.Showing()) {
        for (const ui::Component* c = &control; c; c = c->Parent()) {
            if (!c->Visible())
                return c == &control ? QStringLiteral("it is hidden")
                                     : QStringLiteral("%1 is hidden").arg(c->Name());
            // A control can be visible, with visible parents, and still not show because it sits
            // on a page that is not in front.
            if (const auto* sheet = dynamic_cast<const ui::TabSheet*>(c)) {
                const ui::PageControl* pages = sheet->GetPageControl();
                if (pages && pages->ActivePage() != sheet)
                    return QStringLiteral("its page %1 is not the active page").arg(sheet->Name());
            }
        }
        return QStringLiteral("it is not showing");
    }
    for (const ui::Component* c = &control; c; c = c->Parent()) {
        if (!c->Enabled())
            return c == &control ? QStringLiteral("it is disabled")
                                 : QStringLiteral("%1 is disabled").arg(c->Name());
    }
    return QStringLiteral("a modal form is in front");
}

} // namespace zeb::scenario
