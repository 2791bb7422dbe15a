/*
 * Checks menu items on a form: caption and short cut parsing, change reports, radio groups and key
 * dispatch. The fixture builds a main menu with one submenu of three items and writes OnChange and
 * OnClick calls to the inherited log. Several tests compare the whole log after a series of calls,
 * so the number and order of events matter as much as the final state.
 */
#include "UiFixture.h"

#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/ShortCut.h"

#include "core/Error.h"

namespace zeb::ui::test {
namespace {

class MenuTest : public UiTest {
protected:
    MenuTest() {
        menu.OnChange = [this](MainMenu&, MenuItem* item, bool rebuild) {
            Log(QStringLiteral("change %1%2").arg(item->Name(), rebuild ? " rebuild" : ""));
        };
        processar.SetCaption("P&rocessar Baixa");
        processar.SetShortCut("Ctrl+T");
        processar.OnClick = [this](Component& c) {
            Log("click " + c.Name());
        };
        folha.SetRadioItem(true);
        formulario.SetRadioItem(true);
        folha.SetGroupIndex(1);
        formulario.SetGroupIndex(1);
        form.Show();
        // OnChange is already set during the setup above, so the log is emptied here to let each
        // test compare from a clean start.
        log.clear();
    }

    // The declaration order matters: each reference is initialised in turn, and an item needs its
    // parent to exist first.
    MainMenu& menu = form.Create<MainMenu>("mnuMenu", &form);
    MenuItem& manutencao = form.Create<MenuItem>("mnuManutencao", &menu);
    MenuItem& processar = form.Create<MenuItem>("mnuProcessar", &manutencao);
    MenuItem& folha = form.Create<MenuItem>("mnuFolhaDados", &manutencao);
    MenuItem& formulario = form.Create<MenuItem>("mnuFormulario", &manutencao);
};

TEST_F(MenuTest, CaptionsKeepTheirAcceleratorApart) {
    struct Case {
        const char* caption;
        const char* plain;
        char accelerator;
    };
    // A single & marks the next letter, reported in upper case, and drops out of the plain text.
    // In "A && B &c" the pair becomes a literal & and C is the accelerator. A trailing & stays as
    // text and gives none, which is the null character.
    const Case cases[] = {
        {"P&rocessar Baixa", "Processar Baixa", 'R'},
        {"Canc&elar Contabilização", "Cancelar Contabilização", 'E'},
        {"Cancelar Baixa", "Cancelar Baixa", 0},
        {"A && B &c", "A & B c", 'C'},
        {"fim&", "fim&", 0},
    };
    for (const Case& c : cases) {
        processar.SetCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(processar.PlainCaption(), QString::fromUtf8(c.plain)) << c.caption;
        EXPECT_EQ(processar.Accelerator(), QChar(c.accelerator)) << c.caption;
    }
}

TEST_F(MenuTest, ShortCutsParseToACanonicalForm) {
    struct Case {
        const char* text;
        const char* canonical;
    };
    const Case cases[] = {
        {"Ctrl+T", "Ctrl+T"}, {"ctrl+shift+t", "Ctrl+Shift+T"},
        {"Alt+F4", "Alt+F4"}, {"Shift+Del", "Shift+Del"},
        {"F12", "F12"},       {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortCut::Parse(c.text).ToString(), c.canonical) << c.text;
    // Rejected are a missing key, a repeated or unknown modifier, a function key out of range or
    // with a leading zero, and a key of two letters.
    for (const char* bad : {"Ctrl+", "Ctrl+Ctrl+T", "Meta+T", "F13", "F01", "Ctrl+TT", "+"})
        EXPECT_THROW(ShortCut::Parse(bad), Error) << bad;
}

TEST_F(MenuTest, ChangesAreReportedOnceAndNotForTheSameValue) {
    processar.SetEnabled(false);
    processar.SetEnabled(false);
    processar.SetChecked(true);
    processar.SetChecked(true);
    processar.SetCaption("P&rocessar Baixa");
    processar.SetVisible(false);
    // Six calls leave three entries: the repeated values and the caption the fixture already set
    // report nothing. Only the visibility change asks for a rebuild.
    EXPECT_EQ(log, (QStringList{"change mnuProcessar", "change mnuProcessar",
                                "change mnuProcessar rebuild"}));
}

TEST_F(MenuTest, AChangeHandlerSettingCheckMarksEnds) {
    menu.OnChange = [this](MainMenu&, MenuItem* item, bool) {
        Log("change " + item->Name());
        // This runs inside a change report and causes another one. The nested run finds both
        // values already set, reports nothing more, and so the recursion ends after two entries.
        folha.SetChecked(true);
        formulario.SetChecked(false);
    };
    processar.SetEnabled(false);
    EXPECT_TRUE(folha.Checked());
    EXPECT_EQ(log, (QStringList{"change mnuProcessar", "change mnuFolhaDados"}));
}

TEST_F(MenuTest, RadioItemsOfAGroupKeepOneCheckMark) {
    folha.SetChecked(true);
    // Both items share group index 1, so checking this one clears the other.
    formulario.SetChecked(true);
    EXPECT_FALSE(folha.Checked());
    EXPECT_TRUE(formulario.Checked());
}

TEST_F(MenuTest, ShortCutsClickTheEnabledVisibleItem) {
    EXPECT_TRUE(form.PressShortCut("ctrl+t"));
    processar.SetEnabled(false);
    EXPECT_FALSE(form.PressShortCut("Ctrl+T"));
    processar.SetEnabled(true);
    // Hiding the parent is enough to block both the short cut and a direct Click, though the item
    // itself is still visible and enabled.
    manutencao.SetVisible(false);
    EXPECT_FALSE(form.PressShortCut("Ctrl+T"));
    EXPECT_FALSE(processar.Click());
    manutencao.SetVisible(true);
    // A well-formed short cut that no item has returns false, while a malformed one throws.
    EXPECT_FALSE(form.PressShortCut("Ctrl+F"));
    EXPECT_THROW(form.PressShortCut("Ctrl+"), Error);
    EXPECT_EQ(log, (QStringList{"click mnuProcessar", "change mnuProcessar", "change mnuProcessar",
                                "change mnuManutencao rebuild", "change mnuManutencao rebuild"}));
}

TEST_F(MenuTest, ItemsHoldOnlyItems) {
    auto& edit = form.Create<MenuItem>("mnuSolto");
    EXPECT_THROW(edit.SetParent(&form), Error);
    EXPECT_EQ(form.Menu(), &menu);
}

} // namespace
} // namespace zeb::ui::test
