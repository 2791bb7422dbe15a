#pragma once

#include "dataset/FieldDef.h"

#include <QVariantList>

#include <vector>

namespace zeb::data {

enum class ChangeOp { Insert, Modify, Delete };

// One row of a delta: old values for modify and delete, new values for insert
// and modify, in field order (null QVariant for a null value).
struct DeltaChange {
    ChangeOp op = ChangeOp::Insert;
    QVariantList oldValues;
    QVariantList newValues;
};

// A dataset's change log as the application server reads it.
struct Delta {
    std::vector<FieldDef> fields;
    std::vector<DeltaChange> changes;
};

} // namespace zeb::data
