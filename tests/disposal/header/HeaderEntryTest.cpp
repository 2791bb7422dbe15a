/*
 * These tests cover filling in an operation's header: its type, reason and responsible operator,
 * whether typed or picked from a list. The set-up loads company 01; a test then either starts a
 * new header or goes to pending operation 3. Leaving a code edit pads the code, looks it up and
 * fills the name, while changing a code blanks what depended on it. The reason depends on the
 * type, so the type comes first wherever both are set. Nothing is checked or emptied while a
 * header is just being browsed.
 */
#include "HeaderTest.h"

#include "core/Clock.h"
#include "database/Database.h"
#include "database/DatabaseUrl.h"
#include "framework/DBGeral.h"
#include "framework/TBtnPesquisa.h"
#include "framework/TDBDateEditPlus.h"
#include "ui/DBEdit.h"
#include "ui/MaskedEdit.h"

namespace {

using zeb::data::DataSetState;
using zeb::ui::ScriptedDialogs;

class HeaderEntry : public zeb::test::HeaderTest {
protected:
    void SetUp() override {
        HeaderTest::SetUp();
        ASSERT_EQ(LeaveCompanyPanel(QStringLiteral("01")), QStringList());
    }

    // A new header, the focus on its date.
    void Insert() { ASSERT_EQ(StartNewHeader(), QStringList()); }

    // The pending operation 3 of the demo, without items, made current on
    // the form page.
    void OnPendingOperation() {
        ASSERT_EQ(ShowFormPage(), QStringList());
        // Locate moves to the record and reports whether it was found; the assertion keeps a test
        // from carrying on with some other header.
        ASSERT_TRUE(Headers().Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {QStringLiteral("3")}));
        ASSERT_EQ(F("IDSITCAPAOPER").AsString(), "1");
    }

    // Uses the application's clock and not the system's, in the day/month/year form in which dates
    // are typed.
    static QString Today() { return zeb::Clock::Today().toString(QStringLiteral("dd/MM/yyyy")); }
};

TEST_F(HeaderEntry, TypeCheck) {
    // A valid type that exists just in company 02. Code 99 is then refused below because of the
    // company and not because the code is missing from the table.
    Sql(QStringLiteral("INSERT INTO TIPOOPERBEM (CDEMPRESA, CDTIPOOPERBEM, NMTIPOOPERBEM, "
                       "IDTIPOOPERBEM) VALUES ('02', '000099', 'Só da outra empresa', '04')"));
    // Codes are padded to six digits before the lookup: "1" becomes "000001". A refused code stays
    // in its padded form with the name and identifier empty, so the user can correct it.
    const struct {
        const char* code;
        bool required;
        const char* error;
        const char* adjusted;
        const char* name;
        const char* identifier;
    } cases[] = {
        {"", false, nullptr, "", "", ""},
        {"", true, "Tipo operação deve ser informado.", "", "", ""},
        {"1", false, nullptr, "000001", "Venda de bens do imobilizado", "04"},
        {"000002", true, nullptr, "000002", "Baixa por sinistro", "05"},
        {"3", true, nullptr, "000003", "Baixa por obsolescência", "05"},
        // Neither a sale nor another disposal: never offered here.
        {"4", false, "Tipo operação não cadastrado.", "000004", "", ""},
        {"99", true, "Tipo operação não cadastrado.", "000099", "", ""},
        {"12", false, "Tipo operação não cadastrado.", "000012", "", ""},
    };
    Insert();
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("\"%1\" required %2").arg(c.code).arg(c.required).toStdString());
        const QStringList errors = Act([&] {
            // Emptying the code first removes what the previous case left, so a name found
            // afterwards comes from this case's check.
            F("CDTIPOOPERBEM").Clear();
            // The check is called directly, so the focus is put on the date by hand; it stays
            // there on success and moves to the type on failure.
            S().depDtOper->SetFocus();
            F("CDTIPOOPERBEM").SetAsString(QLatin1String(c.code));
            S().VdTipoOperacao(c.required);
        });
        EXPECT_EQ(errors, c.error ? QStringList{QString::fromUtf8(c.error)} : QStringList());
        EXPECT_EQ(Focused(), c.error ? "dbeCdTipoOper" : "depDtOper");
        EXPECT_EQ(F("CDTIPOOPERBEM").AsString(), c.adjusted);
        EXPECT_EQ(F("NMTIPOOPERBEM").AsString(), QString::fromUtf8(c.name));
        EXPECT_EQ(F("IDTIPOOPERBEM").AsString(), c.identifier);
    }
}

