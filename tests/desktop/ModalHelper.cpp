/*
 * Lets a test act on a modal window whose exec() blocks it: a timer on the application keeps
 * polling inside the nested event loop until a modal window is active, then hands it to the
 * waiting action. Arm it before the call that opens the window.
 */
#include "ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace zeb::desktop::test {

namespace {

// Waits 10 ms per try, so 300 tries give up after about three seconds.
void Poll(std::shared_ptr<std::function<void(QWidget&)>> act, int triesLeft) {
    QTimer::singleShot(10, qApp, [act, triesLeft] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            (*act)(*modal);
            return;
        }
        if (triesLeft == 0) {
            ADD_FAILURE() << "no modal window showed";
            return;
        }
        Poll(act, triesLeft - 1);
    });
}

} // namespace

void WhenModalShows(std::function<void(QWidget& modal)> act) {
    Poll(std::make_shared<std::function<void(QWidget&)>>(std::move(act)), 300);
}

void AnswerNextBox(QString& text, const QString& button) {
    WhenModalShows([&text, button](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box) {
            ADD_FAILURE() << "the modal window is not a message box";
            // Closing the window lets the blocked exec() return, so the test fails instead of
            // hanging.
            modal.close();
            return;
        }
        text = box->text();
        for (QAbstractButton* candidate : box->buttons()) {
            if (button.isEmpty() || candidate->text() == button) {
                candidate->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << button.toStdString();
        box->close();
    });
}

} // namespace zeb::desktop::test
