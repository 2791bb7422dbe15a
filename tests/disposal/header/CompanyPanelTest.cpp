/*
 * These tests cover the panel where a company and a period are chosen and which decides what
 * headers are loaded. Leaving the panel checks the company and the period and then opens the
 * headers with the current header's items; a refused value puts the focus on the faulty edit and
 * loads nothing. Entering the company edit again closes both data sets, and they stay closed until
 * the panel is left once more. Errors are gathered by running each action through Act, which
 * returns the messages it caused.
 */
#include "HeaderTest.h"

#include "framework/TBtnPesquisa.h"
#include "framework/TDateEditPlus.h"
#include "ui/DBEdit.h"
#include "ui/Edit.h"
#include "ui/MaskedEdit.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

namespace {

using zeb::data::DataSetState;

class CompanyPanel : public zeb::test::HeaderTest {
protected:
    // The headers the server holds for the company in the period of the panel.
    static int HeadersOnServer(const QString& company) {
        // The upper bound is the day after the final date and is exclusive, so headers with a time
        // of day on the last day count too: a final date of 10/12 gives DTCAPAOPEBEM <
        // '2026-12-11'.
        return SqlValue(QStringLiteral("SELECT COUNT(*) FROM CAPAOPERABEM WHERE CDEMPRESA = '%1' "
                                       "AND DTCAPAOPEBEM >= '%2' AND DTCAPAOPEBEM < '%3'")
                            .arg(company, S().depDtInicial->Date().toString(Qt::ISODate),
                                 S().depDtFinal->Date().addDays(1).toString(Qt::ISODate)))
            .toInt();
    }
};

TEST_F(CompanyPanel, CompanyCheck) {
    // A short code is padded to two digits before it is looked up, so "7" is refused as "07".
    // Blanks count as empty but stay in the edit, and an empty company is an error just when it is
    // required.
    const struct {
        bool required;
        const char* typed;
        const char* error;
        const char* text;
        const char* name;
    } cases[] = {
        {false, "", nullptr, "", ""},
        {true, "", "Empresa deve ser informada.", "", ""},
        {true, "  ", "Empresa deve ser informada.", "  ", ""},
        {false, "1", nullptr, "01", "Metalúrgica Horizonte S.A."},
        {true, "02", nullptr, "02", "Comercial Serra Azul Ltda."},
        {false, "99", "Empresa não cadastrada.", "99", ""},
        {true, "7", "Empresa não cadastrada.", "07", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("\"%1\" required %2").arg(c.typed).arg(c.required).toStdString());
        const QStringList errors = Act([&] {
            S().medCdEmpresa->Clear();
            // The focus waits on another control, so where it ends tells the outcome: a passed
            // check leaves it there and a failed one pulls it to the company.
            S().depDtFinal->SetFocus();
            S().medCdEmpresa->SetText(QString::fromUtf8(c.typed));
            S().VdEmpresa(c.required);
        });
        EXPECT_EQ(errors, c.error ? QStringList{QString::fromUtf8(c.error)} : QStringList());
        EXPECT_EQ(Focused(), c.error ? "medCdEmpresa" : "depDtFinal");
        EXPECT_EQ(S().medCdEmpresa->Text(), c.text);
        EXPECT_EQ(S().edtNmEmpresa->Text(), QString::fromUtf8(c.name));
    }
}

TEST_F(CompanyPanel, PeriodCheckFirstFaultWins) {
    // Each case yields at most one message. With both dates empty the period message replaces the
    // two single ones; equal dates pass, and so does a span of a century.
    const struct {
        const char* start;
        const char* end;
        const char* error;
        const char* focus;
    } cases[] = {
        {"", "", "Período deve ser informado.", "depDtInicial"},
        {"", "10/12/2026", "Data inicial deve ser informada.", "depDtInicial"},
        {"01/12/2026", "", "Data final deve ser informada.", "depDtFinal"},
        {"02/12/2026", "01/12/2026", "Data inicial não pode ser maior que a data final.",
         "depDtInicial"},
        {"01/01/2027", "31/12/2026", "Data inicial não pode ser maior que a data final.",
         "depDtInicial"},
        {"01/12/2026", "01/12/2026", nullptr, "medCdEmpresa"},
        {"01/01/1990", "31/12/2090", nullptr, "medCdEmpresa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 à %2").arg(c.start, c.end).toStdString());
        const QStringList errors = Act([&] {
            // The company edit takes no part in this check, so finding the focus still there means
            // that no fault was found.
            S().medCdEmpresa->SetFocus();
            S().depDtInicial->SetText(QLatin1String(c.start));
            S().depDtFinal->SetText(QLatin1String(c.end));
            S().vdData();
        });
        EXPECT_EQ(errors, c.error ? QStringList{QString::fromUtf8(c.error)} : QStringList());
        EXPECT_EQ(Focused(), c.focus);
    }
}

