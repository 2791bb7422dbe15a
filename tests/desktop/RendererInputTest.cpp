/*
 * Checks that keyboard, mouse, wheel and menu input on the Qt widgets reaches the form model, and
 * that the widgets then show what the model decided. The fixture logs focus, click and page
 * events, so a test can compare both the order of events and the final state. The model has the
 * last word on focus: the desktop's focus follows it and returns when a move is refused. The later
 * tests cover the widgets with rules of their own, such as the date mask, calendar, number field,
 * navigator and memo.
 */
#include "RendererFixture.h"

#include "desktop/CalendarPopup.h"
#include "desktop/DateEditView.h"
#include "desktop/MemoView.h"
#include "desktop/MenuItemView.h"
#include "desktop/NavigatorView.h"

#include "core/Abort.h"
#include "ui/DBNavigator.h"
#include "ui/DateEdit.h"
#include "ui/Edit.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/RadioButton.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace zeb::desktop {
namespace {

// The tab order starts with medCdEmpresa, edtNome, depDtInicial and btnOk, which the focus tests
// walk through. The speed button, one tab and one menu item are disabled so that input on them can
// be shown to have no effect, and rbtLista starts checked so that choosing rbtTodos has something
// to clear.
const char* const kDesign = R"json({
  "properties": {"Caption": "Teste", "Width": 640, "Height": 400},
  "children": [
    {"kind": "MaskedEdit", "name": "medCdEmpresa",
     "properties": {"Left": 8, "Top": 8, "Width": 40, "Height": 21, "MaxLength": 2, "TabOrder": 0}},
    {"kind": "Edit", "name": "edtNome",
     "properties": {"Left": 60, "Top": 8, "Width": 200, "Height": 21, "TabOrder": 1}},
    {"kind": "DateEdit", "name": "depDtInicial",
     "properties": {"Left": 8, "Top": 40, "Width": 100, "Height": 21, "TabOrder": 2}},
    {"kind": "DBEdit", "name": "dbeValor",
     "properties": {"Left": 120, "Top": 40, "Width": 100, "Height": 21, "TabOrder": 7,
                    "DataSource": "dts", "DataField": "VRTIPO"}},
    {"kind": "DBNavigator", "name": "navTipo",
     "properties": {"Left": 230, "Top": 40, "Width": 80, "Height": 18, "DataSource": "dts",
                    "VisibleButtons": ["First", "Prior", "Next", "Last"]}},
    {"kind": "Memo", "name": "memObs",
     "properties": {"Left": 8, "Top": 150, "Width": 200, "Height": 60, "TabOrder": 8}},
    {"kind": "Button", "name": "btnOk",
     "properties": {"Caption": "OK", "Left": 8, "Top": 70, "Width": 75, "Height": 25, "TabOrder": 3}},
    {"kind": "SpeedButton", "name": "sbtProcessar",
     "properties": {"Left": 100, "Top": 70, "Width": 21, "Height": 21, "Enabled": false}},
    {"kind": "RadioButton", "name": "rbtTodos",
     "properties": {"Caption": "Todos", "Left": 8, "Top": 100, "Width": 80, "Height": 17, "TabOrder": 4}},
    {"kind": "RadioButton", "name": "rbtLista",
     "properties": {"Caption": "Lista", "Left": 8, "Top": 120, "Width": 80, "Height": 17,
                    "Checked": true, "TabOrder": 5}},
    {"kind": "PageControl", "name": "pgcBem",
     "properties": {"Left": 300, "Top": 8, "Width": 300, "Height": 200, "TabOrder": 6},
     "children": [
       {"kind": "TabSheet", "name": "tshBens", "properties": {"Caption": "Bens"}},
       {"kind": "TabSheet", "name": "tshEspec", "properties": {"Caption": "Especificação", "Enabled": false}},
       {"kind": "TabSheet", "name": "tshContab", "properties": {"Caption": "Contabilização"}}
     ]},
    {"kind": "MainMenu", "name": "mnuMenu", "children": [
      {"kind": "MenuItem", "name": "mnuManutencao", "properties": {"Caption": "&Manutenção"},
       "children": [
         {"kind": "MenuItem", "name": "mnuProcessar",
          "properties": {"Caption": "P&rocessar Baixa", "ShortCut": "Ctrl+T"}},
         {"kind": "MenuItem", "name": "mnuCancelar",
          "properties": {"Caption": "Cancelar Baixa", "ShortCut": "Ctrl+F", "Enabled": false}}
       ]}
    ]}
  ]
})json";

