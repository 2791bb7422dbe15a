#pragma once

#include "dataset/FieldDef.h"
#include "dataset/LocateOptions.h"
#include "dataset/detail/Record.h"
#include "dataset/detail/RecordLayout.h"

#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

namespace zeb::data::detail {

// Compares rows with the key values of a Locate. The values are converted to
// the fields' types once; a string key may be longer than its field (it then
// matches nothing).
class RowMatcher {
public:
    RowMatcher(const RecordLayout& layout, const std::vector<FieldDef>& keyDefs,
               std::vector<int> indices, const QVariantList& values, LocateOptions options);

    bool Matches(const Record& row) const;

private:
    struct StringKey {
        std::string utf8;
        QString text;
        bool ascii = true;
    };

    bool StringMatches(std::string_view value, const StringKey& key) const;

    const RecordLayout& layout_;
    std::vector<int> indices_;
    RecordLayout keyLayout_;
    Record keys_;
    std::vector<StringKey> stringKeys_;
    bool caseInsensitive_;
    bool partial_;
};

} // namespace zeb::data::detail
