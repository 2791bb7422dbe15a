#pragma once

#include "dataset/detail/Record.h"
#include "dataset/detail/RecordLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeb::data::detail {

// Collects the values of one row in any order and packs them into a Record.
class RecordBuilder {
public:
    explicit RecordBuilder(const RecordLayout& layout);

    const RecordLayout& Layout() const { return *layout_; }
    // Every value null.
    void Clear();
    void Load(const Record& record);

    void SetNull(int index);
    void SetFloat(int index, double value);
    void SetInteger(int index, std::int32_t value);
    void SetDateTime(int index, std::int64_t value);
    void SetString(int index, std::string_view utf8);
    // For decoders that unescape straight into the builder: append the bytes
    // to StringBytes(), then mark them as field index's value.
    std::string& StringBytes() { return strings_; }
    void SetStringSpan(int index, std::uint32_t begin, std::uint32_t length);

    Record Build() const;

private:
    void MarkPresent(int index);
    template <typename T> void Write(int index, T value);

    const RecordLayout* layout_;
    std::vector<std::uint8_t> fixed_; // bytes from the null bitmap to FixedEnd()
    std::string strings_;
    // Per field: where its string bytes sit in strings_ (strings only).
    std::vector<std::uint32_t> spanBegin_;
    std::vector<std::uint32_t> spanLength_;
};

} // namespace zeb::data::detail
