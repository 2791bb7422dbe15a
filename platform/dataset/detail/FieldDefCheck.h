#pragma once

#include "dataset/FieldDef.h"

#include <QString>

#include <vector>

namespace zeb::data::detail {

// Throws zeb::Error for a definition a dataset cannot hold: no name, a name
// used twice (case ignored), a string without size, a display format on a
// non-numeric field, a malformed display format or edit mask.
void CheckFieldDef(const FieldDef& def);
void CheckFieldDefs(const std::vector<FieldDef>& defs, const QString& owner);

} // namespace zeb::data::detail
