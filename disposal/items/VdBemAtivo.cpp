#include "disposal/TfrmBaixaBem.h"

// Provisional: keeps the item's asset data until the asset checks are written.
void TfrmBaixaBem::VdBemAtivo() {}
