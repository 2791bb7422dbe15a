/*
 * Copies, compares and reads strings from packed records, relying on the total size stored in the
 * first four bytes of each block.
 */
#include "dataset/detail/Record.h"

namespace zeb::data::detail {

Record Record::Clone() const {
    if (!bytes_)
        return {};
    const std::uint32_t size = Size();
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    std::memcpy(bytes.get(), bytes_.get(), size);
    return Record(std::move(bytes));
}

bool Record::operator==(const Record& other) const {
    const std::uint32_t size = Size();
    return size == other.Size() &&
           (size == 0 || std::memcmp(bytes_.get(), other.bytes_.get(), size) == 0);
}

// The view points into this record's block and lives no longer than it. With two string fields,
// FixedEnd() is 13; for "ab" and "cde" the slots hold 15 and 18, so the second string is bytes 15
// to 18.
std::string_view Record::String(const RecordLayout& layout, int index) const {
    const RecordLayout::Slot& slot = layout.At(index);
    const auto end = Read<std::uint32_t>(slot.offset);
    const std::uint32_t begin = slot.previousString < 0
                                    ? layout.FixedEnd()
                                    : Read<std::uint32_t>(layout.At(slot.previousString).offset);
    return {reinterpret_cast<const char*>(bytes_.get()) + begin, end - begin};
}

} // namespace zeb::data::detail
