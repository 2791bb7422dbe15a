#pragma once

#include "dataset/Delta.h"
#include "dataset/FieldDef.h"
#include "dataset/detail/Record.h"
#include "dataset/detail/RecordLayout.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace zeb::data::detail {

// Writes a data packet (rows) or a delta (changes) of docs/data-packet.md.
// Floats are written in their shortest form that reads back bit-identical.
class PacketWriter {
public:
    enum class Kind { Packet, Delta };

    PacketWriter(Kind kind, const std::vector<FieldDef>& fields, const RecordLayout& layout,
                 std::size_t expectedRows = 0);

    void AddRow(const Record& values);
    void AddChange(ChangeOp op, const Record* oldValues, const Record* newValues);
    QByteArray Finish();

private:
    void WriteRecord(const Record& values);
    void WriteString(std::string_view text);
    void BeginItem();

    const RecordLayout& layout_;
    std::string out_;
    bool first_ = true;
};

} // namespace zeb::data::detail
