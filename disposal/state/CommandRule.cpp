#include "CommandRule.h"

namespace state {

using zeb::data::DataSetState;

bool CommandRule::Editing() const {
    return HasCurrent() && (in_.state == DataSetState::Edit || in_.state == DataSetState::Insert);
}

// Headers can be added in any situation; the rows below a header only while
// the operation is pending.
bool CommandRule::Insert() const {
    return HasCurrent() && !Editing() && (Is(CurrentData::Headers) || Pending());
}

// An item whose asset is written off in full, and the rows below it, stay
// as they are.
bool CommandRule::Edit() const {
    return OnRow() && Pending() && (Is(CurrentData::Headers) || in_.notWrittenOff);
}

bool CommandRule::Delete() const {
    return OnRow() && Pending();
}

bool CommandRule::Search() const {
    return OnRow();
}

bool CommandRule::Refresh() const {
    return OnRow();
}

bool CommandRule::Confirm() const {
    return Editing();
}

bool CommandRule::Cancel() const {
    return Editing();
}

bool CommandRule::Process() const {
    return Browsing() && Pending();
}

bool CommandRule::CancelDisposal() const {
    return Browsing() && Situation("2");
}

bool CommandRule::GenerateAccounting() const {
    return Browsing() && Situation("2");
}

bool CommandRule::CancelAccounting() const {
    return Browsing() && Situation("4");
}

bool CommandRule::AutomaticLoading() const {
    return in_.itemState == DataSetState::Insert;
}

// Without a current dataset only the list can be shown.
bool CommandRule::GridPage() const {
    return !HasCurrent() || Browsing();
}

bool CommandRule::FormPage() const {
    return HasCurrent() && (!Is(CurrentData::Headers) || Editing() || OnRow());
}

bool CommandRule::ItemsTab() const {
    return Is(CurrentData::Items) || Browsing();
}

bool CommandRule::ItemDataTab() const {
    return Is(CurrentData::Items) || Browsing();
}

// An item's specifications and accounting entries need a current item; from
// one of the two the other is reached only in browse state.
bool CommandRule::SpecificationTab() const {
    return (Is(CurrentData::Items) && OnRow()) || (Is(CurrentData::Entries) && Browsing()) ||
           Is(CurrentData::Specifications);
}

bool CommandRule::AccountingTab() const {
    return (Is(CurrentData::Items) && OnRow()) || (Is(CurrentData::Specifications) && Browsing()) ||
           Is(CurrentData::Entries);
}

bool CommandRule::CompanyPanel() const {
    return Browsing();
}

bool CommandRule::HeaderPanel() const {
    return (Is(CurrentData::Headers) || Browsing()) && Pending();
}

bool CommandRule::ItemEditing() const {
    return in_.notWrittenOff && Pending();
}

} // namespace state
