#pragma once

#include "PacketLayouts.h"

#include <QByteArray>
#include <QVariantList>

#include <vector>

class QSqlQuery;

namespace zeb::appserver {

// Collects the rows of one data packet. Rows read from a query take each
// field from the column of the same name (a field without a column is null)
// and bring the value to the field's type.
class PacketBuilder {
public:
    explicit PacketBuilder(const Layout& layout);

    // Reads the query to its end; returns the number of rows added.
    int addRows(QSqlQuery& query);
    void addRow(const QVariantList& values);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<QVariantList>& rows() const { return rows_; }
    // The position of a field of the layout; -1 when it has none of that name.
    int column(const QString& field) const;
    // A value the server computes rather than reads.
    void set(int row, int column, const QVariant& value);

    QByteArray encode() const;

private:
    QVariant typed(const QVariant& value, const data::FieldDef& field) const;

    const Layout& layout_;
    std::vector<QVariantList> rows_;
};

} // namespace zeb::appserver