// Each test starts with the form shown, the focus in medCdEmpresa and an empty log.
class RendererInputTest : public test::RendererTest {
protected:
    RendererInputTest() {
        Load(kDesign);
        // The handlers capture the name as a pointer, which stays valid after the loop because it
        // points to a string literal. The radio buttons are left out, so moving to or from one
        // logs just the other control's side.
        for (const char* name : {"medCdEmpresa", "edtNome", "depDtInicial", "btnOk", "pgcBem"}) {
            ui::Component& component = Model(name);
            component.OnEnter = [this, name](ui::Component&) {
                log << QStringLiteral("enter %1").arg(name);
            };
            component.OnExit = [this, name](ui::Component&) {
                log << QStringLiteral("exit %1").arg(name);
            };
        }
        for (const char* name :
             {"btnOk", "sbtProcessar", "rbtTodos", "mnuProcessar", "mnuCancelar"})
            Model(name).OnClick = [this, name](ui::Component&) {
                log << QStringLiteral("click %1").arg(name);
            };
        Model<ui::PageControl>("pgcBem").OnChange = [this](ui::Component&) {
            log << "change pgcBem";
        };
        Show();
        // Showing the form can already move the focus, and those entries must not mix with a
        // test's own.
        log.clear();
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    // A null point stands for the centre of the widget.
    void ClickAt(const QString& name, QPoint at = {}) {
        QWidget* widget = WidgetOf(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
};

TEST_F(RendererInputTest, TypedKeysGoThroughTheKeyFilterAndTheLimits) {
    // Setting the key to a null character swallows it. Backspace passes through the same event, so
    // the filter has to let it by for the deletion below to work.
    Model("medCdEmpresa").OnKeyPress = [](ui::Component&, QChar& key) {
        if (!key.isDigit() && key != ui::kBackspace)
            key = QChar();
    };
    // The filter drops a and x, leaving 0, 1 and 7; MaxLength 2 then drops the 7, so the text is
    // 01.
    QTest::keyClicks(Focused(), "0a1x7");
    EXPECT_EQ(Model<ui::Edit>("medCdEmpresa").Text(), "01");
    EXPECT_EQ(Widget<QLineEdit>("medCdEmpresa")->text(), "01");
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    EXPECT_EQ(Widget<QLineEdit>("medCdEmpresa")->text(), "0");
    EXPECT_EQ(Widget<QLineEdit>("medCdEmpresa")->cursorPosition(), 1);
}

TEST_F(RendererInputTest, TabAndShiftTabMoveTheModelsFocusAndTheDesktopsFollows) {
    EXPECT_EQ(Focused(), WidgetOf("medCdEmpresa"));
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_TRUE(Model("edtNome").Focused());
    EXPECT_EQ(Focused(), WidgetOf("edtNome"));
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), WidgetOf("depDtInicial"));
    // Qt reports Shift+Tab as the separate key Backtab, so the test sends that.
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), WidgetOf("edtNome"));
    // Three moves give three pairs, with the exit of the old control logged before the enter of
    // the new one.
    EXPECT_EQ(log, (QStringList{"exit medCdEmpresa", "enter edtNome", "exit edtNome",
                                "enter depDtInicial", "exit depDtInicial", "enter edtNome"}));
}

