#include "disposal/TfrmBaixaBem.h"

#include "ScratchCopy.h"

// The copy declares NOTA shorter than the items do; it is read only for the
// asset codes, names and write-off dates, so a long invoice text is cut.
void TfrmBaixaBem::CopiaItCapaOperaBemAux() {
    ScratchCopy::Replace(*cdsItCapaOperaBem, *cdsItCapaOperaBemAux);
}
