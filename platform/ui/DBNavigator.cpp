/*
 * Turns button presses into dataset calls. ButtonEnabled decides from the dataset's position and
 * state, and Press repeats that check before it acts, then raises OnNavigate. The link's callback
 * announces the buttons again, so that whoever shows them can ask ButtonEnabled anew.
 */
#include "DBNavigator.h"

#include "Application.h"
#include "Dialogs.h"

#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"

namespace zeb::ui {

DBNavigator::DBNavigator(Form& owner, const QString& name)
    : Component(owner, name)
    , link_([this] { Notify(Property::Buttons); }) {
    visible_ = NavigateButton::First | NavigateButton::Prior | NavigateButton::Next |
               NavigateButton::Last | NavigateButton::Insert | NavigateButton::Delete |
               NavigateButton::Edit | NavigateButton::Post | NavigateButton::Cancel;
}

void DBNavigator::SetDataSource(data::DataSource* source) {
    link_.SetDataSource(source);
    Notify(Property::Buttons);
}

void DBNavigator::SetVisibleButtons(NavigateButtons buttons) {
    if (visible_ == buttons)
        return;
    visible_ = buttons;
    Notify(Property::Buttons);
}

bool DBNavigator::ButtonEnabled(NavigateButton button) const {
    const data::ClientDataSet* dataSet = link_.DataSet();
    if (!dataSet || !link_.Active())
        return false;
    const bool editing = link_.Editing();
    switch (button) {
    case NavigateButton::First:
    case NavigateButton::Prior:
        return !dataSet->Bof();
    case NavigateButton::Next:
    case NavigateButton::Last:
        return !dataSet->Eof();
    // Insert is allowed on an empty dataset, whereas Delete and Edit need a row.
    case NavigateButton::Insert:
        return !editing;
    case NavigateButton::Delete:
    case NavigateButton::Edit:
        return !editing && !dataSet->IsEmpty();
    case NavigateButton::Post:
    case NavigateButton::Cancel:
        return editing;
    }
    // Reached only for a value outside the listed buttons, such as a combination of flags.
    return false;
}

bool DBNavigator::Press(NavigateButton button) {
    if (!Reachable() || !visible_.testFlag(button) || !ButtonEnabled(button))
        return false;
    // Dereferenced without a test because ButtonEnabled returns false when there is no dataset.
    data::ClientDataSet& dataSet = *link_.DataSet();
    switch (button) {
    case NavigateButton::First:
        dataSet.First();
        break;
    case NavigateButton::Prior:
        dataSet.Prior();
        break;
    case NavigateButton::Next:
        dataSet.Next();
        break;
    case NavigateButton::Last:
        dataSet.Last();
        break;
    case NavigateButton::Insert:
        dataSet.Insert();
        break;
    case NavigateButton::Delete:
        // Declining the question still returns true, since the press was accepted, but ends before
        // Delete and OnNavigate.
        if (confirmDelete_ && !Owner().App().GetDialogs().Confirm(DeleteRecordQuestion()))
            return true;
        dataSet.Delete();
        break;
    case NavigateButton::Edit:
        dataSet.Edit();
        break;
    case NavigateButton::Post:
        dataSet.Post();
        break;
    case NavigateButton::Cancel:
        dataSet.Cancel();
        break;
    }
    // Reached only when the dataset call returned; an exception from it goes to the caller without
    // OnNavigate.
    Raise(OnNavigate, *this, button);
    return true;
}

} // namespace zeb::ui