TEST_F(RendererInputTest, AClickMovesTheFocusAndPlacesTheCaret) {
    Model<ui::Edit>("edtNome").SetText("Matriz");
    // Three pixels from the left edge lies before the first letter, so the caret goes to 0 and the
    // X typed next lands in front of Matriz.
    ClickAt("edtNome", QPoint(3, 10));
    EXPECT_TRUE(Model("edtNome").Focused());
    EXPECT_EQ(Focused(), WidgetOf("edtNome"));
    EXPECT_EQ(Model<ui::Edit>("edtNome").SelStart(), 0);
    EXPECT_EQ(Model<ui::Edit>("edtNome").SelLength(), 0);
    QTest::keyClicks(Focused(), "X");
    EXPECT_EQ(Model<ui::Edit>("edtNome").Text(), "XMatriz");
}

TEST_F(RendererInputTest, AFocusMoveTheModelRefusesPutsTheDesktopFocusBack) {
    // Replaces the logging handler set by the fixture. The exception stops the move, so the focus
    // must stay in the model and return on the desktop.
    Model("medCdEmpresa").OnExit = [this](ui::Component&) {
        log << "exit refused";
        throw Abort();
    };
    ClickAt("edtNome");
    EXPECT_TRUE(Model("medCdEmpresa").Focused());
    EXPECT_EQ(Focused(), WidgetOf("medCdEmpresa"));
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), WidgetOf("medCdEmpresa"));
    // The click and the Tab each ran the exit handler once, and no enter of edtNome was logged.
    EXPECT_EQ(log, (QStringList{"exit refused", "exit refused"}));
    // Desktop focus set elsewhere by the system comes back too.
    WidgetOf("edtNome")->setFocus();
    // Gives the event loop time to run, so the focus may be put back after setFocus has returned.
    QTest::qWait(20);
    EXPECT_EQ(Focused(), WidgetOf("medCdEmpresa"));
}

TEST_F(RendererInputTest, ClicksOnButtonsRadiosTabsAndMenusReachTheModel) {
    // The cases run in order on one form and build on each other: the radio case expects the exit
    // of btnOk because the button case left the focus there, and the wheel and disabled tab cases
    // expect the page chosen by the enabled tab case.
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList logged;
        std::function<bool()> state;
    } cases[] = {
        {"button",
         [&] { ClickAt("btnOk"); },
         {"exit medCdEmpresa", "enter btnOk", "click btnOk"},
         [&] {
             return Focused() == WidgetOf("btnOk");
         }},
        {"disabled toolbar button",
         [&] { ClickAt("sbtProcessar"); },
         {},
         [] {
             return true;
         }},
        {"radio",
         [&] { ClickAt("rbtTodos"); },
         {"exit btnOk", "click rbtTodos"},
         [&] {
             // Checking one radio button has to clear the other, and the widgets must show the
             // same as the model.
             return Model<ui::RadioButton>("rbtTodos").Checked() &&
                    Widget<QRadioButton>("rbtTodos")->isChecked() &&
                    !Widget<QRadioButton>("rbtLista")->isChecked();
         }},
        {"enabled tab",
         [&] {
             // tabRect is in the tab bar's coordinates, so the click goes to the bar. The expected
             // log has no exit, because the focus comes from a radio button, whose exit is not
             // logged.
             QTabBar* bar = Widget<QTabWidget>("pgcBem")->tabBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
         },
         {"enter pgcBem", "change pgcBem"},
         [&] {
             return Widget<QTabWidget>("pgcBem")->currentIndex() == 2;
         }},
        {"wheel over the tabs",
         [&] {
             QTabBar* bar = Widget<QTabWidget>("pgcBem")->tabBar();
             // An angle of 120 is one wheel notch, which a plain tab bar can take as a change of
             // page; here the page must stay at 2 with nothing logged.
             QWheelEvent wheel(QPointF(bar->tabRect(2).center()),
                               QPointF(bar->mapToGlobal(bar->tabRect(2).center())), QPoint(),
                               QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                               false);
             QApplication::sendEvent(bar, &wheel);
         },
         {},
         [&] {
             return Widget<QTabWidget>("pgcBem")->currentIndex() == 2;
         }},
        {"disabled tab",
         [&] {
             QTabBar* bar = Widget<QTabWidget>("pgcBem")->tabBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
         },
         {},
         [&] {
             // Both sides are checked, since the widget and the model could otherwise disagree
             // about the page.
             return Widget<QTabWidget>("pgcBem")->currentIndex() == 2 &&
                    Model<ui::PageControl>("pgcBem").ActivePageIndex() == 2;
         }},
        {"menu item",
         [&] {
             // Triggers the action directly, so no menu has to be opened and no popup blocks the
             // test.
             static_cast<MenuItemView*>(renderer.ViewOf(Model("mnuProcessar")))
                 ->Action()
                 ->trigger();
         },
         {"click mnuProcessar"},
         [] {
             return true;
         }},
        {"disabled menu item",
         [&] {
             // Qt ignores trigger() on a disabled action, so the model hears nothing.
             static_cast<MenuItemView*>(renderer.ViewOf(Model("mnuCancelar")))->Action()->trigger();
         },
         {},
         [] {
             return true;
         }},
        {"shortcut",
         [&] { QTest::keyClick(Focused(), Qt::Key_T, Qt::ControlModifier); },
         {"click mnuProcessar"},
         [] {
             return true;
         }},
    };
    // Clearing the log first makes the expected list hold just what this case caused.
    for (const Case& c : cases) {
        log.clear();
        c.act();
        EXPECT_EQ(log, c.logged) << c.what;
        EXPECT_TRUE(c.state()) << c.what;
    }
}