// Tab passes in the company edit as well, so the panel can be left by keyboard.
TEST_F(CompanyPanel, KeyFiltersOfTheCodeEdits) {
    // The company edit drops Enter, which the other code edits let through; that is the sole
    // difference between the two sets.
    const QString companyKeys = QStringLiteral("0123456789\b\t");
    const QString codeKeys = QStringLiteral("0123456789\b\t\r");
    // Besides the accepted keys this holds a blank, letters, punctuation and Escape, which must be
    // discarded everywhere.
    const QString tried = QStringLiteral("0123456789\b\t\r aZ-.,/\x1b");
    const std::pair<zeb::ui::Component*, QString> controls[] = {
        {S().medCdEmpresa, companyKeys},
        {S().dbeCdTipoOper, codeKeys},
        {S().dbeCdMotivoOper, codeKeys},
        {S().dbeCdResp, codeKeys},
    };
    for (const auto& [control, kept] : controls) {
        for (const QChar typed : tried) {
            SCOPED_TRACE(QStringLiteral("%1, key %2")
                             .arg(control->Name())
                             .arg(typed.unicode())
                             .toStdString());
            // The handler may set its argument to 0, so it works on a copy and the typed character
            // stays available for the comparison.
            QChar key = typed;
            // Calling an empty handler would throw, so a control without one fails here with a
            // clear message.
            ASSERT_TRUE(control->OnKeyPress);
            control->OnKeyPress(*control, key);
            EXPECT_EQ(key, kept.contains(typed) ? typed : QChar(0));
        }
    }
}

TEST_F(CompanyPanel, LettersTypedIntoTheCompanyAreDiscarded) {
    Act([&] { Type(*S().medCdEmpresa, QStringLiteral("a1b")); });
    // The code is not padded yet, because the edit still has the focus.
    EXPECT_EQ(S().medCdEmpresa->Text(), "1");
}

TEST_F(CompanyPanel, LeavingLoadsTheHeadersOfThePeriod) {
    EXPECT_EQ(LeaveCompanyPanel(QStringLiteral("1")), QStringList());
    EXPECT_EQ(S().medCdEmpresa->Text(), "01");
    EXPECT_EQ(S().edtNmEmpresa->Text(), "Metalúrgica Horizonte S.A.");
    EXPECT_EQ(S().dtsPadrao.DataSet(), &Headers());
    EXPECT_EQ(Headers().State(), DataSetState::Browse);
    EXPECT_EQ(Headers().RecordCount(), HeadersOnServer(QStringLiteral("01")));
    // Without this, an empty result on both sides would satisfy the comparison of the counts
    // above.
    EXPECT_GT(Headers().RecordCount(), 0);
    EXPECT_EQ(F("CDEMPRESA").AsString(), "01");
    // The current header's items came with it.
    EXPECT_EQ(S().cdsItCapaOperaBem->State(), DataSetState::Browse);
    EXPECT_EQ(Focused(), "dbgPadrao");
    // The first recorded call must switch the busy state on, and the state must be off again when
    // loading is done.
    const auto& busy = dialogs.BusyCalls();
    ASSERT_FALSE(busy.empty());
    EXPECT_EQ(busy.front().kind, 6);
    EXPECT_TRUE(busy.front().on);
    EXPECT_FALSE(dialogs.Busy());
}

