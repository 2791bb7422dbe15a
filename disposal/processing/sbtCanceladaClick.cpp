#include "ReloadByCurrentData.h"

#include "disposal/TfrmBaixaBem.h"
#include "disposal/header/MainWindow.h"

#include "framework/Showavi.h"
#include "ui/MaskedEdit.h"

#include <QDateTime>

namespace {

// The date-time value of an empty date: the start of the date-time scale.
QDateTime DateTimeOrZero(const zeb::data::Field& field) {
    if (field.IsNull())
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return field.AsDateTime();
}

void LoadItems(TfrmBaixaBem& screen) {
    screen.Server().GetItCapaOperaBem(
        screen.medCdEmpresa->Text(),
        screen.cdsCapaOperaBem->FieldByName(QStringLiteral("IDSIMULOPERABEM")).AsString(),
        screen.cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString());
}

// Takes back each asset's mark, walking the items along with the assets so
// the item reached last names the operation to the cancellation.
void UnmarkAssets(TfrmBaixaBem& screen) {
    Showavi::Busy busy(header::MainWindow(screen), Showavi::kSave);
    const QString company = screen.medCdEmpresa->Text();
    TfrmBaixaBem::DataSet& items = *screen.cdsItCapaOperaBem;
    screen.Server().GetBaixa(company,
                             items.FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString());
    LoadItems(screen);
    TfrmBaixaBem::DataSet& assets = *screen.cdsBaixa;
    assets.First();
    items.First();
    int counter = 0;
    while (!assets.Eof()) {
        const QString asset = assets.FieldByName(QStringLiteral("CDBEMATIVO")).AsString();
        QVariant partial = DateTimeOrZero(assets.FieldByName(QStringLiteral("DTBAIXAPARCBEMA")));
        if (assets.FieldByName(QStringLiteral("QTATUABEMATIVO")).AsFloat() > 0)
            screen.Server().updBem(company, asset, QStringLiteral("4"), partial, counter);
        else
            screen.Server().updBem(company, asset, QStringLiteral("2"), QString(), counter);
        assets.Next();
        items.Next();
    }
}

void CancelProcessing(TfrmBaixaBem& screen) {
    Showavi::Busy busy(header::MainWindow(screen), Showavi::kSave);
    const TfrmBaixaBem::DataSet& items = *screen.cdsItCapaOperaBem;
    const auto text = [&items](const char* name) {
        return items.FieldByName(QLatin1String(name)).AsString();
    };
    screen.Server().SetCancelarProc(screen.medCdEmpresa->Text(), text("CDBEMATIVO"),
                                    text("NRSEQCAPAOPEBEM"), text("NRSEQOPERABEM"),
                                    text("NRSEQITCAPAOPE"), text("QTITCAPAOPENOVO"),
                                    text("QTITCAPAOPEANTE"));
}

} // namespace

// The asset marks are taken back whatever the situation; only a processed
// operation is then cancelled on the server.
void TfrmBaixaBem::sbtCanceladaClick(Component&) {
    vd_DataCont();
    {
        Showavi::Busy busy(header::MainWindow(*this), Showavi::kLoad);
        LoadItems(*this);
    }
    UnmarkAssets(*this);
    if (cdsCapaOperaBem->FieldByName(QStringLiteral("IDSITCAPAOPER")).AsString() ==
        QLatin1String("2"))
        CancelProcessing(*this);
    processing::ShowSuccess(*this, QStringLiteral("BAIXA_CANC"));
    processing::ReloadByCurrentData(*this);
    HabilitaBotao();
}
