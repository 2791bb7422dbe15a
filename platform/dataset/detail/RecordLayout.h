#pragma once

#include "dataset/FieldDef.h"

#include <cstdint>
#include <vector>

namespace zeb::data::detail {

// Where each field's value sits in a packed Record:
//   [uint32 total size][null bitmap][fixed slots][string bytes]
// Floats and date-times take 8 bytes, integers 4, strings a uint32 end offset
// (a string starts where the previous string field ends).
class RecordLayout {
public:
    struct Slot {
        FieldType type;
        int size; // characters, strings only
        std::uint32_t offset;
        int previousString; // index of the string field before this one, or -1
    };

    RecordLayout() = default;
    explicit RecordLayout(const std::vector<FieldDef>& defs);

    int FieldCount() const { return static_cast<int>(slots_.size()); }
    const Slot& At(int index) const { return slots_[index]; }
    std::uint32_t NullOffset() const { return kHeaderSize; }
    std::uint32_t FixedEnd() const { return fixedEnd_; }
    bool SameShape(const RecordLayout& other) const;

    static constexpr std::uint32_t kHeaderSize = 4;

private:
    std::vector<Slot> slots_;
    std::uint32_t fixedEnd_ = kHeaderSize;
};

} // namespace zeb::data::detail
