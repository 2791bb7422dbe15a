/*
 * Pins down how a DataDesign is built from JSON text and how it refuses text it cannot use. A full
 * design is first read back through its datasets, queries, sources and message lines, then the
 * lookups are tried with unknown names. A parameterised suite feeds one faulty text per case and
 * compares the whole message, which starts with the label handed to the constructor and goes on to
 * the place of the fault. Nothing here opens a dataset or needs a database.
 */
#include "module/DataDesign.h"

#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

// The header ends in a comma, so body must hold at least one member and bring no enclosing braces;
// the closing brace is added here.
QByteArray design(const QByteArray& body) {
    return R"({"design": "zeb.datadesign", "version": 1, )" + body + "}";
}

// All four lists have to be present even when they are empty, as the MissingList case below shows,
// so this is the least a valid body can hold.
const QByteArray kEmptyLists =
    R"("messages": [], "dataSets": [], "queries": [], "dataSources": [])";

TEST(DataDesign, BuildsDataSetsQueriesSourcesAndMessages) {
    const DataDesign built(design(R"("messages": ["OLA|Olá|mundo", "ola|segunda"],
                  "dataSets": [{"name": "cdsA", "fields": [
                      {"name": "CODIGO", "type": "string", "size": 6, "label": "Código"},
                      {"name": "VALOR", "type": "float", "displayFormat": "#,##0.00", "visible": false},
                      {"name": "QUANDO", "type": "datetime", "editMask": "!99/99/9999;1;_"},
                      {"name": "NOTA", "type": "string", "size": 20, "displayWidth": 14}]}],
                  "queries": [{"name": "qryB", "sql": "SELECT A FROM T WHERE B = :P_B",
                      "fields": [{"name": "A", "label": "Á", "size": 4, "type": "float"}]},
                      {"name": "qryC", "sqlOracle": "SELECT 1", "sqlIb": "SELECT 2", "fields": []}],
                  "dataSources": [{"name": "dtsA", "dataSet": "CDSA"}, {"name": "dtsNada"}])"),
                           QStringLiteral("teste"));

    // The keys OLA and ola differ only in case, yet both lines come back untouched and in their
    // order: the design does not merge them.
    EXPECT_EQ(built.MessageLines(), QStringList({"OLA|Olá|mundo", "ola|segunda"}));

    // Declared as cdsA and asked for as cdsa: dataset names are found without regard to letter
    // case.
    const zeb::data::ClientDataSet& a = built.DataSet(QStringLiteral("cdsa"));
    ASSERT_EQ(a.FieldCount(), 4);
    const zeb::data::FieldDef& codigo = a.Fields()[0]->Def();
    EXPECT_EQ(codigo.name, "CODIGO");
    EXPECT_EQ(codigo.size, 6);
    EXPECT_EQ(codigo.displayLabel, "Código");
    // CODIGO says nothing about visibility, so this is the default; VALOR below turns it off
    // explicitly.
    EXPECT_TRUE(codigo.visible);
    const zeb::data::FieldDef& valor = a.Fields()[1]->Def();
    EXPECT_EQ(valor.type, zeb::data::FieldType::Float);
    EXPECT_EQ(valor.displayFormat, "#,##0.00");
    EXPECT_FALSE(valor.visible);
    EXPECT_EQ(a.Fields()[2]->Def().editMask, "!99/99/9999;1;_");
    EXPECT_EQ(a.Fields()[3]->Def().displayWidth, 14);
    // Building a design declares the fields but does not open the dataset.
    EXPECT_FALSE(a.Active());

    // A query takes either one text under sql or a pair under sqlOracle and sqlIb. qryB uses the
    // first way and qryC the second, which is why qryC is asked for its SQL_IB text.
    const TADOIBQuery& b = built.Query(QStringLiteral("qryB"));
    EXPECT_EQ(b.SQL(), "SELECT A FROM T WHERE B = :P_B");
    ASSERT_EQ(b.DeclaredFields().size(), 1u);
    EXPECT_EQ(b.DeclaredFields()[0].displayLabel, "Á");
    EXPECT_EQ(b.DeclaredFields()[0].type, zeb::data::FieldType::Float);
    EXPECT_EQ(built.Query(QStringLiteral("qryC")).SQL_IB(), "SELECT 2");
    // A query is a dataset too, and both lookups must hand out the same object. That is also why
    // DataSets() counts three below: cdsA, qryB and qryC.
    EXPECT_EQ(&built.DataSet(QStringLiteral("qryC")), &built.Query(QStringLiteral("qryC")));

    // The source names its dataset as CDSA and still gets cdsA. A source without a dataSet
    // property is valid and simply points at nothing.
    EXPECT_EQ(built.Source(QStringLiteral("DTSA")).DataSet(), &a);
    EXPECT_EQ(built.Source(QStringLiteral("dtsNada")).DataSet(), nullptr);
    EXPECT_EQ(built.DataSets().size(), 3u);
    EXPECT_EQ(built.Sources().size(), 2u);
    const auto named = built.NamedSources();
    ASSERT_EQ(named.size(), 2u);
    // The keys of this map are the names as the design spells them.
    EXPECT_EQ(named.at(QStringLiteral("dtsA")), &built.Source(QStringLiteral("dtsA")));
}

