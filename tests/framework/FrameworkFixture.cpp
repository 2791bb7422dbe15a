/*
 * Builds the small in-memory dataset of codes and names that the framework tests share.
 */
#include "FrameworkFixture.h"

namespace fwtest {

std::unique_ptr<zeb::data::ClientDataSet> CodesDataSet(const QStringList& codes,
                                                       const QString& name) {
    auto dataSet = std::make_unique<zeb::data::ClientDataSet>(name);
    dataSet->AddFieldDef({.name = "CODIGO", .size = 10, .displayLabel = "Código"});
    dataSet->AddFieldDef({.name = "NOME", .size = 40, .displayLabel = "Nome"});
    dataSet->CreateDataSet();
    for (const QString& code : codes) {
        dataSet->Append();
        dataSet->FieldByName("CODIGO").SetAsString(code);
        // Derived from the code, so "01" becomes "Nome 01", which tests rely on.
        dataSet->FieldByName("NOME").SetAsString("Nome " + code);
        dataSet->Post();
    }
    dataSet->MergeChangeLog();
    // Appending leaves the cursor on the last row.
    dataSet->First();
    return dataSet;
}

} // namespace fwtest
