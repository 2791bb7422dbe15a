#include "disposal/TfrmBaixaBem.h"

// Provisional: accepts every series until the fiscal checks are written.
void TfrmBaixaBem::vd_serie(const QString& TipoDest) {}
