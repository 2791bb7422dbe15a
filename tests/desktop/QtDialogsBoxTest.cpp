/*
 * Checks the message boxes, the busy animation and the wait cursor of QtDialogs. A box blocks its
 * caller, so its answer is armed first, and the text read from the box is compared once the call
 * has returned.
 */
#include "ModalHelper.h"

#include "desktop/BusyIndicator.h"
#include "desktop/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace zeb::desktop {
namespace {

using test::AnswerNextBox;

TEST(QtDialogsBoxTest, BoxesShowTheScreensTextsAsGiven) {
    QtDialogs dialogs;
    QString shown;
    AnswerNextBox(shown);
    dialogs.ErrorBox("Empresa não cadastrada.");
    EXPECT_EQ(shown, "Empresa não cadastrada.");
    AnswerNextBox(shown);
    dialogs.InfoBox("Baixa do Bem realizada com sucesso.");
    EXPECT_EQ(shown, "Baixa do Bem realizada com sucesso.");
}

TEST(QtDialogsBoxTest, ConfirmAnswersYesOrNo) {
    struct Case {
        QString text;
        // The caption keeps its ampersand because the helper compares it with the button's raw
        // text.
        QString button;
        QString expectedText;
        bool expected;
    } cases[] = {
        {"Confirma exclusão?", "&Sim", "Confirma exclusão?", true},
        {"Confirma exclusão?", "&Não", "Confirma exclusão?", false},
        {"", "&Sim", "Confirma exclusão?", true},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        QString shown;
        AnswerNextBox(shown, c.button);
        EXPECT_EQ(dialogs.Confirm(c.text), c.expected) << c.button.toStdString();
        EXPECT_EQ(shown, c.expectedText);
    }
}

TEST(QtDialogsBoxTest, BusyAnimationShowsWhileOnAndNests) {
    QtDialogs dialogs;
    dialogs.SetBusy(6, true);
    EXPECT_TRUE(dialogs.Busy().isVisible());
    EXPECT_EQ(dialogs.Busy().Text(), "Carregando…");
    // The newer call's text replaces the older one, and switching it off leaves the animation
    // visible because the first call is still on. The surplus off call at the end must change
    // nothing.
    dialogs.SetBusy(1, true);
    EXPECT_EQ(dialogs.Busy().Text(), "Gravando…");
    dialogs.SetBusy(1, false);
    EXPECT_TRUE(dialogs.Busy().isVisible());
    dialogs.SetBusy(6, false);
    EXPECT_FALSE(dialogs.Busy().isVisible());
    dialogs.SetBusy(6, false);
    EXPECT_FALSE(dialogs.Busy().Running());
}

TEST(QtDialogsBoxTest, HourglassIsTheApplicationsOverrideCursor) {
    QtDialogs dialogs;
    dialogs.SetCursor(ui::Cursor::HourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt stacks override cursors, so a second plain push would leave one behind after the single
    // Default.
    dialogs.SetCursor(ui::Cursor::HourGlass);
    dialogs.SetCursor(ui::Cursor::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtDialogsBoxTest, TheBusyBoxStepsAsideWhileABoxAsks) {
    QtDialogs dialogs;
    dialogs.SetBusy(1, true);
    // Starts as true so that the check below fails if the action does not run.
    bool busyWhileAsking = true;
    test::WhenModalShows([&](QWidget& modal) {
        busyWhileAsking = dialogs.Busy().isVisible();
        static_cast<QMessageBox&>(modal).buttons().front()->click();
    });
    dialogs.ErrorBox("Bem deve ser informado.");
    EXPECT_FALSE(busyWhileAsking);
    EXPECT_TRUE(dialogs.Busy().isVisible());
    dialogs.SetBusy(1, false);
    EXPECT_FALSE(dialogs.Busy().isVisible());
}

} // namespace
} // namespace zeb::desktop
