#include "disposal/TfrmBaixaBem.h"

// Provisional: lets every date pass until the period check is written.
void TfrmBaixaBem::vd_DataCont() {}
