/*
 * Runs the loading screen modally, creating it if the pointer is empty.
 */
#include "Cli_zeb00510.h"

#include "module/HourGlass.h"

#include "autoload/TfrmCadAuto.h"
#include "ui/Application.h"

namespace Cli_zeb00510 {

TfrmCadAuto* frmCadAuto = nullptr;
bool boStCriado = false;
QString stCDFilial;
QString stCDCentCust;
QString stListaGrupo;
QString stListaBem;

void CriaCadAuto() {
    zeb::ui::Application& application = zeb::ui::Application::Instance();
    const HourGlass busy(application);
    // The pointer decides here, not boStCriado; it must be emptied when the screen goes away, or
    // the next call would use a destroyed form.
    if (!frmCadAuto) {
        frmCadAuto = &application.CreateForm<TfrmCadAuto>();
        boStCriado = true;
    }
    frmCadAuto->Hide();
    frmCadAuto->ShowModal();
}

} // namespace Cli_zeb00510
