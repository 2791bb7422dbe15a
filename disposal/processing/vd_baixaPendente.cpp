/*
 * Asks the server which pending operations hold an asset, then turns the rows of
 * cdsVdBaixaPendente into one error text, one operation per entry; an empty dataset lets the
 * caller go on.
 */
#include "disposal/TfrmBaixaBem.h"

#include "disposal/header/MainWindow.h"

#include "framework/Consiste.h"
#include "framework/Showavi.h"
#include "ui/MaskedEdit.h"

// Refuses when the server finds the asset (or, with an empty code, any asset
// of the operation) in another pending operation, listing those operations.
void TfrmBaixaBem::vd_baixaPendente(const QString& CDBEMATIVO) {
    {
        // The inner block destroys busy before the error box can open.
        Showavi::Busy busy(header::MainWindow(*this), Showavi::kSave);
        QString asset = CDBEMATIVO;
        Server().getBaixaPendente(
            asset, medCdEmpresa->Text(),
            cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString());
    }
    if (cdsVdBaixaPendente->IsEmpty())
        return;
    QString list;
    for (cdsVdBaixaPendente->First(); !cdsVdBaixaPendente->Eof(); cdsVdBaixaPendente->Next())
        list += QStringLiteral(" Nº da Operação - ") +
                cdsVdBaixaPendente->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString() +
                QStringLiteral(" Data : ") +
                cdsVdBaixaPendente->FieldByName(QStringLiteral("DTCAPAOPEBEM")).AsString() +
                QChar(13);
    // Zero rows have already returned, so one row takes the singular text and two or more the
    // plural.
    const QString key = cdsVdBaixaPendente->RecordCount() == 1
                            ? QStringLiteral("BAIXA_PENDENTE_SING")
                            : QStringLiteral("BAIXA_PENDENTE_PLU");
    // MensErro aborts by default: it throws zeb::Abort, so the caller's next step runs only when
    // nothing was found.
    Consiste::MensErro(msgPadrao.Msg(key) + list);
}
