/*
 * Connects the processing buttons and their menu items to the screen's handlers. A menu click goes
 * through the matching button's click, so the work itself is written once, in the button handlers.
 */
#include "disposal/TfrmBaixaBem.h"

#include "disposal/ScreenHandler.h"

#include "ui/MenuItem.h"
#include "ui/SpeedButton.h"

void TfrmBaixaBem::BindProcessingEvents() {
    sbtProcessar->OnClick = ScreenHandler(this, &TfrmBaixaBem::sbtProcessarClick);
    sbtCancelada->OnClick = ScreenHandler(this, &TfrmBaixaBem::sbtCanceladaClick);
    sbtCarregaCtbl->OnClick = ScreenHandler(this, &TfrmBaixaBem::sbtCarregaCtblClick);
    sbtCancelaConta->OnClick = ScreenHandler(this, &TfrmBaixaBem::sbtCancelaContaClick);
    mnuProcessar->OnClick = ScreenHandler(this, &TfrmBaixaBem::mnuProcessarClick);
    mnuCancelaTrans->OnClick = ScreenHandler(this, &TfrmBaixaBem::mnuCancelaTransClick);
    // The names differ in this pair: the item drives sbtCarregaCtbl, just as mnuCancelaTrans
    // drives sbtCancelada.
    mnuContabilizar->OnClick = ScreenHandler(this, &TfrmBaixaBem::mnuContabilizarClick);
    mnuCancelaConta->OnClick = ScreenHandler(this, &TfrmBaixaBem::mnuCancelaContaClick);
}

// Each menu item is its button's twin: the button's handler runs.
void TfrmBaixaBem::mnuProcessarClick(Component&) {
    // Relies on the OnClick bound above; binding the button to another handler changes the menu
    // item too.
    sbtProcessar->PerformClick();
}

void TfrmBaixaBem::mnuCancelaTransClick(Component&) {
    sbtCancelada->PerformClick();
}

void TfrmBaixaBem::mnuContabilizarClick(Component&) {
    sbtCarregaCtbl->PerformClick();
}

void TfrmBaixaBem::mnuCancelaContaClick(Component&) {
    sbtCancelaConta->PerformClick();
}