TEST_F(HeaderEntry, ReasonCheckNeedsAValidType) {
    // A reason that is given makes the type compulsory, even when the reason itself is optional:
    // an empty type with reason "1" and required false still reports the missing type. An empty,
    // optional reason passes.
    const struct {
        const char* type;
        const char* reason;
        bool required;
        const char* error;
        const char* name;
    } cases[] = {
        {"000001", "", false, nullptr, ""},
        {"000001", "", true, "Motivo operação deve ser informado.", ""},
        {"000001", "1", false, nullptr, "Venda a terceiros"},
        {"000002", "000003", true, nullptr, "Acidente"},
        // "Acidente" belongs to another type of the same company.
        {"000001", "3", false, "Motivo operação não cadastrado.", ""},
        {"", "1", false, "Tipo operação deve ser informado.", ""},
        {"000004", "1", true, "Tipo operação não cadastrado.", ""},
    };
    Insert();
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.type, c.reason).toStdString());
        const QStringList errors = Act([&] {
            F("CDMOTIVOOPER").Clear();
            S().depDtOper->SetFocus();
            // The type has to be set before the reason, because a change of type empties the
            // reason and would wipe out the value just written.
            F("CDTIPOOPERBEM").SetAsString(QLatin1String(c.type));
            F("CDMOTIVOOPER").SetAsString(QLatin1String(c.reason));
            S().VdMotivoOperacao(c.required);
        });
        EXPECT_EQ(errors, c.error ? QStringList{QString::fromUtf8(c.error)} : QStringList());
        // Also when the type is what failed.
        EXPECT_EQ(Focused(), c.error ? "dbeCdMotivoOper" : "depDtOper");
        EXPECT_EQ(F("NMMOTIVOOPER").AsString(), QString::fromUtf8(c.name));
    }
}

// Operator codes are padded to twelve digits, so "1" is looked up as "000000000001". An inactive
// operator gets the same message as an unknown one.
TEST_F(HeaderEntry, ResponsibleCheckWantsAnActiveOperator) {
    const struct {
        const char* code;
        bool required;
        const char* error;
        const char* adjusted;
        const char* name;
    } cases[] = {
        {"", false, nullptr, "", ""},
        {"", true, "Responsável deve ser informado.", "", ""},
        {"1", false, nullptr, "000000000001", "Administrador do Sistema"},
        {"000000000005", true, nullptr, "000000000005", "Ana Paula Costa"},
        // Carlos Eduardo Pereira is registered but inactive.
        {"4", false, "Responsável não cadastrado.", "000000000004", ""},
        {"77", true, "Responsável não cadastrado.", "000000000077", ""},
    };
    Insert();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QStringList errors = Act([&] {
            F("CDOPERESPOPERA").Clear();
            S().depDtOper->SetFocus();
            F("CDOPERESPOPERA").SetAsString(QLatin1String(c.code));
            // The name is cleared after the code is set, so an old name can't pass for a result of
            // the check; in the refused cases it has to stay empty.
            F("NMOPERESPOPERA").Clear();
            S().VdResponsavel(c.required);
        });
        EXPECT_EQ(errors, c.error ? QStringList{QString::fromUtf8(c.error)} : QStringList());
        EXPECT_EQ(Focused(), c.error ? "dbeCdResp" : "depDtOper");
        EXPECT_EQ(F("CDOPERESPOPERA").AsString(), c.adjusted);
        EXPECT_EQ(F("NMOPERESPOPERA").AsString(), QString::fromUtf8(c.name));
    }
}

