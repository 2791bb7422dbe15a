/*
 * Rows arrive from a query by column name or from a list by position, are converted to the
 * layout's types and wait in memory until encode. Computed cells are filled in afterwards through
 * column and set. The layout is held by reference, so it must outlive the builder.
 */
#include "PacketBuilder.h"

#include "SqlValue.h"
#include "database/Database.h"
#include "dataset/DataPacket.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace zeb::appserver {

PacketBuilder::PacketBuilder(const Layout& layout)
    : layout_(layout) {}

QVariant PacketBuilder::typed(const QVariant& value, const data::FieldDef& field) const {
    if (value.isNull())
        return {};
    switch (field.type) {
    case data::FieldType::String:
        return value.toString();
    case data::FieldType::Float:
        return value.toDouble();
    case data::FieldType::Integer:
        return value.toInt();
    case data::FieldType::DateTime:
        return SqlValue::moment(value);
    }
    return {};
}

int PacketBuilder::addRows(QSqlQuery& query) {
    const QSqlRecord record = query.record();
    std::vector<int> columns;
    columns.reserve(layout_.size());
    // Positions are looked up once, before the loop; -1 marks a field the query lacks.
    for (const data::FieldDef& field : layout_)
        columns.push_back(record.indexOf(field.name));
    int added = 0;
    while (db::Database::next(query)) {
        QVariantList row;
        row.reserve(static_cast<qsizetype>(layout_.size()));
        for (std::size_t i = 0; i < layout_.size(); ++i)
            row.append(columns[i] < 0 ? QVariant() : typed(query.value(columns[i]), layout_[i]));
        rows_.push_back(std::move(row));
        ++added;
    }
    return added;
}

void PacketBuilder::addRow(const QVariantList& values) {
    QVariantList row;
    // With three fields, two values leave the third null, and a fourth value is ignored.
    for (std::size_t i = 0; i < layout_.size(); ++i)
        row.append(i < std::size_t(values.size()) ? typed(values[qsizetype(i)], layout_[i])
                                                  : QVariant());
    rows_.push_back(std::move(row));
}

int PacketBuilder::column(const QString& field) const {
    for (std::size_t i = 0; i < layout_.size(); ++i)
        if (layout_[i].name == field)
            return static_cast<int>(i);
    return -1;
}

void PacketBuilder::set(int row, int column, const QVariant& value) {
    // The right side is evaluated first, so layout_.at throws on the -1 of an unknown field before
    // the row is indexed with it.
    rows_.at(std::size_t(row))[column] = typed(value, layout_.at(std::size_t(column)));
}

QByteArray PacketBuilder::encode() const {
    return data::DataPacket::Encode(layout_, rows_);
}

} // namespace zeb::appserver
