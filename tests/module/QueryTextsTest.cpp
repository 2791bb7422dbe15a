/*
 * Runs the SQL of both screens' design files against the test database and compares the leading
 * result columns with the fields declared for each query. The suite is instantiated once per
 * design file, and no screen is opened.
 */
#include "module/support/ModuleTest.h"

#include "module/DataDesign.h"

#include <QStringList>

namespace {

class QueryTexts : public zeb::test::ModuleTest, public testing::WithParamInterface<const char*> {};

// Every query of the screens' data files runs on the company database as it
// is written, and its result holds the fields the design declares, first and
// in their order.
TEST_P(QueryTexts, RunAndHoldTheirDeclaredFields) {
    const DataDesign design = DataDesign::FromFile(QString::fromLatin1(GetParam()));
    int queries = 0;
    for (zeb::data::ClientDataSet* dataSet : design.DataSets()) {
        // DataSets() holds plain datasets and queries alike; only the queries have SQL to run.
        auto* query = dynamic_cast<TADOIBQuery*>(dataSet);
        if (!query)
            continue;
        ++queries;
        SCOPED_TRACE(query->Name().toStdString());
        // Each parameter gets a plain text, 01 where the name contains EMPRESA and T otherwise.
        // The rows returned are not looked at.
        for (const QString& name : query->ParamNames())
            query->ParamByName(name).SetAsString(name.contains(QLatin1String("EMPRESA"))
                                                     ? QStringLiteral("01")
                                                     : QStringLiteral("T"));
        // A failing query is recorded and the loop goes on, so one run reports all the broken
        // ones.
        try {
            query->Open();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        QStringList declared;
        for (const TQueryField& field : query->DeclaredFields())
            declared << field.name;
        QStringList leading;
        // Only as many columns as are declared get compared; further columns after them are
        // allowed.
        for (int i = 0; i < int(declared.size()); ++i)
            leading << query->Fields()[std::size_t(i)]->FieldName();
        EXPECT_EQ(leading, declared);
        query->Close();
    }
    // Without this a design that lost its queries would pass with nothing checked.
    EXPECT_GT(queries, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, QueryTexts,
                         testing::Values(":/disposal/TfrmBaixaBem.data.json",
                                         ":/autoload/TfrmCadAuto.data.json"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("Disposal")
                                                    : std::string("Loading");
                         });

} // namespace