TEST_F(RendererInputTest, DateEditTypesThroughItsMaskAndShowsValidDatesInBlue) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    // Eight digits are enough, as the mask supplies the slashes.
    QTest::keyClicks(Focused(), "01022026");
    auto& date = Model<ui::DateEdit>("depDtInicial");
    EXPECT_EQ(date.Text(), "01/02/2026");
    auto* line = Widget<QLineEdit>("depDtInicial");
    EXPECT_EQ(line->text(), "01/02/2026");
    EXPECT_EQ(line->palette().color(QPalette::Text), QColor(0, 0, 255));
    // 1 February 2026 is a Sunday, so the hint shows the weekday name Domingo.
    EXPECT_EQ(line->toolTip(), "Domingo");
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    // Backspace puts the placeholder back instead of shortening the text; the date is then
    // incomplete and loses its blue.
    EXPECT_EQ(line->text(), "01/02/202_");
    EXPECT_NE(line->palette().color(QPalette::Text), QColor(0, 0, 255));
}

TEST_F(RendererInputTest, AClickAnywhereInAnEmptyMaskStartsTypingAtItsFirstPosition) {
    auto* line = Widget<QLineEdit>("depDtInicial");
    // Thirty pixels from the right edge is well away from the first position, yet the caret has to
    // go to 0 while the mask is empty.
    ClickAt("depDtInicial", QPoint(line->width() - 30, line->height() / 2));
    EXPECT_EQ(Model<ui::DateEdit>("depDtInicial").SelStart(), 0);
    QTest::keyClicks(Focused(), "18122026");
    EXPECT_EQ(Model<ui::DateEdit>("depDtInicial").Text(), "18/12/2026");
    // Once something is typed, a click puts the caret where it landed.
    ClickAt("depDtInicial", QPoint(3, line->height() / 2));
    EXPECT_EQ(Model<ui::DateEdit>("depDtInicial").SelStart(), 0);
    ClickAt("depDtInicial", QPoint(line->width() - 30, line->height() / 2));
    // The same spot now lies behind the text, so the caret goes after its ten characters.
    EXPECT_EQ(Model<ui::DateEdit>("depDtInicial").SelStart(), 10);
}

