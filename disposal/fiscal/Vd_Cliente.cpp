#include "disposal/TfrmBaixaBem.h"

// Provisional: accepts every recipient until the fiscal checks are written.
void TfrmBaixaBem::Vd_Cliente() {}
