#pragma once

#include "dataset/detail/RecordLayout.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace zeb::data::detail {

// The values of one row in one heap block (see RecordLayout). Equal values
// give equal bytes, so comparing two records is a memcmp.
class Record {
public:
    Record() = default;
    explicit Record(std::unique_ptr<std::uint8_t[]> bytes)
        : bytes_(std::move(bytes)) {}

    bool Empty() const { return !bytes_; }
    const std::uint8_t* Bytes() const { return bytes_.get(); }
    std::uint32_t Size() const { return bytes_ ? Read<std::uint32_t>(0) : 0; }
    Record Clone() const;
    bool operator==(const Record& other) const;

    bool IsNull(int index) const {
        return (bytes_[RecordLayout::kHeaderSize + index / 8] & (1u << (index % 8))) == 0;
    }
    double Float(const RecordLayout& layout, int index) const {
        return Read<double>(layout.At(index).offset);
    }
    std::int32_t Integer(const RecordLayout& layout, int index) const {
        return Read<std::int32_t>(layout.At(index).offset);
    }
    // Seconds since the start of day 0 of the Julian day count (see DateTimeValue).
    std::int64_t DateTime(const RecordLayout& layout, int index) const {
        return Read<std::int64_t>(layout.At(index).offset);
    }
    // UTF-8 bytes.
    std::string_view String(const RecordLayout& layout, int index) const;

private:
    template <typename T> T Read(std::uint32_t offset) const {
        T value;
        std::memcpy(&value, bytes_.get() + offset, sizeof value);
        return value;
    }

    std::unique_ptr<std::uint8_t[]> bytes_;
};

} // namespace zeb::data::detail
