#include "disposal/TfrmBaixaBem.h"

#include "ui/Key.h"

// The list takes only what a number is typed with. Typing there drops a
// especificação row that was being added.
void TfrmBaixaBem::dbgPadraoKeyPress(Component& sender, QChar& key) {
    TfrmPadraoGrid::dbgPadraoKeyPress(sender, key);
    if (dtsEspecItCapa->State() == zeb::data::DataSetState::Insert)
        dtsEspecItCapa->DataSet()->Cancel();
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (!digit && key != zeb::ui::kBackspace)
        key = QChar(0);
}
