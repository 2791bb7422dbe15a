/*
 * Passes the host's plain C call on to the screen class's static creator.
 */
#include "IniProc.h"

#include "Cli_zeb00500.h"

extern "C" void IniProc() {
    Cli_zeb00500::CriaBaixaBem();
}
