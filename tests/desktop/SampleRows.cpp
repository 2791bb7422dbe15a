/*
 * Builds a three-field data set from text rows, posting one record per row, and returns it to the
 * caller positioned on the first record.
 */
#include "SampleRows.h"

namespace zeb::desktop::test {

std::unique_ptr<data::ClientDataSet> Companies(const QStringList& rows) {
    auto dataSet = std::make_unique<data::ClientDataSet>(QStringLiteral("qryEmpresa"));
    dataSet->SetFieldDefs({
        {QStringLiteral("CDEMPRESA"), data::FieldType::String, 2, QStringLiteral("Código")},
        {QStringLiteral("NMEMPRESA"), data::FieldType::String, 40, QStringLiteral("Nome")},
        {QStringLiteral("CDINTERNO"), data::FieldType::String, 10, {}, false},
    });
    dataSet->CreateDataSet();
    for (const QString& row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        dataSet->Append();
        // Parts fill the fields by position, so a row may have at most three; a shorter one leaves
        // the remaining fields unset.
        for (int i = 0; i < parts.size(); ++i)
            dataSet->Fields()[i]->SetAsString(parts[i]);
        dataSet->Post();
    }
    // Appending leaves the cursor on the last row added.
    dataSet->First();
    return dataSet;
}

} // namespace zeb::desktop::test
