#include "disposal/TfrmBaixaBem.h"

// Provisional: finds no pending disposal until the period checks are written.
void TfrmBaixaBem::vd_baixaPendente(const QString& CDBEMATIVO) {}
