/*
 * Builds the dataset the data-aware tests share, with two rows and the cursor on the first, and
 * takes the form down before the dataset.
 */
#include "DataFixture.h"

namespace zeb::ui::test {

DataTest::DataTest() {
    using data::FieldType;
    cds.AddFieldDef({"CDTIPOOPERBEM", FieldType::String, 6});
    cds.AddFieldDef({"NMTIPOOPERBEM", FieldType::String, 40});
    data::FieldDef value{"VRITCAPAOPERA", FieldType::Float};
    value.displayFormat = QStringLiteral("#,##0.00");
    cds.AddFieldDef(value);
    cds.AddFieldDef({"DTCAPAOPEBEM", FieldType::DateTime});
    cds.CreateDataSet();
    AddRow("000001", "Venda", 1234.5);
    AddRow("000002", "Doação", 10);
    // Appending left the cursor on the second row, hence the First that follows.
    cds.MergeChangeLog();
    cds.First();
}

DataTest::~DataTest() {
    // The form goes first: its controls' handlers may read the dataset.
    form.Release();
    app.ProcessReleases();
}

// Leaves the cursor on the new row and its date null.
void DataTest::AddRow(const QString& code, const QString& name, double value) {
    cds.Append();
    Field("CDTIPOOPERBEM").SetAsString(code);
    Field("NMTIPOOPERBEM").SetAsString(name);
    Field("VRITCAPAOPERA").SetAsFloat(value);
    cds.Post();
}

} // namespace zeb::ui::test
