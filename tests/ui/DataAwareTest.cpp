/*
 * Checks how edits bound to dataset fields pass text between control, data source and dataset. The
 * fixture binds three edits to the current row and adds a plain edit that takes the focus away.
 * Typing puts the dataset in edit, but the text stays pending in the control until the focus
 * leaves or the dataset posts. Field changes travel the other way and refresh the controls. The
 * tests read a log of change events that starts empty once the form is shown.
 */
#include "DataFixture.h"

#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBText.h"
#include "ui/Edit.h"

#include "core/Error.h"

namespace zeb::ui::test {
namespace {

class DataAwareTest : public DataTest {
protected:
    // The edits already exist here, since members are initialised before the constructor body
    // runs. The log is cleared last so that nothing raised by showing the form counts in a test.
    DataAwareTest() {
        Bind(code, "CDTIPOOPERBEM");
        Bind(value, "VRITCAPAOPERA");
        Bind(date, "DTCAPAOPEBEM");
        code.OnChange = [this](Component& c) {
            Log("change " + static_cast<Edit&>(c).Text());
        };
        form.Show();
        log.clear();
    }
    template <class T> void Bind(T& control, const char* field) {
        control.SetDataSource(&dts);
        control.SetDataField(field);
    }

    DBEdit& code = Make<DBEdit>("dbeCdTipoOper");
    DBEdit& value = Make<DBEdit>("dbeVrItCapaOpera");
    DBDateEdit& date = Make<DBDateEdit>("depDtOper");
    Edit& elsewhere = Make<Edit>("edtOutro");
};

// The dataset state picks the text: 1234.5 reads "1.234,50" in browse and "1234,5" in edit. The
// code reads the same in both, so Edit and Cancel log nothing and Next logs the single change.
TEST_F(DataAwareTest, ShowsDisplayTextInBrowseAndEditTextWhileEditing) {
    EXPECT_EQ(code.Text(), "000001");
    EXPECT_EQ(value.Text(), "1.234,50");
    cds.Edit();
    EXPECT_EQ(value.Text(), "1234,5");
    cds.Cancel();
    EXPECT_EQ(value.Text(), "1.234,50");
    cds.Next();
    EXPECT_EQ(code.Text(), "000002");
    EXPECT_EQ(log, QStringList{"change 000002"});
}

TEST_F(DataAwareTest, DisplayFormatsSwitchedOnStateChangeShowAtOnce) {
    // The control has to read its text after this handler has switched the format. Otherwise
    // 2500.75 would still show as "2500,75" once the post is back in browse.
    dts.OnStateChange = [this](data::DataSource& source) {
        Field("VRITCAPAOPERA")
            .SetDisplayFormat(source.State() == data::DataSetState::Browse ? "#,##0.00" : "");
    };
    value.SetFocus();
    value.TypeText("2500,75");
    EXPECT_EQ(value.Text(), "2500,75");
    cds.Post();
    EXPECT_EQ(value.Text(), "2.500,75");
    cds.Edit();
    EXPECT_EQ(value.Text(), "2500,75");
    cds.Cancel();
    EXPECT_EQ(value.Text(), "2.500,75");
}

TEST_F(DataAwareTest, GetTextEventsAreApplied) {
    // The flag is true when the text is for display and false when it is for editing.
    Field("CDTIPOOPERBEM").OnGetText = [](data::Field& f, QString& text, bool display) {
        text = (display ? "mostra " : "edita ") + f.AsString();
    };
    cds.Next();
    EXPECT_EQ(code.Text(), "mostra 000002");
    cds.Edit();
    EXPECT_EQ(code.Text(), "edita 000002");
}

TEST_F(DataAwareTest, TypingPutsTheDatasetInEditAndTheExitHandlerSeesTheText) {
    QString seen;
    // The pending text reaches the field before OnExit runs, so an exit handler can read the field
    // instead of the control.
    code.OnExit = [&](Component&) {
        seen = Field("CDTIPOOPERBEM").AsString();
    };
    code.SetFocus();
    // Taking the focus selected "000001", so the typed "7" replaces it instead of being added to
    // it.
    code.TypeText("7");
    EXPECT_EQ(cds.State(), data::DataSetState::Edit);
    EXPECT_TRUE(code.Modified());
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "000001");
    elsewhere.SetFocus();
    EXPECT_EQ(seen, "7");
    EXPECT_FALSE(code.Modified());
}

TEST_F(DataAwareTest, APostWritesThePendingTextOfTheFocusedControl) {
    code.SetFocus();
    code.TypeText("42");
    // The focus has not moved, so the post itself must collect the text from the control.
    cds.Post();
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "42");
    EXPECT_EQ(cds.State(), data::DataSetState::Browse);
    EXPECT_TRUE(code.Focused());
}

// Waits for the dataset's auto-post rule to have its links write their text
// before it tests Modified(), as a post does.
TEST_F(DataAwareTest, MovingToAnotherRowPostsThePendingText) {
    code.SetFocus();
    code.TypeText("9");
    cds.Next();
    cds.First();
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "9");
}

TEST_F(DataAwareTest, AssigningTheFieldFromCodeReplacesWhatWasTyped) {
    code.SetFocus();
    code.TypeText("9");
    // Drops the event of typing "9". The first assignment then logs one change, and the second
    // assigns an equal text and logs none.
    log.clear();
    Field("CDTIPOOPERBEM").SetAsString("000007");
    EXPECT_EQ(code.Text(), "000007");
    EXPECT_FALSE(code.Modified());
    Field("CDTIPOOPERBEM").SetAsString("000007");
    elsewhere.SetFocus();
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "000007");
    EXPECT_EQ(log, QStringList{"change 000007"});
}

