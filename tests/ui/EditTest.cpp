/*
 * Drives plain, masked, memo and date edits through typed keys and through SetText, and compares
 * the resulting text and change events. A typed key goes past the key press handler, the read-only
 * flag and the length or mask before it changes the text. SetText skips the key handler and the
 * length limit but still has to fit a mask. Typing needs the focus, so the first fixture focuses
 * its edit before each test.
 */
#include "UiFixture.h"

#include "ui/DateEdit.h"
#include "ui/Edit.h"
#include "ui/MaskedEdit.h"
#include "ui/Memo.h"

#include "core/Error.h"

namespace zeb::ui::test {
namespace {

class EditTest : public UiTest {
protected:
    EditTest() {
        edit.OnChange = [this](Component& c) {
            Log("change " + static_cast<Edit&>(c).Text());
        };
        form.Show();
        edit.SetFocus();
    }

    void DigitsOnly(Component& control) {
        // The key comes by reference, and setting it to a null character discards it. Backspace
        // must be let through, or the handler would also block deleting.
        control.OnKeyPress = [](Component&, QChar& key) {
            if (!key.isDigit() && key != kBackspace)
                key = QChar();
        };
    }

    // A masked edit with no mask set takes any text, so the same control serves the plain tests
    // and the mask tests.
    MaskedEdit& edit = Make<MaskedEdit>("medCdEmpresa");
    Edit& other = Make<Edit>("edtOutro");
};

TEST_F(EditTest, KeyPressHandlerDiscardsKeysBeforeTheyChangeTheText) {
    DigitsOnly(edit);
    // Each key is filtered on its own: "a" is dropped and raises no change, leaving "1" and then
    // "12".
    edit.TypeText("1a2");
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(log, (QStringList{"change 1", "change 12"}));
}

TEST_F(EditTest, MaximumLengthDiscardsWhatWouldGoBeyond) {
    edit.SetMaxLength(2);
    edit.TypeText("123");
    EXPECT_EQ(edit.Text(), "12");
    edit.TypeKey(kBackspace);
    edit.TypeKey('9');
    EXPECT_EQ(edit.Text(), "19");
}

// Selected text is replaced by the next key, which is how the test tells the cases apart: after
// focus by code or Tab "5" and "7" stand alone, while after a click "8" is added to "7".
TEST_F(EditTest, FocusByCodeOrTabSelectsAllAndAClickPutsTheCaretAtTheEnd) {
    edit.SetText("01");
    other.SetFocus();
    edit.SetFocus();
    EXPECT_EQ(edit.SelText(), "01");
    edit.TypeKey('5');
    EXPECT_EQ(edit.Text(), "5");

    other.SetFocus();
    form.KeyDown(Key::BackTab);
    ASSERT_TRUE(edit.Focused());
    edit.TypeKey('7');
    EXPECT_EQ(edit.Text(), "7");

    other.SetFocus();
    edit.Click();
    edit.TypeKey('8');
    EXPECT_EQ(edit.Text(), "78");
}

TEST_F(EditTest, BackspaceDeletesAndDeleteRemovesAfterTheCaret) {
    edit.TypeText("abc");
    edit.TypeKey(kBackspace);
    EXPECT_EQ(edit.Text(), "ab");
    // With the caret before "ab", Delete takes the "a". The backspace that follows has nothing
    // before the caret and leaves "b".
    form.KeyDown(Key::Home);
    form.KeyDown(Key::Delete);
    EXPECT_EQ(edit.Text(), "b");
    edit.TypeKey(kBackspace);
    EXPECT_EQ(edit.Text(), "b");
}

TEST_F(EditTest, EnterReachesTheHandlerAndChangesNothing) {
    QString seen;
    edit.OnKeyPress = [&](Component&, QChar& key) {
        seen += QString::number(key.unicode());
    };
    edit.TypeText("1");
    log.clear();
    edit.TypeKey(kEnter);
    // These are two codes run together: 49 for "1" and 13 for Enter.
    EXPECT_EQ(seen, "4913");
    EXPECT_EQ(edit.Text(), "1");
    EXPECT_TRUE(log.isEmpty());
}

// Neither the digit filter nor the limit of 2 touches "abcd". The second, equal assignment raises
// no event.
TEST_F(EditTest, SetTextSkipsKeyFiltersAndRaisesChangeOnlyForAnotherText) {
    DigitsOnly(edit);
    edit.SetMaxLength(2);
    edit.SetText("abcd");
    edit.SetText("abcd");
    EXPECT_EQ(edit.Text(), "abcd");
    EXPECT_EQ(log, QStringList{"change abcd"});
}

TEST_F(EditTest, ReadOnlyRefusesTypingButTabStillMoves) {
    edit.SetText("x");
    edit.SetReadOnly(true);
    edit.TypeText("yz");
    edit.TypeKey(kBackspace);
    EXPECT_EQ(edit.Text(), "x");
    edit.TypeKey(kTab);
    EXPECT_TRUE(other.Focused());
}

TEST_F(EditTest, MemoTypesLineBreaksAndCountsThemInItsLength) {
    auto& memo = Make<Memo>("dbmObs");
    memo.SetMaxLength(4);
    memo.SetFocus();
    // The line break takes one of the four places: "a", "b", break and "c" fit, then "d" and "e"
    // are dropped.
    memo.TypeText(QStringLiteral("ab\rcde"));
    EXPECT_EQ(memo.Text(), "ab\nc");
    EXPECT_EQ(memo.Lines(), (QStringList{"ab", "c"}));
}

TEST_F(EditTest, TypingIntoAControlWithoutTheFocusIsAnError) {
    EXPECT_THROW(other.TypeKey('1'), Error);
}

// In these masks the second part tells whether Text keeps the literals (1) or leaves them out (0),
// and the third is the character shown for a blank. Blanks are spaces in Text, so "0102" gives
// "01/02/" plus four spaces, but a mask with nothing typed gives an empty Text. A key that does
// not suit the next position is dropped: in "LL-99", "1a2b3" loses 1 and 2.
TEST_F(EditTest, EditMasksShapeWhatIsTyped) {
    struct Case {
        const char* mask;
        const char* typed;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"!99/99/9999;1;_", "01022026", "01/02/2026", "01/02/2026"},
        {"!99/99/9999;1;_", "0102", "01/02/    ", "01/02/____"},
        {"!99/99/9999;1;_", "", "", "__/__/____"},
        {"999.999.999-99;0;_", "123x45678909", "12345678909", "123.456.789-09"},
        {"LL-99", "ab12", "ab-12", "ab-12"},
        {"LL-99", "1a2b3", "ab-3 ", "ab-3_"},
        {"99;0;*", "123", "12", "12"},
    };
    for (const Case& c : cases) {
        edit.SetEditMask(c.mask);
        // The text of the previous case is still there, so it is cleared before typing.
        edit.SelectAll();
        edit.TypeKey(kBackspace);
        edit.TypeText(c.typed);
        EXPECT_EQ(edit.Text(), c.text) << c.mask << " " << c.typed;
        EXPECT_EQ(edit.EditText(), c.shown) << c.mask << " " << c.typed;
    }
}

TEST_F(EditTest, BackspaceInAMaskSkipsLiterals) {
    edit.SetEditMask("!99/99/9999;1;_");
    // This gives "12/3_/____". The first backspace clears the 3, the second steps over the slash
    // and clears the 2.
    edit.TypeText("123");
    edit.TypeKey(kBackspace);
    edit.TypeKey(kBackspace);
    EXPECT_EQ(edit.EditText(), "1_/__/____");
}

TEST_F(EditTest, BadMaskOrTextThatDoesNotFitIsRefusedAndChangesNothing) {
    edit.SetEditMask("99/99");
    edit.SetText("12/34");
    // The literal indicator must be 0 or 1, so 2 is refused and the former mask stays in force.
    EXPECT_THROW(edit.SetEditMask("99;2;_"), Error);
    EXPECT_EQ(edit.EditMask(), "99/99");
    try {
        edit.SetText("ab/cd");
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(),
                  "O texto \"ab/cd\" não cabe na máscara \"99/99\" de 'medCdEmpresa'.");
    }
    EXPECT_THROW(edit.SetText("12/345"), Error);
    EXPECT_EQ(edit.Text(), "12/34");
}

