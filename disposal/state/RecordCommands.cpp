#include "disposal/TfrmBaixaBem.h"

#include "CurrentData.h"

#include "framework/TDBDateEditPlus.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

namespace {

bool Shows(const zeb::ui::Column* column, const char* field) {
    return column && column->FieldName().compare(QLatin1String(field), Qt::CaseInsensitive) == 0;
}

// An especificação's kind comes from the chosen especificação and its code
// only from the pick list of a new row; the value is typed.
bool SpecificationCellEditable(const TfrmBaixaBem& screen) {
    const zeb::ui::Column* column = screen.dbgEspecificacao->SelectedColumn();
    if (Shows(column, "IDESPECIFICABEM"))
        return false;
    if (Shows(column, "CDESPECIFICABEM"))
        return screen.cdsEspecItCapa->State() == zeb::data::DataSetState::Insert;
    return true;
}

} // namespace

// A new item is always started on the items grid.
void TfrmBaixaBem::sbtIncluirClick(Component& sender) {
    if (state::Current(*this) == state::CurrentData::Items && pgcBem->ActivePage() != tshBens)
        pgcBem->SetActivePage(tshBens);
    InsertEditDtsPadrao();
    dbgEspecificacao->SetOption(zeb::ui::GridOption::Editing, SpecificationCellEditable(*this));
    TfrmPadraoGrid::sbtIncluirClick(sender);
    // With no pending header current (an empty period, a processed operation)
    // the header panel opens only with the new row: the date takes the focus then.
    if (state::Current(*this) == state::CurrentData::Headers &&
        cdsCapaOperaBem->State() == zeb::data::DataSetState::Insert && !depDtOper->Focused() &&
        depDtOper->CanFocus())
        depDtOper->SetFocus();
}

void TfrmBaixaBem::sbtAlterarClick(Component& sender) {
    InsertEditDtsPadrao();
    TfrmPadraoGrid::sbtAlterarClick(sender);
}

// Reads the current dataset's rows again from the server, keeping the
// current row when it still exists.
void TfrmBaixaBem::sbtVerificarClick(Component&) {
    switch (state::Current(*this)) {
    case state::CurrentData::Headers:
        ChamaInfOperacao();
        break;
    case state::CurrentData::Items:
        ChamaInfItCapa();
        break;
    case state::CurrentData::Specifications:
        ChamaEspecItCapa();
        break;
    case state::CurrentData::Entries:
        ChamaCtblItCapa();
        break;
    case state::CurrentData::None:
        break;
    }
    HabilitaBotao();
}
