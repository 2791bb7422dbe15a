/*
 * Tests the login dialog with a login function supplied by the test in place of a server. That
 * function refuses by throwing Error, and the dialog shows its message.
 */
#include "desktop/LoginDialog.h"

#include "core/Error.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zeb::desktop {
namespace {

// The code is padded with zeros to twelve digits before it is sent: "1" goes out as
// "000000000001", and a full code is unchanged. With an empty field the login function is not
// called, so sent stays empty.
TEST(LoginDialogTest, ChecksWhatIsTypedAndShowsTheServersRefusal) {
    struct Case {
        QString code;
        QString password;
        bool accepted;
        QString sentCode;
        QString error;
    } cases[] = {
        {"", "x", false, "", "Operador deve ser informado."},
        {"1", "", false, "", "Senha deve ser informada."},
        {"1", "errada", false, "000000000001", "Operador ou senha inválidos."},
        {"1", "certa", true, "000000000001", ""},
        {"000000000007", "certa", true, "000000000007", ""},
    };
    for (const Case& c : cases) {
        QString sent;
        LoginDialog dialog(
            [&](const QString& code, const QString& password) {
                sent = code;
                if (password != "certa")
                    throw Error("Operador ou senha inválidos.");
            },
            "127.0.0.1:8211", "sqlite:var/demo.db");
        dialog.OperatorEdit()->setText(c.code);
        dialog.PasswordEdit()->setText(c.password);
        EXPECT_EQ(dialog.TryLogin(), c.accepted) << c.code.toStdString();
        EXPECT_EQ(sent, c.sentCode);
        EXPECT_EQ(dialog.ErrorText(), c.error);
        // This picks out the refusals that came from the login function; after one, the password
        // has to be typed again.
        if (!c.error.isEmpty() && !c.sentCode.isEmpty()) {
            EXPECT_TRUE(dialog.PasswordEdit()->text().isEmpty());
        }
    }
}

TEST(LoginDialogTest, OperatorEditTakesDigitsOnly) {
    LoginDialog dialog([](const QString&, const QString&) {}, "", "");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.OperatorEdit()->setFocus();
    // Sent as key presses, so the edit filters them as it would real typing: "a" and "-" are
    // dropped.
    QTest::keyClicks(dialog.OperatorEdit(), "0a1-2");
    EXPECT_EQ(dialog.OperatorEdit()->text(), "012");
}

} // namespace
} // namespace zeb::desktop