class DateEditTest : public UiTest {
protected:
    DateEdit& date = Make<DateEdit>("depDtInicial");
};

// SetText takes any digits that fit the mask, and the date is judged when it is asked for. 2028 is
// a leap year and 2026 is not, which decides 29 February. "12/0" appears in its message padded
// with spaces to the full mask.
TEST_F(DateEditTest, CheckValidDateAcceptsEmptyAndRealDatesOnly) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", nullptr},
        {"01/02/2026", nullptr},
        {"29/02/2028", nullptr},
        {"31/02/2026", "'31/02/2026' não é uma data válida."},
        {"29/02/2026", "'29/02/2026' não é uma data válida."},
        {"12/13/2026", "'12/13/2026' não é uma data válida."},
        {"12/0", "'12/0 /    ' não é uma data válida."},
        {"00/00/0000", "'00/00/0000' não é uma data válida."},
    };
    for (const Case& c : cases) {
        date.SetText(c.text);
        if (!c.error) {
            EXPECT_NO_THROW(date.CheckValidDate()) << c.text;
            continue;
        }
        try {
            date.CheckValidDate();
            ADD_FAILURE() << c.text;
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), c.error);
        }
        // Reading the date of such a text fails too, instead of giving a null date.
        EXPECT_THROW(date.Date(), Error) << c.text;
    }
}

TEST_F(DateEditTest, DatesHaveNoTimeAndEmptyIsANullDate) {
    EXPECT_TRUE(date.IsEmpty());
    EXPECT_TRUE(date.Date().isNull());
    date.SetDate(QDate(2026, 12, 18));
    EXPECT_EQ(date.Text(), "18/12/2026");
    EXPECT_EQ(date.Date(), QDate(2026, 12, 18));
    date.SetText("01022026");
    EXPECT_EQ(date.Text(), "01/02/2026");
    date.SetDate(QDate());
    EXPECT_EQ(date.Text(), "");
}

TEST_F(DateEditTest, WeekdayNamesAndTheValidDateColour) {
    // The list starts on Sunday and needs seven names: 20 December 2026 is a Sunday and takes the
    // first, the 19th a Saturday and takes the last.
    date.SetWeekdayNames({"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"});
    date.SetDate(QDate(2026, 12, 20));
    EXPECT_EQ(date.WeekdayName(), "Dom");
    date.SetDate(QDate(2026, 12, 19));
    EXPECT_EQ(date.WeekdayName(), "Sáb");
    EXPECT_EQ(date.TextColor(), clBlue);
    date.SetText("31/02/2026");
    EXPECT_EQ(date.WeekdayName(), "");
    EXPECT_EQ(date.TextColor(), clWindowText);
    EXPECT_THROW(date.SetWeekdayNames({"Dom"}), Error);
}

} // namespace
} // namespace zeb::ui::test
