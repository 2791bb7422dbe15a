#pragma once

#include "CurrentData.h"

#include "dataset/DataSetState.h"

#include <QString>

namespace state {

// Which commands, pages and input areas of the disposal screen are open,
// from what the datasets hold at the moment of asking. It keeps nothing:
// HabilitaBotao builds one from the datasets at every run.
class CommandRule {
public:
    struct Inputs {
        CurrentData current = CurrentData::None;
        // The current dataset's state and whether it holds no row.
        zeb::data::DataSetState state = zeb::data::DataSetState::Inactive;
        bool empty = true;
        // IDSITCAPAOPER of the current header; "" without a header row.
        QString situation;
        // The current item's asset is not written off in full (also true
        // without an item row).
        bool notWrittenOff = true;
        // The item dataset's state, whichever dataset is current.
        zeb::data::DataSetState itemState = zeb::data::DataSetState::Inactive;
    };

    explicit CommandRule(Inputs inputs)
        : in_(std::move(inputs)) {}

    bool HasCurrent() const { return in_.current != CurrentData::None; }

    // The record commands.
    bool Insert() const;
    bool Edit() const;
    bool Delete() const;
    bool Search() const;
    bool Refresh() const;
    bool Confirm() const;
    bool Cancel() const;

    // The processing commands, each for one situation of the operation.
    bool Process() const;
    bool CancelDisposal() const;
    bool GenerateAccounting() const;
    bool CancelAccounting() const;

    // Only while an item row is being inserted.
    bool AutomaticLoading() const;

    bool GridPage() const;
    bool FormPage() const;
    bool ItemsTab() const;
    bool ItemDataTab() const;
    bool SpecificationTab() const;
    bool AccountingTab() const;

    // The company and period can change only while nothing is being edited.
    bool CompanyPanel() const;
    bool HeaderPanel() const;
    // The item-data tab's content and the items grid's editing and ellipsis.
    bool ItemEditing() const;

private:
    bool Is(CurrentData current) const { return in_.current == current; }
    bool Browsing() const { return HasCurrent() && in_.state == zeb::data::DataSetState::Browse; }
    bool Editing() const;
    bool OnRow() const { return Browsing() && !in_.empty; }
    bool Situation(const char* code) const { return in_.situation == QLatin1String(code); }
    bool Pending() const { return Situation("1"); }

    Inputs in_;
};

} // namespace state
