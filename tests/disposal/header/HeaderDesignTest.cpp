/*
 * These tests pin down the fixed definitions behind the header: the fields of its data set, the
 * SQL and parameters of the lookup and check queries, the columns of the pick lists, and the
 * message texts. They read the definitions from the screen and its data module and compare them
 * with tables written out here, without changing a record. A deliberate change to a definition
 * therefore has to be made in the matching table too. The behaviour built on these definitions is
 * tested through the panel and the header entry.
 */
#include "HeaderTest.h"

#include "framework/TADOIBQuery.h"

namespace {

using zeb::data::FieldType;

class HeaderDesign : public zeb::test::HeaderTest {};

// One expected field; its place in the table matters as much as its values, since fields are
// compared by index.
struct FieldRow {
    const char* name;
    FieldType type;
    int size;
    const char* label;
    bool visible;
};

TEST_F(HeaderDesign, HeaderFieldsInOrderWithTypesSizesLabelsAndVisibility) {
    // Date and number fields have size 0, as a length is declared just for strings. Some hidden
    // fields still carry a label, such as IDSITCAPAOPER, so label and visibility are checked
    // separately.
    const FieldRow expected[] = {
        {"CDEMPRESA", FieldType::String, 2, "", false},
        {"IDSIMULOPERABEM", FieldType::String, 1, "", false},
        {"NRSEQCAPAOPEBEM", FieldType::String, 10, "Nr. Operação", true},
        {"DTCAPAOPEBEM", FieldType::DateTime, 0, "Data Operação", true},
        {"CDTIPOOPERBEM", FieldType::String, 6, "", false},
        {"NMTIPOOPERBEM", FieldType::String, 50, "Tipo Operação", true},
        {"IDTIPOOPERBEM", FieldType::String, 2, "Identificador", false},
        {"CDMOTIVOOPER", FieldType::String, 6, "", false},
        {"NMMOTIVOOPER", FieldType::String, 50, "", false},
        {"CDOPERESPOPERA", FieldType::String, 12, "", false},
        {"NMOPERESPOPERA", FieldType::String, 40, "", false},
        {"IDIDENTCAPAOPER", FieldType::String, 2, "Identificador", false},
        {"DTINCCAPAOPER", FieldType::DateTime, 0, "Data/Hora Inclusão", true},
        {"CDOPEINCCAPA", FieldType::String, 12, "", false},
        {"NMOPEINCCAPA", FieldType::String, 40, "Operador Inclusão", true},
        {"DTATUCAPAOPER", FieldType::DateTime, 0, "Data/Hora Atualização", true},
        {"CDOPEATUCAPA", FieldType::String, 12, "", false},
        {"NMOPEATUCAPA", FieldType::String, 40, "Operador Atualização", true},
        {"IDSITCAPAOPER", FieldType::String, 1, "Situação", false},
        {"ITEMEXISTE", FieldType::Float, 0, "", false},
    };
    const auto& fields = Headers().Fields();
    // Stops before the loop when the counts differ; going on could read past the end of the
    // expected table.
    ASSERT_EQ(fields.size(), std::size(expected));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fields[i]->FieldName(), expected[i].name);
        EXPECT_EQ(fields[i]->DataType(), expected[i].type);
        EXPECT_EQ(fields[i]->Size(), expected[i].size);
        EXPECT_EQ(fields[i]->DisplayLabel(), expected[i].label);
        EXPECT_EQ(fields[i]->Visible(), expected[i].visible);
    }
}

TEST_F(HeaderDesign, QueriesKeepTheirTextsAndParameters) {
    // The SQL is compared character by character, so runs of blanks such as those in "CDEMPRESA
    // =" are part of the expected text. Adjacent literals are joined by the compiler with nothing
    // between them, which is why each piece that needs a blank ends in one.
    const struct {
        const char* query;
        const char* sql;
        // Names are listed without the colon and in the order in which they occur in the SQL.
        QStringList parameters;
    } expected[] = {
        {"qryEmpresa", "SELECT CDEMPRESA, NMEMPRESA FROM EMPRESA ORDER BY CDEMPRESA", {}},
        {"qryVd_Empresa",
         "SELECT CDEMPRESA, NMEMPRESA FROM EMPRESA WHERE :P_CDEMPRESA = CDEMPRESA",
         {"P_CDEMPRESA"}},
        {"qryTipoOper",
         "SELECT CDEMPRESA, CDTIPOOPERBEM, NMTIPOOPERBEM, IDTIPOOPERBEM FROM TIPOOPERBEM WHERE "
         "CDEMPRESA = :P_CDEMPRESA AND IDTIPOOPERBEM IN ('04','05') ORDER BY CDTIPOOPERBEM",
         {"P_CDEMPRESA"}},
        {"qryVd_TipoOper",
         "SELECT CDEMPRESA, CDTIPOOPERBEM, NMTIPOOPERBEM, IDTIPOOPERBEM FROM TIPOOPERBEM WHERE "
         "CDEMPRESA = :P_CDEMPRESA AND CDTIPOOPERBEM = :P_CDTIPOOPER AND IDTIPOOPERBEM IN "
         "('04','05')",
         {"P_CDEMPRESA", "P_CDTIPOOPER"}},
        {"qryMotOper",
         "SELECT CDMOTIVOOPER, NMMOTIVOOPER FROM MOTIVOOPER WHERE CDEMPRESA     = :P_CDEMPRESA "
         "AND CDTIPOOPERBEM = :P_CDTIPOOPERBEM ORDER BY CDMOTIVOOPER",
         {"P_CDEMPRESA", "P_CDTIPOOPERBEM"}},
        {"qryVd_MotOper",
         "SELECT CDMOTIVOOPER, NMMOTIVOOPER FROM MOTIVOOPER WHERE CDEMPRESA     = :P_CDEMPRESA "
         "AND CDTIPOOPERBEM = :P_CDTIPOOPERBEM AND CDMOTIVOOPER  = :P_CDMOTIVOOPER",
         {"P_CDEMPRESA", "P_CDTIPOOPERBEM", "P_CDMOTIVOOPER"}},
        {"qryResponsavel",
         "SELECT CDOPERADOR, NMOPERADOR FROM OPERADOR WHERE IDOPERATIVO =  'A' ORDER BY "
         "CDOPERADOR",
         {}},
        {"qryVd_Responsavel",
         "SELECT CDOPERADOR, NMOPERADOR FROM OPERADOR WHERE CDOPERADOR = :P_CDOPERADOR AND "
         "IDOPERATIVO = 'A' ORDER BY CDOPERADOR",
         {"P_CDOPERADOR"}},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.query);
        // The query is found by its name at run time, so renaming it on the screen calls for the
        // same change in this table.
        const TADOIBQuery& query = S().Data().Query(QLatin1String(row.query));
        EXPECT_EQ(query.SQL(), row.sql);
        EXPECT_EQ(query.ParamNames(), row.parameters);
    }
}

