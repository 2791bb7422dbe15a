#pragma once

#include <QString>

class TfrmBaixaBem;

// The unit of the disposal screen: its unit-level state and its factory.
namespace Cli_zeb00500 {

// The disposal screen; empty until the first creation (and again once the
// closed screen is destroyed).
extern TfrmBaixaBem* frmBaixaBem;
// True while the disposal screen exists: set after its creation returns,
// cleared by its close.
extern bool boIdCriado;
// The kind of the current item's recipient: "C" client, "F" supplier.
extern QString StIdOrigDest;
// Passed by reference to the server with every partial write-off; the
// client never assigns or reads it.
extern double inValor;

// Creates the disposal screen when none exists, then shows it and restores
// its window. An exception from the creation passes on; boIdCriado then
// stays false.
void CriaBaixaBem();

} // namespace Cli_zeb00500
