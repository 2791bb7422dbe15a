/*
 * Tests the plain and the data-aware date edit by typing digits into a shown form and moving the
 * focus away. Leaving an edit validates its text: an impossible date shows a box, throws
 * zeb::Abort and keeps the focus, while a valid one lets the focus go and, in the data-aware edit,
 * is written to the field. The edit named other exists only to receive the focus.
 */
#include "FrameworkFixture.h"

#include "core/Abort.h"
#include "framework/TDBDateEditPlus.h"
#include "framework/TDateEditPlus.h"
#include "ui/Edit.h"

namespace fwtest {
namespace {

class DateEditPlusTest : public FrameworkTest {
protected:
    DateEditPlusTest() {
        cds.AddFieldDef({.name = "DTOPER", .type = zeb::data::FieldType::DateTime});
        cds.CreateDataSet();
        // Leaves a new row open, so the data-aware edit has a record to write to.
        cds.Append();
        dbDate.SetDataSource(&source);
        dbDate.SetDataField("DTOPER");
        form.Show();
    }

    zeb::data::ClientDataSet cds{"cdsOper"};
    zeb::data::DataSource source{&cds};
    TDateEditPlus& date = Make<TDateEditPlus>("depDtInicial");
    TDBDateEditPlus& dbDate = Make<TDBDateEditPlus>("depDtOper");
    zeb::ui::Edit& other = Make<zeb::ui::Edit>("edtOutro");
};

TEST_F(DateEditPlusTest, ReadsBlankAsNoDateAndRefusesImpossibleDates) {
    struct Case {
        const char* typed;
        bool valid;
        QDate date;
    };
    // Only digits are typed. 29 February exists in 2024 but not in 2026, April has no 31st, and
    // "1812" lacks its year. Blank is valid and means no date.
    const Case cases[] = {
        {"", true, QDate()},
        {"18122026", true, QDate(2026, 12, 18)},
        {"29022024", true, QDate(2024, 2, 29)},
        {"29022026", false, {}},
        {"31042026", false, {}},
        {"1812", false, {}},
    };
    for (const Case& c : cases) {
        // A refused case leaves the focus here with its bad text, so that text is removed before
        // the next one is typed.
        date.Clear();
        date.SetFocus();
        form.TypeText(c.typed);
        dialogs.ClearShown();
        if (c.valid) {
            EXPECT_EQ(date.GetDate(), c.date) << c.typed;
            other.SetFocus();
            EXPECT_EQ(form.ActiveControl(), &other) << c.typed;
        } else {
            EXPECT_THROW(date.GetDate(), zeb::Abort) << c.typed;
            EXPECT_THROW(other.SetFocus(), zeb::Abort) << c.typed;
            EXPECT_EQ(form.ActiveControl(), &date) << c.typed;
            // Two boxes, one from GetDate and one from the attempt to leave.
            EXPECT_EQ(Boxes(BoxKind::Error), QStringList({"Data inválida.", "Data inválida."}));
        }
    }
    date.SetDate(QDate(2026, 1, 2));
    EXPECT_EQ(date.Text(), "02/01/2026");
    EXPECT_EQ(date.WeekdayName(), "Sexta");
    EXPECT_EQ(date.TextColor(), zeb::ui::clBlue);
}

TEST_F(DateEditPlusTest, DataAwareEditWritesOnlyAValidDate) {
    dbDate.SetFocus();
    form.TypeText("31022026");
    EXPECT_THROW(other.SetFocus(), zeb::Abort);
    EXPECT_EQ(form.ActiveControl(), &dbDate);
    // The refused text must not reach the field, which is still null.
    EXPECT_TRUE(cds.FieldByName("DTOPER").IsNull());
    dbDate.Clear();
    dbDate.SetFocus();
    form.TypeText("01032026");
    // Leaving the edit is what writes the date; the field then holds that day at midnight.
    other.SetFocus();
    EXPECT_EQ(cds.FieldByName("DTOPER").AsDateTime(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
}

} // namespace
} // namespace fwtest
