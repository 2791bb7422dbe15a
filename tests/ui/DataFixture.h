#pragma once

#include "UiFixture.h"

#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"

namespace zeb::ui::test {

// A form over a small header dataset: CDTIPOOPERBEM (string 6),
// NMTIPOOPERBEM (string 40), VRITCAPAOPERA (float, "#,##0.00"),
// DTCAPAOPEBEM (date-time), with rows "000001" and "000002".
class DataTest : public UiTest {
protected:
    DataTest();
    ~DataTest() override;

    data::Field& Field(const char* name) { return cds.FieldByName(QString::fromUtf8(name)); }
    void AddRow(const QString& code, const QString& name, double value);

    data::ClientDataSet cds{QStringLiteral("cdsCapaOperaBem")};
    data::DataSource dts{&cds};
};

} // namespace zeb::ui::test
