/*
 * Runs the two accounting commands, booking and its cancellation, through one routine that takes
 * the required situation, the server call and the message key. An exception on the way skips the
 * steps that follow it.
 */
#include "ReloadByCurrentData.h"

#include "disposal/TfrmBaixaBem.h"
#include "disposal/header/MainWindow.h"

#include "framework/Morvane.h"
#include "framework/Showavi.h"
#include "ui/MaskedEdit.h"

#include <functional>

namespace {

// The shape both accounting commands share: the call only in the situation
// the command is for, the outcome and the reload in any case.
void RunAccounting(TfrmBaixaBem& screen, const char* situation,
                   const std::function<void(const QString&, const QString&)>& call,
                   const QString& successKey) {
    // The period check comes first, ahead of any accounting call.
    screen.vd_DataCont();
    if (screen.cdsCapaOperaBem->FieldByName(QStringLiteral("IDSITCAPAOPER")).AsString() ==
        QLatin1String(situation)) {
        // The busy display lives only inside this block, so it has ended before the information
        // box opens.
        Showavi::Busy busy(header::MainWindow(screen), Showavi::kSave);
        call(screen.medCdEmpresa->Text(),
             screen.cdsCapaOperaBem->FieldByName(QStringLiteral("NRSEQCAPAOPEBEM")).AsString());
    }
    processing::ShowSuccess(screen, successKey);
    processing::ReloadByCurrentData(screen);
    // Comes after the reload so that the buttons are set from the fresh rows.
    screen.HabilitaBotao();
}

} // namespace

void TfrmBaixaBem::sbtCarregaCtblClick(Component&) {
    // Booking needs situation "2", cancelling needs "4"; in another situation the server call is
    // left out.
    RunAccounting(
        *this, "2",
        [this](const QString& company, const QString& operation) {
            Server().GetContabilizar(company, operation, QStringLiteral("R"), Morvane::Operador());
        },
        QStringLiteral("CONTA_PRO"));
}

void TfrmBaixaBem::sbtCancelaContaClick(Component&) {
    RunAccounting(
        *this, "4",
        [this](const QString& company, const QString& operation) {
            Server().SetCancelaConta(company, operation, QStringLiteral("R"));
        },
        QStringLiteral("CONTA_CANC"));
}
