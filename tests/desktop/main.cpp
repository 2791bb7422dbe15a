/*
 * Runs the GoogleTest suite inside a QApplication, supplying the offscreen platform and a
 * temporary runtime directory where the environment sets none.
 */
#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a runtime directory of our own (mode 700); it goes at the end.
    std::string runtime = "/tmp/zeb-desktop-tests-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so runtime then holds the real path.
    const bool ownRuntime =
        !qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && mkdtemp(runtime.data()) != nullptr;
    if (ownRuntime)
        qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    int result = 0;
    {
        // The inner block destroys the application before its runtime directory is removed.
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (ownRuntime)
        QDir(QString::fromStdString(runtime)).removeRecursively();
    return result;
}
