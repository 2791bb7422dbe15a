#pragma once

#include <QString>

class TfrmCadAuto;

// The unit of the automatic-loading screen: its unit-level state and its
// factory.
namespace Cli_zeb00510 {

// The loading screen; empty until created, emptied again by its close.
extern TfrmCadAuto* frmCadAuto;
// Set when the loading screen is created.
extern bool boStCriado;
// The four selection lists: empty, "T" (all) or codes joined by "_". They
// outlive the screen.
extern QString stCDFilial;
extern QString stCDCentCust;
extern QString stListaGrupo;
extern QString stListaBem;

// Creates the loading screen when none exists and shows it modally; returns
// when it is closed.
void CriaCadAuto();

} // namespace Cli_zeb00510
