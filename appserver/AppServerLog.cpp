/*
 * Defines the logging category that filter rules address as "zeb.appserver".
 */
#include "AppServerLog.h"

Q_LOGGING_CATEGORY(lcAppServer, "zeb.appserver")
