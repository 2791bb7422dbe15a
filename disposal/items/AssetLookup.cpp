/*
 * Brings an asset into the current item in two ways: chosen from a search on the grid's button, or
 * typed as a code and checked on leaving the column. Both ask the server through BemAtivo, read
 * the answer from qryBemAtivo, copy it with CopyAsset and then try the asset's supplier as
 * recipient. CopyAsset is told which way was used, because a typed code spares an item value
 * already set.
 */
#include "disposal/TfrmBaixaBem.h"

#include "AssetCopy.h"
#include "GoToBens.h"

#include "module/Cli_zeb00500.h"

#include "framework/Consiste.h"
#include "framework/Pesquisa.h"
#include "ui/MaskedEdit.h"

namespace {

using zeb::data::DataSetState;

const QString kPatrimony = QStringLiteral("CDPATRIBEMATIVO");

// The asset's supplier, when it is in the recipient list, becomes the item's
// recipient; the recipient check runs whenever the asset names a supplier.
void SupplierStep(TfrmBaixaBem& screen) {
    const QString supplier =
        screen.qryBemAtivo->FieldByName(QStringLiteral("CDFORNECED")).AsString();
    if (supplier.isEmpty())
        return;
    screen.qryCliente->Close();
    screen.qryCliente->Open();
    // Both parts of the key must match: the supplier's code and the "F" in ID. Without a match the
    // item keeps its recipient, and Vd_Cliente still checks it.
    if (screen.qryCliente->Locate(QStringLiteral("CDCLIENTE;ID"), {supplier, QStringLiteral("F")},
                                  zeb::data::LocateOption::CaseInsensitive)) {
        screen.cdsItCapaOperaBem->FieldByName(QStringLiteral("NRINSJURCLIE"))
            .SetAsString(screen.qryCliente->FieldByName(QStringLiteral("NRINSJURCLIE")).AsString());
        Cli_zeb00500::StIdOrigDest = QStringLiteral("F");
    }
    screen.Vd_Cliente();
}

} // namespace

void TfrmBaixaBem::dbgBemEditButtonClick(Component& sender) {
    const zeb::ui::Column* column = dbgBem->SelectedColumn();
    if (column == nullptr || column->FieldName().compare(kPatrimony, Qt::CaseInsensitive) != 0)
        return;
    Server().BemAtivo(medCdEmpresa->Text(), QStringLiteral("T"), QStringLiteral("1"), QString());
    // A cancelled search leaves here, before the item is put in edit or changed.
    if (!Pesquisa::Pesquisar(dtsBemAtivo, msgPadrao.Msg(QStringLiteral("BEM")), false, true))
        return;
    DataSet& items = *cdsItCapaOperaBem;
    // The copy needs an item in edit or insert. An empty list has no row to edit, so one is
    // inserted; an edit already open is kept.
    if (items.State() == DataSetState::Browse) {
        if (items.IsEmpty())
            items.Insert();
        else
            items.Edit();
    }
    items::CopyAsset(items, *qryBemAtivo, items::AssetPath::PickList);
    SupplierStep(*this);
}

// A refusal or a server error leaves the column with the focus on the code.
void TfrmBaixaBem::Vd_BemAtivoGRID() {
    DataSet& items = *cdsItCapaOperaBem;
    const Field& patrimony = items.FieldByName(kPatrimony);
    if (Consiste::EmptyString(patrimony.AsString()))
        return;
    try {
        // Inside the try, so a refusal here also returns the focus to the code.
        bloqueia_data(QStringLiteral("02"));
        const QString company = medCdEmpresa->Text();
        qryBemAtivo->Close();
        Server().BemAtivo(
            company, patrimony.AsString(), QStringLiteral("2"),
            cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString());
        if (!qryBemAtivo->IsEmpty()) {
            // Rows in this first answer refuse a new item or a changed code. An item in edit whose
            // code still equals its old value passes, so it can be checked again without being
            // refused.
            const bool inserting = items.State() == DataSetState::Insert;
            if (inserting || patrimony.AsString() != patrimony.OldValue().toString())
                items::RefuseAsset(*this, "BEM_J_CAD_GRID");
        }
        // This second answer replaces the first in qryBemAtivo, and it is the one copied below; an
        // empty one has no row to copy and is refused first.
        Server().BemAtivo(company, patrimony.AsString(), QStringLiteral("1"), QString());
        if (qryBemAtivo->IsEmpty())
            items::RefuseAsset(*this, "BEM_N_CAD");
        items::CopyAsset(items, *qryBemAtivo, items::AssetPath::ColumnExit);
        SupplierStep(*this);
    } catch (...) {
        // The exception goes on after the focus is moved, so whatever triggered the column exit
        // still sees the failure.
        items::GoToBens(*this);
        throw;
    }
}
