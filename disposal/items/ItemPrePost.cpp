#include "disposal/TfrmBaixaBem.h"

#include "module/Cli_zeb00500.h"

#include "framework/Consiste.h"
#include "framework/Morvane.h"
#include "ui/DBEdit.h"
#include "ui/MaskedEdit.h"

namespace {

using zeb::data::Field;

// The quantity against the current quantity the asset check has just read.
void CheckQuantities(TfrmBaixaBem& screen, const TfrmBaixaBem::DataSet& items) {
    const Field& current = items.FieldByName(QStringLiteral("QTITCAPAOPEANTE"));
    const Field& quantity = items.FieldByName(QStringLiteral("QTITCAPAOPENOVO"));
    if (current.AsFloat() < quantity.AsFloat()) {
        screen.FocusField(quantity);
        Consiste::MensErro(TMessages::Format(screen.msgPadrao.Msg(QStringLiteral("QT_N_MAIOR")),
                                             {current.AsString()}));
    } else if (quantity.AsString() == QLatin1String("0")) {
        screen.FocusField(quantity);
        Consiste::MensErro(screen.msgPadrao.Msg(QStringLiteral("QT_MAIOR")));
    }
}

void CopyText(TfrmBaixaBem::DataSet& items, const char* from, const char* to) {
    items.FieldByName(QLatin1String(to))
        .SetAsString(items.FieldByName(QLatin1String(from)).AsString());
}

} // namespace

// Every check of an item before it is stored, in this order; a check that
// shows a message aborts the post and the row stays as typed. Only a new row
// takes its key, and its number comes from the server, never from the rows.
void TfrmBaixaBem::cdsItCapaOperaBemBeforePost(DataSet& dataSet) {
    dbeQTITCAPAOPENOVOExit(*dbeQTITCAPAOPENOVO);
    VdBemAtivo();
    vd_serie(Cli_zeb00500::StIdOrigDest);
    CheckQuantities(*this, dataSet);
    const QString company = medCdEmpresa->Text();
    if (!dbeNFsaida->Text().isEmpty()) {
        Server().VerificaNota(company, dbeNFsaida->Text());
    } else {
        dataSet.FieldByName(QStringLiteral("CDFILIALNF")).SetAsString(QString());
        dataSet.FieldByName(QStringLiteral("NRLANCTONF")).SetAsString(QString());
    }
    Vd_Cliente();
    CopyText(dataSet, "QTMESDEPBEM", "QTMESDEPITCANTE");
    CopyText(dataSet, "VRTAXDEPITCANTE", "VRTAXDEPITCNOVO");
    CopyText(dataSet, "QTMESDEPITCANTE", "QTMESDEPITCNOVO");
    CopyText(dataSet, "DSLOCALBEMATIVO", "DSLOCALITCANTE");
    CopyText(dataSet, "CDGRUPOBEM", "CDGRUPOITCANTE");
    dataSet.FieldByName(QStringLiteral("CDOPEATUITCAPA")).SetAsString(Morvane::Operador());
    vd_baixaPendente(dataSet.FieldByName(QStringLiteral("CDBEMATIVO")).AsString());
    if (dataSet.State() != zeb::data::DataSetState::Insert)
        return;
    const QString simulation =
        cdsCapaOperaBem->FieldByName(QStringLiteral("IDSIMULOPERABEM")).AsString();
    const QString operation =
        cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString();
    dataSet.FieldByName(QStringLiteral("CDEMPRESA")).SetAsString(company);
    dataSet.FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).SetAsString(operation);
    dataSet.FieldByName(QStringLiteral("CDOPEINCITCAPA")).SetAsString(Morvane::Operador());
    dataSet.FieldByName(QStringLiteral("NRSEQITCAPAOPE"))
        .SetAsString(Server().PrxItCapaOperaBem(company, simulation, operation));
}
