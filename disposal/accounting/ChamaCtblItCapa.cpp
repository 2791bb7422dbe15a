#include "disposal/TfrmBaixaBem.h"

// Provisional: loads nothing until the accounting entries are written.
void TfrmBaixaBem::ChamaCtblItCapa() {}
