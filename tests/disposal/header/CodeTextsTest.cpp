/*
 * These tests check the two-way translation between the codes stored in a header and the texts
 * shown for them. The set-up loads the headers of company 01 and puts the current one in edit
 * state; each case then writes a field in memory and reads it back as display text, edit text and
 * stored code.
 */
#include "HeaderTest.h"

namespace {

class HeaderCodeTexts : public zeb::test::HeaderTest {
protected:
    void SetUp() override {
        HeaderTest::SetUp();
        ASSERT_EQ(LeaveCompanyPanel(QStringLiteral("01")), QStringList());
        // Editing needs a current record, so an empty result stops the test here.
        ASSERT_FALSE(Headers().IsEmpty());
        Headers().Edit();
    }
};

// Shown as text in browse and edit alike; codes outside the table show nothing.
TEST_F(HeaderCodeTexts, CodesShowAsTheirTexts) {
    const struct {
        const char* field;
        const char* code;
        const char* text;
    } cases[] = {
        {"IDSITCAPAOPER", "1", "Pendente"},
        {"IDSITCAPAOPER", "2", "Processada"},
        {"IDSITCAPAOPER", "4", "Lote Gerado"},
        {"IDSITCAPAOPER", "3", ""},
        {"IDSITCAPAOPER", "", ""},
        {"IDTIPOOPERBEM", "04", "Baixa por venda"},
        {"IDTIPOOPERBEM", "05", "Baixas diversas"},
        {"IDTIPOOPERBEM", "01", ""},
        {"IDTIPOOPERBEM", "4", ""},
        {"IDIDENTCAPAOPER", "04", "Baixa por venda"},
        {"IDIDENTCAPAOPER", "05", "Baixas diversas"},
        {"IDIDENTCAPAOPER", "06", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.field, c.code).toStdString());
        F(c.field).SetAsString(QLatin1String(c.code));
        EXPECT_EQ(F(c.field).DisplayText(), c.text);
        EXPECT_EQ(F(c.field).Text(), c.text);
        // The stored value stays the code itself, also for codes that show nothing, such as "3" or
        // "4" without its leading zero.
        EXPECT_EQ(F(c.field).AsString(), c.code);
    }
}

// A typed text sets its code; one that matches no entry changes nothing.
TEST_F(HeaderCodeTexts, TypedTextsSetTheirCodes) {
    // Matching ignores case and surrounding spaces, so " pendente " gives 1. It needs the whole
    // text: "Baixa" sets nothing, and neither does typing the code "2".
    const struct {
        const char* field;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {"IDSITCAPAOPER", "1", "Processada", "2"},
        {"IDSITCAPAOPER", "1", "Lote Gerado", "4"},
        {"IDSITCAPAOPER", "4", " pendente ", "1"},
        {"IDSITCAPAOPER", "2", "Cancelada", "2"},
        {"IDSITCAPAOPER", "2", "", "2"},
        {"IDSITCAPAOPER", "1", "2", "1"},
        {"IDTIPOOPERBEM", "04", "Baixas diversas", "05"},
        {"IDTIPOOPERBEM", "05", "BAIXA POR VENDA", "04"},
        {"IDTIPOOPERBEM", "05", "Baixa", "05"},
        {"IDIDENTCAPAOPER", "05", "Baixa por venda", "04"},
        {"IDIDENTCAPAOPER", "04", "Venda", "04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(c.field, c.typed).toStdString());
        // The starting code is written first, so that a refused text can be seen to leave it as it
        // was.
        F(c.field).SetAsString(QLatin1String(c.before));
        F(c.field).SetText(QLatin1String(c.typed));
        EXPECT_EQ(F(c.field).AsString(), c.after);
    }
}

} // namespace
