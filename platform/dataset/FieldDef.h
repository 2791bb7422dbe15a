#pragma once

#include "dataset/FieldType.h"

#include <QString>

namespace zeb::data {

// A column of a dataset as declared by a screen or read from a data packet.
// size is the maximum number of characters of a string field (0 for other types).
struct FieldDef {
    QString name = {};
    FieldType type = FieldType::String;
    int size = 0;
    QString displayLabel = {};
    bool visible = true;
    QString displayFormat = {};
    QString editMask = {};
    int displayWidth = 0;
    bool readOnly = false;
};

} // namespace zeb::data
