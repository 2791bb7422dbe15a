#pragma once

#include "dataset/FieldDef.h"
#include "dataset/detail/Record.h"
#include "dataset/detail/RowStore.h"

#include <QString>

#include <vector>

// Copies of another dataset's posted rows, for CopyFrom.
namespace zeb::data::detail::RowCopy {

std::vector<Record> Clone(const RowStore& source);

// The rows repacked for targetDefs, fields matched by name (case ignored).
// Throws zeb::Error, before anything changes, for a target field the source
// lacks, a field whose type differs, or a text longer than its target field.
std::vector<Record> Convert(const RowStore& source, const std::vector<FieldDef>& sourceDefs,
                            const QString& sourceName, const std::vector<FieldDef>& targetDefs);

} // namespace zeb::data::detail::RowCopy
