/*
 * Collects an operator code and a password and passes them to the login function given at
 * construction. The accept button runs TryLogin, which checks the input, calls that function and
 * treats a normal return as success and a thrown Error as refusal. Every failure goes through
 * ShowError, which shows the message under the fields and puts the focus where the user has to
 * type again.
 */
#include "LoginDialog.h"

#include "HostTexts.h"

#include "core/Error.h"
#include "framework/Consiste.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace zeb::desktop {

LoginDialog::LoginDialog(LoginFunction login, const QString& serverText,
                         const QString& databaseText, QWidget* parent)
    : QDialog(parent)
    , login_(std::move(login))
    , operator_(new QLineEdit(this))
    , password_(new QLineEdit(this))
    , error_(new QLabel(this)) {
    setWindowTitle(texts::kLoginTitle);
    setObjectName(QStringLiteral("loginDialog"));
    operator_->setObjectName(QStringLiteral("operator"));
    password_->setObjectName(QStringLiteral("password"));
    operator_->setMaxLength(kOperatorWidth);
    // The pattern accepts zero to 12 digits; zero is included so that the field can be emptied
    // while editing.
    operator_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kOperatorWidth)), operator_));
    password_->setEchoMode(QLineEdit::Password);
    error_->setObjectName(QStringLiteral("loginError"));
    error_->setStyleSheet(QStringLiteral("color: #b00000;"));
    error_->setWordWrap(true);
    error_->hide();

    auto* form = new QFormLayout;
    form->addRow(texts::kLoginOperator, operator_);
    form->addRow(texts::kLoginPassword, password_);
    form->addRow(texts::kLoginServer, new QLabel(serverText, this));
    form->addRow(texts::kLoginDatabase, new QLabel(databaseText, this));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* enter = buttons->addButton(texts::kLoginEnter, QDialogButtonBox::AcceptRole);
    enter->setDefault(true);
    buttons->addButton(texts::kCancel, QDialogButtonBox::RejectRole);
    // The dialog is accepted only after a successful login, so a failed attempt leaves it open for
    // another try.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (TryLogin())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(error_);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

void LoginDialog::SetOperator(const QString& code) {
    // An empty code bypasses Ajusta, so the field stays empty.
    operator_->setText(code.isEmpty() ? code : Consiste::Ajusta(code, kOperatorWidth));
    password_->setFocus();
}

QString LoginDialog::OperatorCode() const {
    return Consiste::Ajusta(operator_->text(), kOperatorWidth);
}

QString LoginDialog::ErrorText() const {
    // isHidden reports the explicit hide and not whether the dialog is on screen, so the text can
    // be read before the dialog is shown.
    return error_->isHidden() ? QString() : error_->text();
}

void LoginDialog::ShowRefusal(const QString& text) {
    ShowError(text, password_);
}

void LoginDialog::ShowError(const QString& text, QLineEdit* focus) {
    error_->setText(text);
    error_->show();
    focus->setFocus();
    // Selecting the content lets the next keystroke replace it.
    focus->selectAll();
}

bool LoginDialog::TryLogin() {
    // Both fields are checked before the login function is called, the operator first, so with
    // both empty the operator message appears.
    if (Consiste::EmptyString(operator_->text())) {
        ShowError(texts::kLoginOperatorMissing, operator_);
        return false;
    }
    if (password_->text().isEmpty()) {
        ShowError(texts::kLoginPasswordMissing, password_);
        return false;
    }
    // Only Error counts as a refusal; any other exception passes on to the caller.
    try {
        login_(OperatorCode(), password_->text());
    } catch (const Error& error) {
        password_->clear();
        ShowError(error.message(), password_);
        return false;
    }
    // After success the field shows the code in the form in which it was sent.
    operator_->setText(OperatorCode());
    error_->hide();
    return true;
}

} // namespace zeb::desktop
