#include "disposal/TfrmBaixaBem.h"

// Provisional: opens nothing until the command-enabling rules are written.
void TfrmBaixaBem::HabilitaBotao() {}
