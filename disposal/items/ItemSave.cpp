#include "disposal/TfrmBaixaBem.h"

#include "disposal/header/MainWindow.h"

#include "framework/Showavi.h"

namespace {

// Sends the item change log to the server. A refused save leaves the log as
// it is, so the change goes again with the next save.
void SaveItems(TfrmBaixaBem& screen) {
    Showavi::Busy busy(header::MainWindow(screen), Showavi::kSave);
    screen.Server().SetItCapaOperaBem(*screen.cdsItCapaOperaBem);
    if (screen.cdsItCapaOperaBem->LogChanges())
        screen.cdsItCapaOperaBem->MergeChangeLog();
}

} // namespace

void TfrmBaixaBem::cdsItCapaOperaBemAfterPost(DataSet& dataSet) {
    if (dataSet.ChangeCount() > 0)
        SaveItems(*this);
    HabilitaBotao();
}

// A delete is always sent, then every item is read again from the server.
void TfrmBaixaBem::cdsItCapaOperaBemAfterDelete(DataSet& dataSet) {
    SaveItems(*this);
    ChamaInfItCapa();
    HabilitaBotao();
}