TEST(DataDesign, UnknownNamesAreClearErrors) {
    const DataDesign built(design(kEmptyLists), QStringLiteral("vazio"));
    // The Find functions answer an unknown name with null, while DataSet, Query and Source below
    // throw, so callers choose between testing and failing.
    EXPECT_EQ(built.FindDataSet(QStringLiteral("cdsX")), nullptr);
    EXPECT_EQ(built.FindSource(QStringLiteral("dtsX")), nullptr);
    // Gives the text of the zeb::Error that the call throws, or an empty string when it returns
    // normally, so a missing error shows up as a failed comparison.
    const auto message = [](const auto& call) {
        try {
            call();
        } catch (const zeb::Error& error) {
            return error.message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { built.DataSet(QStringLiteral("cdsX")); }),
              "vazio: o conjunto de dados cdsX não existe.");
    EXPECT_EQ(message([&] { built.Query(QStringLiteral("qryX")); }),
              "vazio: a consulta qryX não existe.");
    EXPECT_EQ(message([&] { built.Source(QStringLiteral("dtsX")); }),
              "vazio: a fonte de dados dtsX não existe.");
}

// The name becomes part of the test's name, so it must be unique within the suite and made of
// letters, digits and underscores only.
struct BadDesign {
    const char* name;
    QByteArray text;
    QString message;
};

// GoogleTest finds this through argument-dependent lookup and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(const BadDesign& value, std::ostream* out) {
    *out << value.name;
}

class DataDesignRefuses : public testing::TestWithParam<BadDesign> {};

TEST_P(DataDesignRefuses, NamingWhereTheFaultIs) {
    try {
        // The second argument is only a label for the messages here; the design text comes from
        // the first and no file is read.
        DataDesign(GetParam().text, QStringLiteral("tela.data.json"));
        FAIL() << "accepted";
    } catch (const zeb::Error& error) {
        EXPECT_EQ(error.message(), GetParam().message);
    }
}

// Ends inside the open dataSets list, so each case using it must supply the dataset objects and
// the closing bracket itself.
const QByteArray kFieldsOpen = R"("messages": [], "queries": [], "dataSources": [], "dataSets": [)";

