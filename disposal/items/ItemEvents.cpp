/*
 * Ties the item dataset, its data source and the page control to the screen's handlers, so later
 * edits, scrolls and page changes reach them without further calls.
 */
#include "disposal/TfrmBaixaBem.h"

#include "disposal/ScreenHandler.h"

#include "ui/PageControl.h"

// A new item starts with every field empty: there is no new-record handler.
void TfrmBaixaBem::BindItemEvents() {
    using S = TfrmBaixaBem;
    DataSet& items = *cdsItCapaOperaBem;
    items.BeforePost = ScreenHandler(this, &S::cdsItCapaOperaBemBeforePost);
    // Runs once the checks in BeforePost have let the row through, and sends the pending change
    // log to the server.
    items.AfterPost = ScreenHandler(this, &S::cdsItCapaOperaBemAfterPost);
    items.AfterDelete = ScreenHandler(this, &S::cdsItCapaOperaBemAfterDelete);
    items.AfterCancel = ScreenHandler(this, &S::cdsItCapaOperaBemAfterCancel);
    items.AfterScroll = ScreenHandler(this, &S::cdsItCapaOperaBemAfterScroll);
    dtsItCapaOperaBem->OnStateChange = ScreenHandler(this, &S::dtsItCapaOperaBemStateChange);

    pgcBem->OnChange = ScreenHandler(this, &S::pgcBemChange);
    pgcBem->OnEnter = ScreenHandler(this, &S::pgcBemEnter);
    pgcBem->OnExit = ScreenHandler(this, &S::pgcBemExit);
}
