/*
 * Copies the rows of a store, either byte for byte or repacked for other field definitions.
 * Convert first maps each target field to a source field, which also settles all name and type
 * errors before a row is read. If the map changes nothing it falls back to Clone; otherwise it
 * rebuilds each row through one reused RecordBuilder.
 */
#include "dataset/detail/RowCopy.h"

#include "core/Error.h"
#include "dataset/detail/FieldValues.h"
#include "dataset/detail/Messages.h"
#include "dataset/detail/RecordBuilder.h"

namespace zeb::data::detail::RowCopy {

namespace {

// Returns, for each target field, the index of its source field. Source fields id, name, city and
// target fields City, ID give {2, 0}. The first name that matches wins, and source fields without
// a target are left out without an error.
std::vector<int> MatchFields(const std::vector<FieldDef>& sourceDefs, const QString& sourceName,
                             const std::vector<FieldDef>& targetDefs, const QString& targetName) {
    std::vector<int> map;
    for (const FieldDef& def : targetDefs) {
        int found = -1;
        for (std::size_t j = 0; j < sourceDefs.size() && found < 0; ++j) {
            if (sourceDefs[j].name.compare(def.name, Qt::CaseInsensitive) == 0)
                found = static_cast<int>(j);
        }
        if (found < 0)
            throw Error(Messages::FieldNotFound(sourceName, def.name));
        if (sourceDefs[found].type != def.type)
            throw Error(Messages::TypeMismatch(def.name, sourceName, targetName));
        map.push_back(found);
    }
    return map;
}

// Tells whether the records can be copied as they are. Types were already compared by MatchFields,
// so equal count, order and sizes suffice. A size that differs, even a larger one, sends the rows
// through the repacking path.
bool Identity(const std::vector<int>& map, const std::vector<FieldDef>& sourceDefs,
              const std::vector<FieldDef>& targetDefs) {
    if (map.size() != sourceDefs.size())
        return false;
    for (std::size_t t = 0; t < map.size(); ++t) {
        if (map[t] != static_cast<int>(t) || sourceDefs[t].size != targetDefs[t].size)
            return false;
    }
    return true;
}

} // namespace

std::vector<Record> Clone(const RowStore& source) {
    std::vector<Record> rows;
    rows.reserve(source.Count());
    for (int i = 0; i < source.Count(); ++i)
        rows.push_back(source.At(i).Clone());
    return rows;
}

std::vector<Record> Convert(const RowStore& source, const std::vector<FieldDef>& sourceDefs,
                            const QString& sourceName, const std::vector<FieldDef>& targetDefs) {
    const std::vector<int> map =
        MatchFields(sourceDefs, sourceName, targetDefs, QStringLiteral("a cópia"));
    if (Identity(map, sourceDefs, targetDefs))
        return Clone(source);
    const RecordLayout& from = source.Layout();
    const RecordLayout to(targetDefs);
    RecordBuilder builder(to);
    std::vector<Record> rows;
    rows.reserve(source.Count());
    for (int r = 0; r < source.Count(); ++r) {
        const Record& row = source.At(r);
        // Resets the fields to null, so a null source value can just be skipped below.
        builder.Clear();
        for (std::size_t t = 0; t < map.size(); ++t) {
            const int j = map[t];
            const int i = static_cast<int>(t);
            if (row.IsNull(j))
                continue;
            switch (targetDefs[t].type) {
            case FieldType::String: {
                const std::string_view text = row.String(from, j);
                // The limit is in characters, not bytes, so the view's size() can't be used here.
                // A throw discards the rows built so far and leaves the source as it was.
                if (FieldValues::CharacterCount(text) > targetDefs[t].size)
                    throw Error(Messages::TooLong(QString::fromUtf8(text.data(), text.size()),
                                                  targetDefs[t].name, targetDefs[t].size));
                builder.SetString(i, text);
                break;
            }
            case FieldType::Float:
                builder.SetFloat(i, row.Float(from, j));
                break;
            case FieldType::Integer:
                builder.SetInteger(i, row.Integer(from, j));
                break;
            case FieldType::DateTime:
                builder.SetDateTime(i, row.DateTime(from, j));
                break;
            }
        }
        rows.push_back(builder.Build());
    }
    return rows;
}

} // namespace zeb::data::detail::RowCopy