// Goes through the edits the way a user would, with short codes, and reads the controls and not
// the fields, so the binding between the two is covered as well.
TEST_F(HeaderEntry, TypingTheHeaderFillsTheNames) {
    Insert();
    EXPECT_EQ(FillHeader(Today(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")),
              QStringList());
    EXPECT_EQ(S().dbeCdTipoOper->Text(), "000001");
    EXPECT_EQ(S().dbeNmTipoOper->Text(), "Venda de bens do imobilizado");
    // The field holds the code 04; the control shows its text.
    EXPECT_EQ(S().dbeIdTipoOperBem->Text(), "Baixa por venda");
    EXPECT_EQ(S().dbeCdMotivoOper->Text(), "000002");
    EXPECT_EQ(S().dbeNmMotivoOper->Text(), "Venda a funcionário");
    EXPECT_EQ(S().dbeCdResp->Text(), "000000000005");
    EXPECT_EQ(S().dbeNmResp->Text(), "Ana Paula Costa");
    // Filling in the names does not save the header.
    EXPECT_EQ(Headers().State(), DataSetState::Insert);
}

// Letters never reach the code edits; Tab and Enter still move on.
TEST_F(HeaderEntry, LettersAreDiscardedInTheCodeEdits) {
    Insert();
    Act([&] {
        Type(*S().dbeCdTipoOper, QStringLiteral("x1y"));
        // Typing here takes the focus from the type edit, which pads the 1 left there to 000001.
        // The Tab at the end is let through, so this edit is left and padded in the same way.
        Type(*S().dbeCdMotivoOper, QStringLiteral("a1\t"));
    });
    EXPECT_EQ(F("CDTIPOOPERBEM").AsString(), "000001");
    EXPECT_EQ(F("CDMOTIVOOPER").AsString(), "000001");
    EXPECT_EQ(Focused(), "dbeCdResp");
}

// One message appears, the one about the type, yet the focus returns to the reason, as that is the
// edit being left.
TEST_F(HeaderEntry, LeavingTheReasonWithoutTypeEndsOnTheReason) {
    Insert();
    EXPECT_EQ(Act([&] {
                  Type(*S().dbeCdMotivoOper, QStringLiteral("1"));
                  S().dbeCdResp->SetFocus();
              }),
              QStringList{"Tipo operação deve ser informado."});
    EXPECT_EQ(Focused(), "dbeCdMotivoOper");
}

TEST_F(HeaderEntry, ChangingTheTypeEmptiesTheReason) {
    Insert();
    ASSERT_EQ(FillHeader(Today(), "1", "1", "1"), QStringList());
    // The focus is still in the type edit, so the new code has not been looked up and the names
    // can be seen empty.
    Act([&] { Type(*S().dbeCdTipoOper, QStringLiteral("2")); });
    for (const char* field : {"NMTIPOOPERBEM", "IDTIPOOPERBEM", "CDMOTIVOOPER", "NMMOTIVOOPER"})
        EXPECT_TRUE(F(field).IsNull()) << field;
    // The responsible operator does not depend on the type and keeps its name.
    EXPECT_EQ(F("NMOPERESPOPERA").AsString(), "Administrador do Sistema");
}

TEST_F(HeaderEntry, TypingAReasonOrResponsibleBlanksItsName) {
    Insert();
    ASSERT_EQ(FillHeader(Today(), "1", "1", "1"), QStringList());
    // The reason's name goes blank while the code is being typed; moving on to the responsible
    // operator in the next step already triggers its check.
    Act([&] { Type(*S().dbeCdMotivoOper, QStringLiteral("2")); });
    EXPECT_EQ(S().dbeNmMotivoOper->Text(), "");
    Act([&] { Type(*S().dbeCdResp, QStringLiteral("5")); });
    EXPECT_EQ(S().dbeNmResp->Text(), "");
    // Leaving fills them again.
    EXPECT_EQ(Act([&] { S().depDtOper->SetFocus(); }), QStringList());
    EXPECT_EQ(S().dbeNmMotivoOper->Text(), "Venda a funcionário");
    EXPECT_EQ(S().dbeNmResp->Text(), "Ana Paula Costa");
}

// Moving between headers changes the codes shown, which empties nothing.
TEST_F(HeaderEntry, BrowsingClearsAndChecksNothing) {
    OnPendingOperation();
    const QString reason = F("NMMOTIVOOPER").AsString();
    // Moving to the first header and back changes the code fields without any typing, which must
    // not count as a change of type or reason.
    Headers().First();
    OnPendingOperation();
    EXPECT_EQ(F("NMMOTIVOOPER").AsString(), reason);
    EXPECT_FALSE(reason.isEmpty());
    // Passes through each code edit without typing; the data set staying in browse state shows
    // that leaving them wrote nothing to the header.
    EXPECT_EQ(Act([&] {
                  S().dbeCdTipoOper->SetFocus();
                  S().dbeCdMotivoOper->SetFocus();
                  S().dbeCdResp->SetFocus();
                  S().depDtOper->SetFocus();
              }),
              QStringList());
    EXPECT_EQ(Headers().State(), DataSetState::Browse);
    EXPECT_FALSE(S().qryVd_TipoOper->Active());
}

TEST_F(HeaderEntry, TypeLookupEditsTheHeaderAndEmptiesTheReason) {
    OnPendingOperation();
    // The starting values matter: the type must differ from the one picked, and the reason must be
    // filled, or its being emptied would prove nothing.
    ASSERT_EQ(F("CDTIPOOPERBEM").AsString(), "000003");
    ASSERT_FALSE(F("CDMOTIVOOPER").IsNull());
    dialogs.AnswerPick(QStringLiteral("CDTIPOOPERBEM"), {QStringLiteral("000002")});
    application->Dispatch([&] { S().btnTipoOper->Click(); });
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::BoxKind::PickList), QStringList{"Tipo Operação"});
    EXPECT_EQ(Errors(), QStringList());
    // Only the company's sales and other disposals are offered.
    EXPECT_EQ(S().qryTipoOper->RecordCount(), 3);
    // No one has put the header in edit state before; picking an entry does so itself.
    EXPECT_EQ(Headers().State(), DataSetState::Edit);
    EXPECT_EQ(F("CDTIPOOPERBEM").AsString(), "000002");
    EXPECT_EQ(F("NMTIPOOPERBEM").AsString(), "Baixa por sinistro");
    EXPECT_EQ(F("IDTIPOOPERBEM").AsString(), "05");
    EXPECT_TRUE(F("CDMOTIVOOPER").IsNull());
    EXPECT_TRUE(F("NMMOTIVOOPER").IsNull());
}

