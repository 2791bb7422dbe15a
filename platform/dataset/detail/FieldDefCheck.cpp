/*
 * Checks field definitions by throwing at the first problem found; CheckFieldDefs handles names
 * across the list and passes each definition to CheckFieldDef.
 */
#include "dataset/detail/FieldDefCheck.h"

#include "core/EditMask.h"
#include "core/Error.h"
#include "dataset/Locale.h"
#include "dataset/detail/Messages.h"

namespace zeb::data::detail {

void CheckFieldDef(const FieldDef& def) {
    if (def.type == FieldType::String && def.size < 1)
        throw Error(Messages::StringWithoutSize(def.name));
    // An empty format or mask means none is set and is skipped. Parsing the mask serves only for
    // its exception; the result is dropped.
    if (!def.displayFormat.isEmpty()) {
        if (def.type != FieldType::Float && def.type != FieldType::Integer)
            throw Error(Messages::NumericFormatOnly(def.name));
        Locale::CheckDisplayFormat(def.displayFormat);
    }
    if (!def.editMask.isEmpty())
        EditMask::Parse(def.editMask);
}

void CheckFieldDefs(const std::vector<FieldDef>& defs, const QString& owner) {
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].name.isEmpty())
            throw Error(Messages::FieldWithoutName(owner));
        // Comparing only with earlier entries makes the error name the later duplicate.
        for (std::size_t j = 0; j < i; ++j) {
            if (defs[i].name.compare(defs[j].name, Qt::CaseInsensitive) == 0)
                throw Error(Messages::DuplicateField(owner, defs[i].name));
        }
        CheckFieldDef(defs[i]);
    }
}

} // namespace zeb::data::detail
