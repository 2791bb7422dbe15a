#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zeb::data {
class ClientDataSet;
class Field;
} // namespace zeb::data

namespace zeb::desktop {

// The rows of a dataset as display texts, read from a private copy so that
// the dataset itself neither moves nor runs its scroll events while a pick
// list is built.
class DataSetSnapshot {
public:
    struct Column {
        QString fieldName;
        QString title;
        // In characters: the field's display width, else its size (capped).
        int widthChars = 0;
        bool numeric = false;
    };

    // The visible fields as columns, but those named in hiddenColumns; the
    // fields named in valueFields are read too (the hidden key field of a
    // multi-select list), without being columns.
    static DataSetSnapshot Take(const data::ClientDataSet& dataSet,
                                const QStringList& valueFields = {},
                                const QStringList& hiddenColumns = {});

    const std::vector<Column>& Columns() const { return columns_; }
    int RowCount() const { return int(rows_.size()); }
    // The display text of a column.
    const QString& Text(int row, int column) const { return rows_[row][column]; }
    // The plain text of a column or of an extra field, by name (case ignored).
    QString Value(int row, const QString& fieldName) const;

private:
    void Fill(data::ClientDataSet& copy, const std::vector<data::Field*>& shown,
              const std::vector<data::Field*>& valued);
    int ValueIndex(const QString& fieldName) const;

    std::vector<Column> columns_;
    QStringList valueFields_;
    std::vector<QStringList> rows_;   // display texts of the columns
    std::vector<QStringList> values_; // plain texts of valueFields_
};

} // namespace zeb::desktop