TEST_F(CompanyPanel, ARefusedCompanyOrPeriodLoadsNothing) {
    const struct {
        const char* company;
        const char* start;
        const char* end;
        const char* error;
        const char* focus;
    } cases[] = {
        {"", "01/12/2026", "10/12/2026", "Empresa deve ser informada.", "medCdEmpresa"},
        {"99", "01/12/2026", "10/12/2026", "Empresa não cadastrada.", "medCdEmpresa"},
        {"1", "", "", "Período deve ser informado.", "depDtInicial"},
        {"1", "11/12/2026", "10/12/2026", "Data inicial não pode ser maior que a data final.",
         "depDtInicial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const QStringList errors = Act([&] {
            // The dates are set before the company is typed, since moving to the grid afterwards
            // is what triggers the checks, with the company checked as well as the period.
            S().depDtInicial->SetText(QLatin1String(c.start));
            S().depDtFinal->SetText(QLatin1String(c.end));
            Type(*S().medCdEmpresa, QLatin1String(c.company));
            S().dbgPadrao.SetFocus();
        });
        EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.error)});
        EXPECT_EQ(Focused(), c.focus);
        EXPECT_EQ(Headers().State(), DataSetState::Inactive);
        EXPECT_EQ(S().dtsPadrao.DataSet(), nullptr);
    }
}

// The headers are open but without a record, so there is no header whose items could be loaded and
// the item data set stays closed.
TEST_F(CompanyPanel, AnEmptyPeriodLoadsNoItems) {
    S().depDtInicial->SetDate(QDate(1990, 1, 1));
    S().depDtFinal->SetDate(QDate(1990, 1, 31));
    EXPECT_EQ(LeaveCompanyPanel(QStringLiteral("01")), QStringList());
    EXPECT_EQ(Headers().State(), DataSetState::Browse);
    EXPECT_TRUE(Headers().IsEmpty());
    EXPECT_EQ(S().cdsItCapaOperaBem->State(), DataSetState::Inactive);
}

TEST_F(CompanyPanel, EnteringAgainClosesEverythingUntilLeft) {
    ASSERT_EQ(LeaveCompanyPanel(QStringLiteral("01")), QStringList());
    Act([&] {
        // The form page is enabled first so that it can become the active page.
        S().tshFormulario->SetEnabled(true);
        S().pgcPadrao.SetActivePage(S().tshFormulario);
    });
    // The focus has to be outside the panel here, or the next step would not count as entering it.
    ASSERT_EQ(Focused(), "pgcPadrao");
    EXPECT_EQ(Act([&] { S().medCdEmpresa->SetFocus(); }), QStringList());
    EXPECT_EQ(S().pgcPadrao.ActivePage(), &S().tshPadrao);
    EXPECT_EQ(S().dtsPadrao.DataSet(), nullptr);
    EXPECT_EQ(Headers().State(), DataSetState::Inactive);
    EXPECT_EQ(S().cdsItCapaOperaBem->State(), DataSetState::Inactive);
    // Moving from the company to the final date stays inside the panel, so nothing is loaded yet.
    EXPECT_EQ(Act([&] { S().depDtFinal->SetFocus(); }), QStringList());
    EXPECT_EQ(Headers().State(), DataSetState::Inactive);
    EXPECT_EQ(LeaveCompanyPanel(QStringLiteral("01")), QStringList());
    EXPECT_EQ(S().dtsPadrao.DataSet(), &Headers());
}

TEST_F(CompanyPanel, LookupFillsCodeAndNameAndTypingClearsTheName) {
    // The answer is prepared before the click, because the pick list opens and is answered while
    // the click is being handled.
    dialogs.AnswerPick(QStringLiteral("CDEMPRESA"), {QStringLiteral("02")});
    EXPECT_EQ(Act([&] { S().btnEmpresa->Click(); }), QStringList());
    EXPECT_EQ(S().medCdEmpresa->Text(), "02");
    EXPECT_EQ(S().edtNmEmpresa->Text(), "Comercial Serra Azul Ltda.");
    // Typing clears the name at once, so the name of company 02 can't stand beside a code that is
    // being changed.
    Act([&] { Type(*S().medCdEmpresa, QStringLiteral("1")); });
    EXPECT_EQ(S().edtNmEmpresa->Text(), "");
}

TEST_F(CompanyPanel, ThePickListOffersEveryCompany) {
    dialogs.AnswerPickRow(1);
    application->Dispatch([&] { S().btnEmpresa->Click(); });
    // The row count is compared with the table itself, so the test holds whatever number of
    // companies the demo data has.
    EXPECT_EQ(S().qryEmpresa->RecordCount(),
              SqlValue(QStringLiteral("SELECT COUNT(*) FROM EMPRESA")).toInt());
    EXPECT_EQ(dialogs.Texts(zeb::ui::ScriptedDialogs::BoxKind::PickList),
              QStringList{QStringLiteral("Empresa")});
    EXPECT_EQ(S().medCdEmpresa->Text(), "01");
}

} // namespace
