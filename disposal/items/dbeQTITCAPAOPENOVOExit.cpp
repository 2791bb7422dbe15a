#include "disposal/TfrmBaixaBem.h"

// Provisional: keeps the typed quantity and values until the quantity rules
// are written.
void TfrmBaixaBem::dbeQTITCAPAOPENOVOExit(Component& sender) {}
