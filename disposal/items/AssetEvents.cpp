/*
 * Connects the asset grid, the quantity and value edits and two item fields to the screen's
 * handlers. In the grid, entering a column decides whether it can be typed in, and leaving it
 * checks the typed code.
 */
#include "disposal/TfrmBaixaBem.h"

#include "disposal/ScreenHandler.h"

#include "ui/DBEdit.h"

void TfrmBaixaBem::BindAssetEvents() {
    using S = TfrmBaixaBem;
    dbgBem->OnEditButtonClick = ScreenHandler(this, &S::dbgBemEditButtonClick);
    dbgBem->OnColEnter = ScreenHandler(this, &S::dbgBemColEnter);
    dbgBem->OnColExit = ScreenHandler(this, &S::dbgBemColExit);
    dbgBem->OnKeyPress = ScreenHandler(this, &S::dbgBemKeyPress);
    dbgBem->OnDrawColumnCell = ScreenHandler(this, &S::dbgBemDrawColumnCell);

    dbeQTITCAPAOPENOVO->OnExit = ScreenHandler(this, &S::dbeQTITCAPAOPENOVOExit);
    dbeQTITCAPAOPENOVO->OnKeyPress = ScreenHandler(this, &S::dbeQTITCAPAOPENOVOKeyPress);
    dbeVrItCapaOpera->OnKeyPress = ScreenHandler(this, &S::dbeVrItCapaOperaKeyPress);

    DataSet& items = *cdsItCapaOperaBem;
    // DEPREC and RESULTADO get a handler for their shown text only; no set-text handler is bound
    // here.
    items.FieldByName(QStringLiteral("DEPREC")).OnGetText =
        ScreenHandler(this, &S::cdsItCapaOperaBemDEPRECGetText);
    items.FieldByName(QStringLiteral("RESULTADO")).OnGetText =
        ScreenHandler(this, &S::cdsItCapaOperaBemRESULTADOGetText);
}
