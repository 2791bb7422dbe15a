/*
 * Turns SQLite's memory statistics off, which its configuration accepts only before
 * initialization.
 */
#include "SqliteTuning.h"

#include <sqlite3.h>

namespace zeb::appserver {

bool SqliteTuning::apply() {
    return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
}

} // namespace zeb::appserver
