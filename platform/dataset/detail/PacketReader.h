#pragma once

#include "dataset/Delta.h"
#include "dataset/FieldDef.h"
#include "dataset/detail/Record.h"

#include <QByteArray>

#include <vector>

namespace zeb::data::detail {

struct DecodedPacket {
    std::vector<FieldDef> fields;
    std::vector<Record> rows; // packed with RecordLayout(fields)
};

struct DecodedChange {
    ChangeOp op;
    Record oldValues;
    Record newValues;
};

struct DecodedDelta {
    std::vector<FieldDef> fields;
    std::vector<DecodedChange> changes;
};

// Reads data packets and deltas (docs/data-packet.md) straight into packed
// records. Every fault is a zeb::Error naming where it is.
class PacketReader {
public:
    // target: the field definitions to load into, matched by name (a packet
    // field not among them is skipped); nullptr takes the packet's fields.
    static DecodedPacket ReadPacket(const QByteArray& text, const std::vector<FieldDef>* target);
    static DecodedDelta ReadDelta(const QByteArray& text);
};

} // namespace zeb::data::detail
