/*
 * Tests rows against a set of key values. The constructor packs the keys into a record of their
 * own, in key order, and prepares each string key as UTF-8 and as QString, so that Matches does no
 * conversion for keys. Matches then compares field by field and stops at the first difference.
 */
#include "dataset/detail/RowMatcher.h"

#include "dataset/detail/FieldValues.h"
#include "dataset/detail/RecordBuilder.h"

#include <limits>

namespace zeb::data::detail {

namespace {

// Lifts the length limit of string fields so that a key longer than its field can still be packed.
// Slot offsets don't depend on the size.
std::vector<FieldDef> Unbounded(std::vector<FieldDef> defs) {
    for (FieldDef& def : defs) {
        if (def.type == FieldType::String)
            def.size = std::numeric_limits<int>::max();
    }
    return defs;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Entry k of keyDefs, indices and values belongs to the same key field: indices[k] is its place in
// the row, k its place in keys_. The row layout is kept by reference and must outlive the matcher.
RowMatcher::RowMatcher(const RecordLayout& layout, const std::vector<FieldDef>& keyDefs,
                       std::vector<int> indices, const QVariantList& values, LocateOptions options)
    : layout_(layout)
    , indices_(std::move(indices))
    , keyLayout_(Unbounded(keyDefs))
    , caseInsensitive_(options.testFlag(LocateOption::CaseInsensitive))
    , partial_(options.testFlag(LocateOption::PartialKey)) {
    const std::vector<FieldDef> defs = Unbounded(keyDefs);
    RecordBuilder builder(keyLayout_);
    builder.Clear();
    for (std::size_t k = 0; k < defs.size(); ++k)
        FieldValues::PutVariant(builder, defs[k], static_cast<int>(k), values[k]);
    keys_ = builder.Build();
    stringKeys_.resize(defs.size());
    for (std::size_t k = 0; k < defs.size(); ++k) {
        // Entries skipped here stay at their defaults; Matches settles nulls before it looks at a
        // string key.
        if (defs[k].type != FieldType::String || keys_.IsNull(static_cast<int>(k)))
            continue;
        StringKey& key = stringKeys_[k];
        key.utf8 = std::string(keys_.String(keyLayout_, static_cast<int>(k)));
        key.text = QString::fromStdString(key.utf8);
        key.ascii = IsAscii(key.utf8);
    }
}

bool RowMatcher::Matches(const Record& row) const {
    for (std::size_t k = 0; k < indices_.size(); ++k) {
        const int i = indices_[k];
        const int key = static_cast<int>(k);
        // Null matches only null, never 0 or an empty string.
        if (row.IsNull(i) || keys_.IsNull(key)) {
            if (row.IsNull(i) != keys_.IsNull(key))
                return false;
            continue;
        }
        switch (layout_.At(i).type) {
        case FieldType::String:
            if (!StringMatches(row.String(layout_, i), stringKeys_[k]))
                return false;
            break;
        case FieldType::Float:
            if (row.Float(layout_, i) != keys_.Float(keyLayout_, key))
                return false;
            break;
        case FieldType::Integer:
            if (row.Integer(layout_, i) != keys_.Integer(keyLayout_, key))
                return false;
            break;
        case FieldType::DateTime:
            if (row.DateTime(layout_, i) != keys_.DateTime(keyLayout_, key))
                return false;
            break;
        }
    }
    return true;
}

bool RowMatcher::StringMatches(std::string_view value, const StringKey& key) const {
    if (!caseInsensitive_) {
        // A value shorter than the key yields a shorter substr and so fails the comparison.
        return partial_ ? value.substr(0, key.utf8.size()) == key.utf8 : value == key.utf8;
    }
    // Byte-wise folding needs ASCII on both sides. Key "jo" against "JOÃO" takes the QString route
    // below, because the value isn't ASCII.
    if (key.ascii && IsAscii(value)) {
        // Also keeps value[i] in range in the loop: partial key "ab" against "A" ends here, as 1 <
        // 2.
        if (partial_ ? value.size() < key.utf8.size() : value.size() != key.utf8.size())
            return false;
        for (std::size_t i = 0; i < key.utf8.size(); ++i) {
            if (Lower(value[i]) != Lower(key.utf8[i]))
                return false;
        }
        return true;
    }
    const QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    return partial_ ? text.startsWith(key.text, Qt::CaseInsensitive)
                    : text.compare(key.text, Qt::CaseInsensitive) == 0;
}

} // namespace zeb::data::detail
