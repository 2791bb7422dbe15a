#pragma once

#include "dataset/Delta.h"
#include "dataset/detail/Record.h"
#include "dataset/detail/RecordLayout.h"

#include <cstdint>
#include <vector>

namespace zeb::data::detail {

// The posted rows of a dataset in order, and its change log: for each row
// changed since the last load or merge, how it changed and its values as
// loaded. Unchanged rows keep no second copy.
class RowStore {
public:
    struct ChangeView {
        ChangeOp op;
        const Record* oldValues; // modify, delete
        const Record* newValues; // insert, modify
    };

    explicit RowStore(RecordLayout layout);

    const RecordLayout& Layout() const { return layout_; }
    int Count() const { return static_cast<int>(rows_.size()); }
    const Record& At(int index) const { return rows_[index].values; }
    // The row's values as loaded or merged; nullptr for a row inserted since.
    const Record* Original(int index) const;

    // Replaces every row; the change log is emptied.
    void Load(std::vector<Record> rows);
    void Clear();
    void Insert(int index, Record values, bool log);
    void Update(int index, Record values, bool log);
    void Remove(int index, bool log);

    int ChangeCount() const { return liveChanges_; }
    // Live changes in the order the rows were first changed.
    std::vector<ChangeView> Changes() const;
    void Merge();
    // Back to the rows as loaded or merged; deleted rows return to their places.
    void CancelUpdates();

private:
    struct Row {
        Record values;
        std::uint32_t ordinal; // place among the loaded rows, to put deleted rows back
        std::int32_t change;   // index into changes_, or -1
    };
    struct Change {
        ChangeOp op;
        bool live;
        std::uint32_t ordinal;
        Record original; // modify, delete
    };

    void AddChange(Row& row, ChangeOp op, Record original);
    void DropChange(Row& row);
    void Renumber();

    RecordLayout layout_;
    std::vector<Row> rows_;
    std::vector<Change> changes_;
    int liveChanges_ = 0;
};

} // namespace zeb::data::detail
