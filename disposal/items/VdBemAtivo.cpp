#include "disposal/TfrmBaixaBem.h"

#include "AssetCopy.h"
#include "GoToBens.h"

#include "framework/Consiste.h"
#include "ui/MaskedEdit.h"

// Before a post the asset is read again: the quantity and the scaled values
// stay, the rest is refreshed from the server.
void TfrmBaixaBem::VdBemAtivo() {
    DataSet& items = *cdsItCapaOperaBem;
    const QString patrimony = items.FieldByName(QStringLiteral("CDPATRIBEMATIVO")).AsString();
    if (patrimony.isEmpty())
        items::RefuseAsset(*this, "BEM_INF");
    try {
        qryBemAtivo->Close();
        Server().BemAtivo(medCdEmpresa->Text(), patrimony, QStringLiteral("1"), QString());
        if (qryBemAtivo->RecordCount() >= 2) {
            if (items.State() == zeb::data::DataSetState::Insert)
                items::RefuseAsset(*this, "BEM_J_CAD");
            return;
        }
        if (qryBemAtivo->IsEmpty())
            items::RefuseAsset(*this, "BEM_N_CAD");
        items::CopyAsset(items, *qryBemAtivo, items::AssetPath::PrePost);
    } catch (...) {
        items::GoToBens(*this);
        throw;
    }
}
