#pragma once

#include "dataset/FieldType.h"

#include <QString>

#include <optional>

// A field of a query declared at design time: how the result column of that
// name is shown. Unset members take what the result says.
struct TQueryField {
    QString name = {};
    QString displayLabel = {};
    int size = 0;
    int displayWidth = 0;
    bool visible = true;
    std::optional<zeb::data::FieldType> type = {};
    QString displayFormat = {};
    QString editMask = {};
};