// The pick lists show the lookup queries' visible fields as their columns.
TEST_F(HeaderDesign, LookupColumns) {
    const struct {
        const char* query;
        const char* field;
        const char* label;
        // The larger of declared size and display width; 0 means that neither is set, as for
        // NMMOTIVOOPER, which is visible all the same.
        int width;
        bool visible;
    } expected[] = {
        {"qryEmpresa", "CDEMPRESA", "Código", 2, true},
        {"qryEmpresa", "NMEMPRESA", "Nome", 40, true},
        {"qryTipoOper", "CDTIPOOPERBEM", "Código", 8, true},
        {"qryTipoOper", "NMTIPOOPERBEM", "Nome", 40, true},
        {"qryTipoOper", "IDTIPOOPERBEM", "Identificador", 0, false},
        {"qryMotOper", "CDMOTIVOOPER", "Código", 8, true},
        {"qryMotOper", "NMMOTIVOOPER", "Nome", 0, true},
        {"qryResponsavel", "CDOPERADOR", "Código", 16, true},
        {"qryResponsavel", "NMOPERADOR", "Nome", 0, true},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(row.query, row.field).toStdString());
        const auto& declared = S().Data().Query(QLatin1String(row.query)).DeclaredFields();
        // Fields are looked up by name here, so this test says nothing about the order of the
        // columns.
        const auto found = std::find_if(declared.begin(), declared.end(),
                                        [&](const TQueryField& f) { return f.name == row.field; });
        // The iterator is read below, so a field that is not declared has to end the test first.
        ASSERT_NE(found, declared.end());
        EXPECT_EQ(found->displayLabel, row.label);
        // Either value can carry the width. Taking the larger lets one column hold both kinds: a
        // size of 0 with a display width of 8 gives 8, and so does the reverse.
        EXPECT_EQ(std::max(found->size, found->displayWidth), row.width);
        EXPECT_EQ(found->visible, row.visible);
    }
}

TEST_F(HeaderDesign, MessagesOfTheHeader) {
    // Keys on the left, texts on the right. The other header tests compare the errors and code
    // texts they see with the same wording, so a changed text has to be changed there as well. The
    // texts hold accented letters and are read as UTF-8, while the keys are plain ASCII.
    const std::pair<const char*, const char*> expected[] = {
        {"PENDENTE", "Pendente"},
        {"PROCESSADA", "Processada"},
        {"LOTEGERADO", "Lote Gerado"},
        {"BAIXA_VENDA", "Baixa por venda"},
        {"BAIXA_DIV", "Baixas diversas"},
        {"DTOPER_INF", "Data da Operação deve ser informada."},
        {"EMPRESA_INF", "Empresa deve ser informada."},
        {"EMPRESA_N_CAD", "Empresa não cadastrada."},
        {"PERIODO_INF", "Período deve ser informado."},
        {"DT_INI_INF", "Data inicial deve ser informada."},
        {"DT_FIN_INF", "Data final deve ser informada."},
        {"DT_ERRO", "Data inicial não pode ser maior que a data final."},
        {"TIPOOPER_INF", "Tipo operação deve ser informado."},
        {"TIPOOPER_CAD", "Tipo operação não cadastrado."},
        {"MOTIVO_INF", "Motivo operação deve ser informado."},
        {"MOTIVO_CAD", "Motivo operação não cadastrado."},
        {"RESP_INF", "Responsável deve ser informado."},
        {"RESP_CAD", "Responsável não cadastrado."},
    };
    // The key is added to the failure output, since the loop has no trace of its own and the texts
    // alone would not tell which entry is wrong.
    for (const auto& [key, text] : expected)
        EXPECT_EQ(S().msgPadrao.Msg(QLatin1String(key)), QString::fromUtf8(text)) << key;
}

} // namespace
