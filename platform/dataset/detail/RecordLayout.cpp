/*
 * Computes slot offsets from the field types alone, walking the definitions once and packing the
 * slots without alignment padding, which is why record values are read and written with memcpy.
 */
#include "dataset/detail/RecordLayout.h"

namespace zeb::data::detail {

namespace {

std::uint32_t SlotSize(FieldType type) {
    switch (type) {
    case FieldType::Float:
    case FieldType::DateTime:
        return 8;
    case FieldType::Integer:
    case FieldType::String:
        return 4;
    }
    return 0;
}

} // namespace

RecordLayout::RecordLayout(const std::vector<FieldDef>& defs) {
    const auto count = static_cast<std::uint32_t>(defs.size());
    // One bit per field, rounded up to whole bytes: 8 fields take 1 byte, 9 take 2. For Integer,
    // String, Float the offsets are 5, 9 and 13, and fixedEnd_ is 21.
    std::uint32_t offset = kHeaderSize + (count + 7) / 8;
    int previousString = -1;
    slots_.reserve(defs.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const FieldDef& def = defs[i];
        slots_.push_back({def.type, def.size, offset, previousString});
        if (def.type == FieldType::String)
            previousString = static_cast<int>(i);
        offset += SlotSize(def.type);
    }
    fixedEnd_ = offset;
}

// Names are ignored, and offsets need no check because they follow from the types.
bool RecordLayout::SameShape(const RecordLayout& other) const {
    if (slots_.size() != other.slots_.size())
        return false;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].type != other.slots_[i].type || slots_[i].size != other.slots_[i].size)
            return false;
    }
    return true;
}

} // namespace zeb::data::detail
