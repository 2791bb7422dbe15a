#include "ReloadByCurrentData.h"

#include "disposal/TfrmBaixaBem.h"
#include "disposal/header/MainWindow.h"
#include "module/Cli_zeb00500.h"

#include "core/Clock.h"
#include "framework/Consiste.h"
#include "framework/Morvane.h"
#include "framework/Showavi.h"
#include "framework/TMessages.h"
#include "ui/MaskedEdit.h"
#include "ui/SpeedButton.h"

namespace {

// The assets of the items already written off in full, one line each.
QString WrittenOff(TfrmBaixaBem::DataSet& copy) {
    QString list;
    for (copy.First(); !copy.Eof(); copy.Next())
        if (!copy.FieldByName(QStringLiteral("DTBAIXATOTABEMA")).AsString().isEmpty())
            list += copy.FieldByName(QStringLiteral("CDPATRIBEMATIVO")).AsString() +
                    QStringLiteral(" - ") +
                    copy.FieldByName(QStringLiteral("NMBEMATIVO")).AsString() + QChar(13);
    return list;
}

// Records on each asset what the processing left of it: a total write-off
// when no unit is left, else the partial one with the value the server keeps.
void MarkAssets(TfrmBaixaBem& screen) {
    Showavi::Busy busy(header::MainWindow(screen), Showavi::kSave);
    const QString company = screen.medCdEmpresa->Text();
    screen.Server().GetBaixa(
        company,
        screen.cdsItCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString());
    TfrmBaixaBem::DataSet& assets = *screen.cdsBaixa;
    for (assets.First(); !assets.Eof(); assets.Next()) {
        const QString asset = assets.FieldByName(QStringLiteral("CDBEMATIVO")).AsString();
        if (assets.FieldByName(QStringLiteral("QTATUABEMATIVO")).AsFloat() > 0)
            screen.Server().updBem(company, asset, QStringLiteral("3"),
                                   assets.FieldByName(QStringLiteral("DTBAIXAPARCBEMA")).AsString(),
                                   Cli_zeb00500::inValor);
        else
            screen.Server().updBem(company, asset, QStringLiteral("1"), zeb::Clock::Today(), 0);
    }
}

} // namespace

// Refuses before anything is sent what the server would not process cleanly;
// the server then processes and the screen marks each asset.
void TfrmBaixaBem::sbtProcessarClick(Component&) {
    vd_DataCont();
    ChamaInfItCapa();
    bloqueia_data(QStringLiteral("01"));
    ChamaInfItCapa();
    const QString writtenOff = WrittenOff(*cdsItCapaOperaBemAux);
    if (!writtenOff.isEmpty())
        Consiste::MensErro(
            TMessages::Format(msgPadrao.Msg(QStringLiteral("ErroData")), {writtenOff}));
    vd_baixaPendente(QString());
    if (cdsItCapaOperaBem->IsEmpty())
        Consiste::MensErro(msgPadrao.Msg(QStringLiteral("N_BEM_BAIXA")));
    {
        Showavi::Busy busy(header::MainWindow(*this), Showavi::kSave);
        Server().SetProcessar(
            medCdEmpresa->Text(),
            cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString(),
            Morvane::Operador(), QStringLiteral("R"));
    }
    processing::ShowSuccess(*this, QStringLiteral("BAIXA_PRO"));
    processing::ReloadByCurrentData(*this);
    MarkAssets(*this);
    sbtVerificar.PerformClick();
    HabilitaBotao();
}
