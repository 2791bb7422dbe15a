#include "disposal/TfrmBaixaBem.h"

// Provisional: loads nothing until the specifications are written.
void TfrmBaixaBem::ChamaEspecItCapa() {}