TEST_F(DataAwareTest, KeysAreDiscardedWhenTheFieldCannotChange) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"read-only field", [&] { Field("CDTIPOOPERBEM").SetReadOnly(true); },
         [&] {
             Field("CDTIPOOPERBEM").SetReadOnly(false);
         }},
        {"no auto-edit", [&] { dts.SetAutoEdit(false); },
         [&] {
             dts.SetAutoEdit(true);
         }},
        {"unknown field", [&] { code.SetDataField("NADA"); },
         [&] {
             code.SetDataField("CDTIPOOPERBEM");
         }},
        {"no source", [&] { code.SetDataSource(nullptr); },
         [&] {
             code.SetDataSource(&dts);
         }},
    };
    for (const Case& c : cases) {
        c.make();
        code.SetFocus();
        // Read after make has run, because a case may change what the control shows.
        const QString before = code.Text();
        code.TypeText("5");
        code.TypeKey(kBackspace);
        EXPECT_EQ(code.Text(), before) << c.name;
        EXPECT_EQ(cds.State(), data::DataSetState::Browse) << c.name;
        elsewhere.SetFocus();
        // The cases share one fixture, so each is undone once the focus has left the control.
        c.undo();
    }
}

// The text is converted when the focus leaves, so the error comes out of the other control's
// SetFocus and the move does not happen.
TEST_F(DataAwareTest, ATextTheFieldRefusesKeepsTheFocusAndTheText) {
    value.SetFocus();
    value.TypeText("abc");
    try {
        elsewhere.SetFocus();
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "'abc' não é um valor válido para o campo VRITCAPAOPERA.");
    }
    EXPECT_TRUE(value.Focused());
    EXPECT_EQ(value.Text(), "abc");
    EXPECT_TRUE(value.Modified());
}

TEST_F(DataAwareTest, EscapeGoesBackToTheFieldsText) {
    code.SetFocus();
    code.TypeText("55");
    code.TypeKey(kEscape);
    EXPECT_EQ(code.Text(), "000001");
    EXPECT_FALSE(code.Modified());
}

// Unlike typing, SetText needs no focus, yet it also puts the dataset in edit and leaves text for
// the post to write.
TEST_F(DataAwareTest, SetTextActsAsAPaste) {
    code.SetText("000003");
    EXPECT_EQ(cds.State(), data::DataSetState::Edit);
    cds.Post();
    EXPECT_EQ(Field("CDTIPOOPERBEM").AsString(), "000003");
}

TEST_F(DataAwareTest, DateEditWritesADateWithoutTimeOrNull) {
    date.SetFocus();
    date.TypeText("01022026");
    elsewhere.SetFocus();
    EXPECT_EQ(Field("DTCAPAOPEBEM").AsDateTime(), QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    EXPECT_EQ(date.Text(), "01/02/2026");

    // The focus selects the whole date, so one backspace empties it, and an empty text is written
    // as null.
    date.SetFocus();
    date.TypeKey(kBackspace);
    elsewhere.SetFocus();
    EXPECT_TRUE(Field("DTCAPAOPEBEM").IsNull());
    EXPECT_EQ(date.Text(), "");
}

TEST_F(DataAwareTest, DateEditRefusesAnImpossibleDateAndKeepsTheFocus) {
    date.SetFocus();
    date.TypeText("31022026");
    EXPECT_THROW(elsewhere.SetFocus(), Error);
    EXPECT_TRUE(date.Focused());
    EXPECT_TRUE(Field("DTCAPAOPEBEM").IsNull());
}

TEST_F(DataAwareTest, FocusFieldFocusesTheControlShowingTheField) {
    EXPECT_TRUE(form.FocusField(Field("VRITCAPAOPERA")));
    EXPECT_TRUE(value.Focused());
    // No control is bound to this field here, so there is nothing to focus. Below, the bound
    // control is disabled, which gives the same result.
    EXPECT_FALSE(form.FocusField(Field("NMTIPOOPERBEM")));
    value.SetEnabled(false);
    elsewhere.SetFocus();
    EXPECT_FALSE(form.FocusField(Field("VRITCAPAOPERA")));
}

TEST_F(DataAwareTest, MemoAndTextFollowTheirFields) {
    auto& memo = Make<DBMemo>("dbmNome");
    Bind(memo, "NMTIPOOPERBEM");
    auto& label = Make<DBText>("lblNome");
    Bind(label, "NMTIPOOPERBEM");
    EXPECT_EQ(memo.Text(), "Venda");
    EXPECT_EQ(label.Caption(), "Venda");
    memo.SetFocus();
    // The carriage return that Enter produces is stored as a line feed.
    memo.TypeText("X\rY");
    cds.Post();
    EXPECT_EQ(Field("NMTIPOOPERBEM").AsString(), "X\nY");
    EXPECT_EQ(label.Caption(), "X\nY");
    cds.Next();
    EXPECT_EQ(label.Caption(), "Doação");
}

// The limit of 6 comes from the field definition, as the test sets no maximum length on the
// control.
TEST_F(DataAwareTest, StringFieldsLimitWhatIsTyped) {
    code.SetFocus();
    code.TypeText("12345678");
    EXPECT_EQ(code.Text(), "123456");
}

TEST_F(DataAwareTest, AClosedDatasetShowsNothing) {
    cds.Close();
    EXPECT_EQ(code.Text(), "");
    cds.CreateDataSet();
    AddRow("000009", "Nova", 1);
    EXPECT_EQ(code.Text(), "000009");
}

} // namespace
} // namespace zeb::ui::test