TEST_F(RendererInputTest, TheCalendarNamesTheWeekdaysAndTypesTheChosenDay) {
    auto& date = Model<ui::DateEdit>("depDtInicial");
    // The names start with Sunday. The calendar cuts them to three letters for its headers and
    // keeps the full name in the tooltip.
    date.SetWeekdayNames({"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"});
    date.SetDate(QDate(2026, 12, 18));
    auto* view = static_cast<DateEditView*>(renderer.ViewOf(date));
    CalendarPopup* popup = view->OpenCalendar();
    ASSERT_NE(popup, nullptr);
    auto* days = popup->findChild<QTableWidget*>();
    ASSERT_NE(days, nullptr);
    QStringList headers;
    for (int column = 0; column < 7; ++column)
        headers << days->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers, (QStringList{"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"}));
    EXPECT_EQ(days->horizontalHeaderItem(5)->toolTip(), "Sexta");
    EXPECT_EQ(popup->Title(), "Dezembro de 2026");
    EXPECT_EQ(popup->Current(), QDate(2026, 12, 18));
    // One step right goes from the 18th to the 19th, and Enter types that day into the edit. The
    // edit then has the focus although nothing clicked it, and its hint changes to Saturday.
    QTest::keyClick(popup, Qt::Key_Right);
    QTest::keyClick(popup, Qt::Key_Enter);
    EXPECT_EQ(date.Text(), "19/12/2026");
    EXPECT_TRUE(date.Focused());
    EXPECT_EQ(Widget<QLineEdit>("depDtInicial")->toolTip(), "Sábado");
}

TEST_F(RendererInputTest, ANumberShowsOnTheRightUntilItIsEdited) {
    auto* line = Widget<QLineEdit>("dbeValor");
    // The field holds 1234,5, and its display format adds the thousands separator and the second
    // decimal.
    EXPECT_EQ(line->text(), "1.234,50");
    EXPECT_TRUE(line->alignment() & Qt::AlignRight);
    // Entering the field turns the alignment to the left for editing, and leaving it with Tab
    // turns it back.
    ClickAt("dbeValor");
    EXPECT_TRUE(line->alignment() & Qt::AlignLeft);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_FALSE(Model("dbeValor").Focused());
    EXPECT_TRUE(line->alignment() & Qt::AlignRight);
}

TEST_F(RendererInputTest, NavigatorButtonsFollowTheRowAndPressTheModel) {
    auto* view = static_cast<NavigatorView*>(renderer.ViewOf(Model("navTipo")));
    using ui::NavigateButton;
    // The data set starts on its first row, so there is nothing to go back to and Prior is
    // disabled.
    EXPECT_FALSE(view->ButtonFor(int(NavigateButton::Prior))->isEnabled());
    EXPECT_TRUE(view->ButtonFor(int(NavigateButton::Next))->isEnabled());
    // Insert is not among the design's VisibleButtons, so no button exists for it and the result
    // is null.
    EXPECT_EQ(view->ButtonFor(int(NavigateButton::Insert)), nullptr);
    QTest::mouseClick(view->ButtonFor(int(NavigateButton::Next)), Qt::LeftButton);
    EXPECT_EQ(cds.RecNo(), 2);
    EXPECT_TRUE(view->ButtonFor(int(NavigateButton::Prior))->isEnabled());
    QTest::mouseClick(view->ButtonFor(int(NavigateButton::Last)), Qt::LeftButton);
    EXPECT_EQ(cds.RecNo(), 3);
    // On the last row Next is disabled in the same way, without the test refreshing the view.
    EXPECT_FALSE(view->ButtonFor(int(NavigateButton::Next))->isEnabled());
    // Like toolbar buttons, they leave the focus where it was.
    EXPECT_EQ(Focused(), WidgetOf("medCdEmpresa"));
}

TEST_F(RendererInputTest, AMemoTakesLineBreaksAndShowsItsLines) {
    ClickAt("memObs");
    QTest::keyClicks(Focused(), "primeira");
    // Return must add a line break to the memo's text here, not press a button or leave the
    // control.
    QTest::keyClick(Focused(), Qt::Key_Return);
    TypeInto(Focused(), "segunda linha");
    EXPECT_EQ(Model<ui::Edit>("memObs").Text(), "primeira\nsegunda linha");
    auto* view = static_cast<MemoView*>(renderer.ViewOf(Model("memObs")));
    EXPECT_EQ(view->TextEdit()->toPlainText(), "primeira\nsegunda linha");
    // The caret stands at the end: 8 characters, 1 line break and 13 characters make 22.
    EXPECT_EQ(view->TextEdit()->textCursor().position(), 22);
}

} // namespace
} // namespace zeb::desktop
