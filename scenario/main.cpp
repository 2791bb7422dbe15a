/*
 * Creates the Qt application, then returns the result of Driver::Run as the exit code.
 */
#include "scenario/Driver.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zeb-script"));
    return zeb::scenario::Driver::Run(QCoreApplication::arguments());
}
