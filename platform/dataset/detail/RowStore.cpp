/*
 * Holds the current rows together with a log of the changes made since they were loaded. A row's
 * change is an index into changes_, or -1 when it has no entry; a deleted row lives on only in its
 * log entry. Changes lists the live entries, Merge accepts the current rows as the new base, and
 * CancelUpdates rebuilds the loaded ones. Ordinals record the base order so that deleted rows can
 * find their place again.
 */
#include "dataset/detail/RowStore.h"

#include <algorithm>

namespace zeb::data::detail {

RowStore::RowStore(RecordLayout layout)
    : layout_(std::move(layout)) {}

const Record* RowStore::Original(int index) const {
    const Row& row = rows_[index];
    if (row.change < 0)
        return &row.values;
    const Change& change = changes_[row.change];
    return change.op == ChangeOp::Insert ? nullptr : &change.original;
}

void RowStore::Load(std::vector<Record> rows) {
    Clear();
    rows_.reserve(rows.size());
    for (Record& values : rows)
        rows_.push_back({std::move(values), 0, -1});
    Renumber();
}

void RowStore::Clear() {
    rows_.clear();
    changes_.clear();
    liveChanges_ = 0;
}

void RowStore::AddChange(Row& row, ChangeOp op, Record original) {
    row.change = static_cast<std::int32_t>(changes_.size());
    changes_.push_back({op, true, row.ordinal, std::move(original)});
    ++liveChanges_;
}

// The entry is marked dead rather than erased, since erasing it would shift the indices other rows
// hold.
void RowStore::DropChange(Row& row) {
    if (row.change < 0)
        return;
    Change& change = changes_[row.change];
    change.live = false;
    change.original = Record();
    --liveChanges_;
    row.change = -1;
}

void RowStore::Insert(int index, Record values, bool log) {
    // An unlogged row joins the loaded data just after its predecessor.
    const std::uint32_t ordinal = index > 0 ? rows_[index - 1].ordinal : 0;
    Row row{std::move(values), ordinal, -1};
    if (log)
        AddChange(row, ChangeOp::Insert, Record());
    rows_.insert(rows_.begin() + index, std::move(row));
}

void RowStore::Update(int index, Record values, bool log) {
    Row& row = rows_[index];
    if (values == row.values)
        return;
    // An inserted row needs no further entry: it has no original, and Changes reads its current
    // values from the row.
    if (!log || (row.change >= 0 && changes_[row.change].op == ChangeOp::Insert)) {
        row.values = std::move(values);
        return;
    }
    if (row.change < 0) {
        AddChange(row, ChangeOp::Modify, std::move(row.values));
        row.values = std::move(values);
        return;
    }
    // Edited back to its loaded values: the row no longer differs.
    row.values = std::move(values);
    // A field loaded as 5, changed to 7 and then back to 5 leaves no live change.
    if (row.values == changes_[row.change].original)
        DropChange(row);
}

void RowStore::Remove(int index, bool log) {
    Row& row = rows_[index];
    if (log && row.change < 0) {
        AddChange(row, ChangeOp::Delete, std::move(row.values));
    } else if (log && changes_[row.change].op == ChangeOp::Modify) {
        // The entry already holds the loaded values, so changing its op is enough; the edited
        // values are dropped with the row.
        changes_[row.change].op = ChangeOp::Delete;
    } else {
        // A logged insert that is removed again vanishes from the log, as there is nothing to undo
        // or send.
        DropChange(row);
    }
    rows_.erase(rows_.begin() + index);
}

std::vector<RowStore::ChangeView> RowStore::Changes() const {
    // Maps each log entry to its row's current values; entries of deleted rows stay null. The
    // views point into the store, so they hold only until it changes.
    std::vector<const Record*> current(changes_.size(), nullptr);
    for (const Row& row : rows_) {
        if (row.change >= 0)
            current[row.change] = &row.values;
    }
    std::vector<ChangeView> views;
    views.reserve(liveChanges_);
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        const Change& change = changes_[i];
        if (!change.live)
            continue;
        switch (change.op) {
        case ChangeOp::Insert:
            views.push_back({change.op, nullptr, current[i]});
            break;
        case ChangeOp::Modify:
            views.push_back({change.op, &change.original, current[i]});
            break;
        case ChangeOp::Delete:
            views.push_back({change.op, &change.original, nullptr});
            break;
        }
    }
    return views;
}

void RowStore::Merge() {
    for (Row& row : rows_)
        row.change = -1;
    changes_.clear();
    liveChanges_ = 0;
    Renumber();
}

void RowStore::CancelUpdates() {
    std::vector<Change*> deleted;
    for (Change& change : changes_) {
        if (change.live && change.op == ChangeOp::Delete)
            deleted.push_back(&change);
    }
    // Deletes were logged in the order they happened, but the merge below needs them in row order.
    std::stable_sort(deleted.begin(), deleted.end(),
                     [](const Change* a, const Change* b) { return a->ordinal < b->ordinal; });

    std::vector<Row> restored;
    restored.reserve(rows_.size() + deleted.size());
    auto next = deleted.begin();
    for (Row& row : rows_) {
        if (row.change >= 0) {
            Change& change = changes_[row.change];
            if (change.op == ChangeOp::Insert)
                continue;
            row.values = std::move(change.original);
            row.change = -1;
        }
        // Puts back deleted rows that came before this one. From A0 B1 C2 D3 with C and then B
        // deleted, A is kept, and on reaching D (3) both B (1) and C (2) go in first.
        for (; next != deleted.end() && (*next)->ordinal < row.ordinal; ++next)
            restored.push_back({std::move((*next)->original), (*next)->ordinal, -1});
        restored.push_back(std::move(row));
    }
    for (; next != deleted.end(); ++next)
        restored.push_back({std::move((*next)->original), (*next)->ordinal, -1});
    rows_ = std::move(restored);
    changes_.clear();
    liveChanges_ = 0;
    Renumber();
}

// Called only when the log is empty, because entries keep the ordinals their rows had.
void RowStore::Renumber() {
    std::uint32_t ordinal = 0;
    for (Row& row : rows_)
        row.ordinal = ordinal++;
}

} // namespace zeb::data::detail
