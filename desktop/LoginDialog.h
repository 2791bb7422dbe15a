#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

namespace zeb::desktop {

// Asks for the operator's code and password and hands them to the login
// function, which throws zeb::Error with the server's text when refused; the
// dialog then stays open with that text and the password cleared.
class LoginDialog : public QDialog {
public:
    using LoginFunction = std::function<void(const QString& operatorCode, const QString& password)>;

    LoginDialog(LoginFunction login, const QString& serverText, const QString& databaseText,
                QWidget* parent = nullptr);

    void SetOperator(const QString& code);
    // The code as sent: a numeric code at its stored width of 12.
    QString OperatorCode() const;
    // Tries the login with what is typed; true when it was accepted.
    bool TryLogin();
    QString ErrorText() const;
    // Shows why a login failed (an automatic one, for instance).
    void ShowRefusal(const QString& text);

    QLineEdit* OperatorEdit() const { return operator_; }
    QLineEdit* PasswordEdit() const { return password_; }

    static constexpr int kOperatorWidth = 12;

private:
    void ShowError(const QString& text, QLineEdit* focus);

    LoginFunction login_;
    QLineEdit* operator_;
    QLineEdit* password_;
    QLabel* error_;
};

} // namespace zeb::desktop
