/*
 * Gathers one row in two buffers, the fixed part of a record and a pool of string bytes, and Build
 * joins them into one block. The setters may run in any order; a string only records its span in
 * the pool, since its final offset depends on the strings before it. Build leaves the builder
 * unchanged, so Clear or Load must come before the next row.
 */
#include "dataset/detail/RecordBuilder.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zeb::data::detail {

RecordBuilder::RecordBuilder(const RecordLayout& layout)
    : layout_(&layout)
    , fixed_(layout.FixedEnd() - RecordLayout::kHeaderSize)
    , spanBegin_(layout.FieldCount())
    , spanLength_(layout.FieldCount()) {}

void RecordBuilder::Clear() {
    // Zeroes the slots along with the bitmap, because records are compared byte by byte and a
    // stale value under a null would make equal rows differ.
    std::fill(fixed_.begin(), fixed_.end(), 0);
    strings_.clear();
    std::fill(spanLength_.begin(), spanLength_.end(), 0);
}

// The record must be non-empty and packed with this builder's layout. Its string area is taken
// over whole, so each span is simply the string's distance from FixedEnd().
void RecordBuilder::Load(const Record& record) {
    const std::uint8_t* bytes = record.Bytes();
    std::copy_n(bytes + RecordLayout::kHeaderSize, fixed_.size(), fixed_.begin());
    const std::uint32_t stringsBegin = layout_->FixedEnd();
    strings_.assign(reinterpret_cast<const char*>(bytes) + stringsBegin,
                    record.Size() - stringsBegin);
    for (int i = 0; i < layout_->FieldCount(); ++i) {
        if (layout_->At(i).type != FieldType::String) {
            spanLength_[i] = 0;
            continue;
        }
        const std::string_view value = record.String(*layout_, i);
        spanBegin_[i] = static_cast<std::uint32_t>(
            value.data() - reinterpret_cast<const char*>(bytes) - stringsBegin);
        spanLength_[i] = static_cast<std::uint32_t>(value.size());
    }
}

void RecordBuilder::MarkPresent(int index) {
    fixed_[index / 8] |= static_cast<std::uint8_t>(1u << (index % 8));
}

// fixed_ starts after the size header, hence the subtraction from the layout's offset. T must be
// exactly as wide as the slot.
template <typename T> void RecordBuilder::Write(int index, T value) {
    MarkPresent(index);
    std::memcpy(fixed_.data() + layout_->At(index).offset - RecordLayout::kHeaderSize, &value,
                sizeof value);
}

void RecordBuilder::SetNull(int index) {
    fixed_[index / 8] &= static_cast<std::uint8_t>(~(1u << (index % 8)));
    const RecordLayout::Slot& slot = layout_->At(index);
    const std::size_t size =
        slot.type == FieldType::Float || slot.type == FieldType::DateTime ? 8 : 4;
    std::memset(fixed_.data() + slot.offset - RecordLayout::kHeaderSize, 0, size);
    spanLength_[index] = 0;
}

void RecordBuilder::SetFloat(int index, double value) {
    Write(index, value);
}

void RecordBuilder::SetInteger(int index, std::int32_t value) {
    Write(index, value);
}

void RecordBuilder::SetDateTime(int index, std::int64_t value) {
    Write(index, value);
}

void RecordBuilder::SetString(int index, std::string_view utf8) {
    // Setting a field again leaves its former bytes unused in the pool; Build copies only the
    // current spans.
    const auto begin = static_cast<std::uint32_t>(strings_.size());
    strings_.append(utf8);
    SetStringSpan(index, begin, static_cast<std::uint32_t>(utf8.size()));
}

void RecordBuilder::SetStringSpan(int index, std::uint32_t begin, std::uint32_t length) {
    MarkPresent(index);
    spanBegin_[index] = begin;
    spanLength_[index] = length;
}

Record RecordBuilder::Build() const {
    std::uint32_t total = layout_->FixedEnd();
    for (int i = 0; i < layout_->FieldCount(); ++i)
        total += spanLength_[i];
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(total);
    std::memcpy(bytes.get(), &total, sizeof total);
    std::copy(fixed_.begin(), fixed_.end(), bytes.get() + RecordLayout::kHeaderSize);
    std::uint32_t end = layout_->FixedEnd();
    for (int i = 0; i < layout_->FieldCount(); ++i) {
        const RecordLayout::Slot& slot = layout_->At(i);
        if (slot.type != FieldType::String)
            continue;
        std::memcpy(bytes.get() + end, strings_.data() + spanBegin_[i], spanLength_[i]);
        end += spanLength_[i];
        // Written for null strings too, because the next string starts at this offset. For "ab",
        // null and "c" with FixedEnd() 17, the ends are 19, 19 and 20.
        std::memcpy(bytes.get() + slot.offset, &end, sizeof end);
    }
    return Record(std::move(bytes));
}

} // namespace zeb::data::detail
