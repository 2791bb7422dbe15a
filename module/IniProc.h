#pragma once

#include <QtGlobal>

// The package's entry for the host: opens the disposal screen (creating it
// once). No parameters, no result; an exception from the creation reaches
// the host unchanged.
extern "C" Q_DECL_EXPORT void IniProc();