// A message is the label, the path to the faulty element with indexes counted from zero, and the
// fault. In MisspeltFieldProperty the second field of the first dataset carries the wrong key,
// which gives dataSets[0].fields[1].lable. StringWithoutSize stops at the fields list and names
// the field in the text instead. DuplicateDataSetName and QueryFieldTwice show that names
// differing only in case count as the same name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataDesignRefuses,
    testing::Values(
        BadDesign{"NotJson", "{",
                  "tela.data.json: JSON inválido na posição 1: unterminated object"},
        BadDesign{"NotAnObject", "[]", "tela.data.json: esperava um objeto"},
        BadDesign{"WrongKind",
                  R"({"design": "zeb.form", "version": 1, "messages": [], "dataSets": [],
                      "queries": [], "dataSources": []})",
                  "tela.data.json: design: esperava \"zeb.datadesign\""},
        BadDesign{"WrongVersion",
                  R"({"design": "zeb.datadesign", "version": 2, "messages": [], "dataSets": [],
                      "queries": [], "dataSources": []})",
                  "tela.data.json: version: só a versão 1 é conhecida"},
        BadDesign{"UnknownTopKey", design(kEmptyLists + R"(, "extra": 1)"),
                  "tela.data.json: extra: propriedade desconhecida"},
        BadDesign{"MissingList", design(R"("messages": [], "dataSets": [], "queries": [])"),
                  "tela.data.json: dataSources: esperava uma lista"},
        BadDesign{"MessageWithoutKey",
                  design(R"("messages": ["sem chave"], "dataSets": [], "queries": [],
                            "dataSources": [])"),
                  "tela.data.json: messages[0]: esperava \"CHAVE|Texto\""},
        BadDesign{"UnknownFieldType",
                  design(kFieldsOpen +
                         R"({"name": "cdsA", "fields": [{"name": "A", "type": "strng"}]}])"),
                  "tela.data.json: dataSets[0].fields[0].type: tipo \"strng\" desconhecido "
                  "(string, float, integer, datetime)"},
        BadDesign{"MisspeltFieldProperty", design(kFieldsOpen + R"({"name": "cdsA", "fields": [
                      {"name": "A", "type": "float"},
                      {"name": "B", "type": "float", "lable": "B"}]}])"),
                  "tela.data.json: dataSets[0].fields[1].lable: propriedade desconhecida"},
        BadDesign{"NegativeSize", design(kFieldsOpen + R"({"name": "cdsA", "fields": [
                      {"name": "A", "type": "string", "size": -2}]}])"),
                  "tela.data.json: dataSets[0].fields[0].size: esperava um inteiro não negativo"},
        BadDesign{"StringWithoutSize",
                  design(kFieldsOpen +
                         R"({"name": "cdsA", "fields": [{"name": "A", "type": "string"}]}])"),
                  "tela.data.json: dataSets[0].fields: O campo de texto A precisa de um tamanho "
                  "maior que zero."},
        BadDesign{"DuplicateDataSetName", design(kFieldsOpen + R"({"name": "cdsA", "fields": []},
                                          {"name": "CDSA", "fields": []}])"),
                  "tela.data.json: dataSets[1].name: o nome CDSA já foi usado"},
        BadDesign{"QueryWithoutSql", design(R"("messages": [], "dataSets": [], "dataSources": [],
                            "queries": [{"name": "qryA", "sqlIb": "SELECT 1", "fields": []}])"),
                  "tela.data.json: queries[0]: sem texto SQL (sql, ou sqlOracle e sqlIb)"},
        BadDesign{"QueryFieldTwice", design(R"("messages": [], "dataSets": [], "dataSources": [],
                            "queries": [{"name": "qryA", "sql": "SELECT A", "fields": [
                                {"name": "A"}, {"name": "a"}]}])"),
                  "tela.data.json: queries[0].fields[1]: o campo a já foi declarado"},
        BadDesign{"SourceOfUnknownDataSet", design(R"("messages": [], "dataSets": [], "queries": [],
                            "dataSources": [{"name": "dtsA", "dataSet": "cdsNenhum"}])"),
                  "tela.data.json: dataSources[0].dataSet: conjunto de dados cdsNenhum "
                  "desconhecido"}),
    [](const testing::TestParamInfo<BadDesign>& info) { return info.param.name; });

TEST(DataDesign, UnreadableFileNamesIt) {
    try {
        // FromFile uses the path itself as the label. Only the start of the message is compared,
        // so whatever follows it may vary.
        DataDesign::FromFile(QStringLiteral("/nao/existe.data.json"));
        FAIL() << "accepted";
    } catch (const zeb::Error& error) {
        EXPECT_TRUE(
            error.message().startsWith("/nao/existe.data.json: não foi possível ler o arquivo"))
            << error.message().toStdString();
    }
}

} // namespace