// The two picks run in one go, so the second list has to use the type just picked, 000002, and not
// the 000003 that the header was loaded with. Reason 000003 is one that belongs to type 000002.
TEST_F(HeaderEntry, ReasonLookupOffersTheReasonsOfTheType) {
    OnPendingOperation();
    // Each answer is tied to the key field of its list, so the two lists opened one after the
    // other get their own answers.
    dialogs.AnswerPick(QStringLiteral("CDTIPOOPERBEM"), {QStringLiteral("000002")});
    dialogs.AnswerPick(QStringLiteral("CDMOTIVOOPER"), {QStringLiteral("000003")});
    application->Dispatch([&] {
        S().btnTipoOper->Click();
        S().BtnMotivoOper->Click();
    });
    EXPECT_EQ(Errors(), QStringList());
    EXPECT_EQ(S().qryMotOper->RecordCount(),
              SqlValue("SELECT COUNT(*) FROM MOTIVOOPER WHERE CDEMPRESA = '01' AND "
                       "CDTIPOOPERBEM = '000002'")
                  .toInt());
    EXPECT_EQ(F("CDMOTIVOOPER").AsString(), "000003");
    EXPECT_EQ(F("NMMOTIVOOPER").AsString(), "Acidente");
    EXPECT_EQ(S().dbeNmMotivoOper->Text(), "Acidente");
}

TEST_F(HeaderEntry, ResponsibleLookupOffersActiveOperators) {
    Insert();
    dialogs.AnswerPick(QStringLiteral("CDOPERADOR"), {QStringLiteral("000000000005")});
    application->Dispatch([&] { S().BtnResp->Click(); });
    EXPECT_EQ(Errors(), QStringList());
    EXPECT_EQ(S().qryResponsavel->RecordCount(),
              SqlValue("SELECT COUNT(*) FROM OPERADOR WHERE IDOPERATIVO = 'A'").toInt());
    // A new header stays in insert state after a pick, whereas one being browsed changes to edit.
    EXPECT_EQ(Headers().State(), DataSetState::Insert);
    EXPECT_EQ(F("CDOPERESPOPERA").AsString(), "000000000005");
    EXPECT_EQ(F("NMOPERESPOPERA").AsString(), "Ana Paula Costa");
}

// A database that cannot be read: the error passes on with the focus reset.
TEST_F(HeaderEntry, ADatabaseErrorLeavesTheFocusOnTheCode) {
    Insert();
    ASSERT_EQ(FillHeader(Today(), "1", "1", "1"), QStringList());
    // Replaces the database that the application works with from here on, which lets a test switch
    // between the working one and one that can't be opened.
    const auto use = [](const QString& url) {
        DBGeral::Use(std::make_shared<zeb::db::Database>(zeb::db::DatabaseUrl::parse(url)));
    };
    const std::pair<std::function<void()>, const char*> checks[] = {
        {[] { S().VdTipoOperacao(true); }, "dbeCdTipoOper"},
        {[] { S().VdMotivoOperacao(true); }, "dbeCdMotivoOper"},
        {[] { S().VdResponsavel(true); }, "dbeCdResp"},
    };
    for (const auto& [check, control] : checks) {
        SCOPED_TRACE(control);
        const QStringList errors = Act([&] {
            // The working database comes back first, as the previous round left the broken one in
            // place and moving the focus may itself run a check that reads from it.
            use(Server().DatabaseUrl());
            S().depDtOper->SetFocus();
            // SQLite does not create missing directories, so opening this file fails and the check
            // meets an error instead of an empty result.
            use(QStringLiteral("sqlite:/nonexistent/zeb/empresa.db"));
            check();
        });
        // Just the number of messages is compared, since the wording comes from the database
        // layer.
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(Focused(), control);
    }
}

TEST_F(HeaderEntry, EnteringTheHeaderPanelMakesTheHeaderCurrent) {
    OnPendingOperation();
    // Points the shared data source at the items, as if the user had been working in the grid, so
    // that entering the header has something to switch back.
    S().dtsPadrao.SetDataSet(S().cdsItCapaOperaBem);
    Act([&] { S().depDtOper->SetFocus(); });
    EXPECT_EQ(S().dtsPadrao.DataSet(), &Headers());
}

} // namespace
