/*
 * Builds the JSON text of a packet or delta by appending to one string. The constructor writes the
 * header and field list and leaves the rows or changes array open, AddRow or AddChange then
 * appends the items, and Finish closes the array and hands the text over. Values are read through
 * the caller's layout, which is held by reference, so it must outlive the writer and describe the
 * same fields.
 */
#include "dataset/detail/PacketWriter.h"

#include "dataset/detail/DateTimeValue.h"
#include "dataset/detail/PacketKeywords.h"

#include <charconv>

namespace zeb::data::detail {

PacketWriter::PacketWriter(Kind kind, const std::vector<FieldDef>& fields,
                           const RecordLayout& layout, std::size_t expectedRows)
    : layout_(layout) {
    // A guess at the text size saves most re-allocations.
    out_.reserve(256 + fields.size() * 48 + expectedRows * (layout.FixedEnd() + fields.size() * 4));
    out_ += R"({"packet":")";
    out_ += kind == Kind::Packet ? PacketKeywords::kPacket : PacketKeywords::kDelta;
    out_ += R"(","version":1,)";
    out_ += "\n\"fields\":[";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& def = fields[i];
        out_ += i == 0 ? "\n{\"name\":" : ",\n{\"name\":";
        WriteString(def.name.toStdString());
        out_ += ",\"type\":\"";
        out_ += PacketKeywords::Type(def.type);
        out_ += '"';
        if (def.type == FieldType::String) {
            out_ += ",\"size\":";
            out_ += std::to_string(def.size);
        }
        out_ += '}';
    }
    out_ += kind == Kind::Packet ? "],\n\"rows\":[" : "],\n\"changes\":[";
}

void PacketWriter::BeginItem() {
    out_ += first_ ? "\n" : ",\n";
    first_ = false;
}

void PacketWriter::AddRow(const Record& values) {
    BeginItem();
    WriteRecord(values);
}

// A null pointer leaves its key out altogether, so an insert carries only "new" and a delete only
// "old".
void PacketWriter::AddChange(ChangeOp op, const Record* oldValues, const Record* newValues) {
    BeginItem();
    out_ += "{\"op\":\"";
    out_ += PacketKeywords::Op(op);
    out_ += '"';
    if (oldValues) {
        out_ += ",\"old\":";
        WriteRecord(*oldValues);
    }
    if (newValues) {
        out_ += ",\"new\":";
        WriteRecord(*newValues);
    }
    out_ += '}';
}

// Must be the last call and made once, because the closing brackets are appended to out_ itself.
// With no items the array is still valid JSON.
QByteArray PacketWriter::Finish() {
    out_ += "\n]}\n";
    return QByteArray(out_.data(), static_cast<qsizetype>(out_.size()));
}

void PacketWriter::WriteRecord(const Record& values) {
    out_ += '[';
    // Large enough that to_chars can't run out of room: a shortest double needs at most 24
    // characters and a 32-bit integer 11.
    char buffer[32];
    for (int i = 0; i < layout_.FieldCount(); ++i) {
        if (i > 0)
            out_ += ',';
        // Nulls are tested first because a null slot holds zeros and would otherwise be written as
        // 0 or an empty string.
        if (values.IsNull(i)) {
            out_ += "null";
            continue;
        }
        switch (layout_.At(i).type) {
        case FieldType::String:
            WriteString(values.String(layout_, i));
            break;
        case FieldType::Float: {
            const auto result =
                std::to_chars(buffer, buffer + sizeof buffer, values.Float(layout_, i));
            out_.append(buffer, result.ptr);
            break;
        }
        case FieldType::Integer: {
            const auto result =
                std::to_chars(buffer, buffer + sizeof buffer, values.Integer(layout_, i));
            out_.append(buffer, result.ptr);
            break;
        }
        case FieldType::DateTime:
            out_ += '"';
            DateTimeValue::WriteIso(values.DateTime(layout_, i), buffer);
            out_.append(buffer, DateTimeValue::kIsoLength);
            out_ += '"';
            break;
        }
    }
    out_ += ']';
}

void PacketWriter::WriteString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    // Start marks the first byte not yet copied, so plain runs are appended whole. For a"b the
    // quote at i = 1 flushes a, sets start to 2 and adds the escape; b follows after the loop.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up aren't negative and mistaken for control
        // characters; they pass through unchanged.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c != '"' && c != '\\' && c >= 0x20)
            continue;
        out_.append(text.data() + start, i - start);
        start = i + 1;
        switch (c) {
        case '"':
            out_ += "\\\"";
            break;
        case '\\':
            out_ += "\\\\";
            break;
        case '\n':
            out_ += "\\n";
            break;
        case '\r':
            out_ += "\\r";
            break;
        case '\t':
            out_ += "\\t";
            break;
        default:
            out_ += "\\u00";
            out_ += kHex[c >> 4];
            out_ += kHex[c & 0xF];
        }
    }
    out_.append(text.data() + start, text.size() - start);
    out_ += '"';
}

} // namespace zeb::data::detail
