/*
 * Keeps one disposal screen, created on the first request and shown again on later ones.
 */
#include "Cli_zeb00500.h"

#include "module/HourGlass.h"

#include "disposal/TfrmBaixaBem.h"
#include "ui/Application.h"

namespace Cli_zeb00500 {

TfrmBaixaBem* frmBaixaBem = nullptr;
bool boIdCriado = false;
QString StIdOrigDest;
double inValor = 0;

void CriaBaixaBem() {
    zeb::ui::Application& application = zeb::ui::Application::Instance();
    const HourGlass busy(application);
    // The flag decides, not the pointer, so whoever destroys the screen must clear it.
    if (!boIdCriado) {
        frmBaixaBem = &application.CreateForm<TfrmBaixaBem>();
        boIdCriado = true;
    }
    frmBaixaBem->Show();
    frmBaixaBem->SetWindowState(zeb::ui::WindowState::Normal);
}

} // namespace Cli_zeb00500
