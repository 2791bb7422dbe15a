/*
 * Turns lists of QVariant values into packet or delta bytes, and delta bytes back into lists. Both
 * encoders check the field definitions, build one layout and one builder, and pass rows through
 * Pack to a PacketWriter. Decoding takes records from PacketReader and unpacks them with a layout
 * built from the decoded fields. An empty record stands for the side of a change that does not
 * exist.
 */
#include "dataset/DataPacket.h"

#include "core/Error.h"
#include "dataset/detail/FieldDefCheck.h"
#include "dataset/detail/FieldValues.h"
#include "dataset/detail/Messages.h"
#include "dataset/detail/PacketReader.h"
#include "dataset/detail/PacketWriter.h"
#include "dataset/detail/RecordBuilder.h"

namespace zeb::data {

namespace {

// Values are matched to fields by position, so the counts must be equal. The builder is shared
// between rows and cleared first, so a row starts without the previous row's values. A conversion
// error is rethrown with the row's place added to its message.
detail::Record Pack(detail::RecordBuilder& builder, const std::vector<FieldDef>& fields,
                    const QVariantList& values, const QString& where) {
    if (values.size() != static_cast<qsizetype>(fields.size()))
        throw Error(detail::Messages::BadPacket(
            detail::Messages::ValueCount(where, values.size(), fields.size())));
    builder.Clear();
    try {
        for (std::size_t i = 0; i < fields.size(); ++i)
            detail::FieldValues::PutVariant(builder, fields[i], static_cast<int>(i), values[i]);
    } catch (const Error& error) {
        throw Error(detail::Messages::Located(where, error.message()));
    }
    return builder.Build();
}

// An empty record gives an empty list, not a list of nulls; otherwise the list holds one entry per
// field.
QVariantList Unpack(const detail::Record& record, const detail::RecordLayout& layout) {
    QVariantList values;
    if (record.Empty())
        return values;
    values.reserve(layout.FieldCount());
    for (int i = 0; i < layout.FieldCount(); ++i)
        values.append(detail::FieldValues::AsVariant(&record, layout, i));
    return values;
}

} // namespace

QByteArray DataPacket::Encode(const std::vector<FieldDef>& fields,
                              const std::vector<QVariantList>& rows) {
    // The definitions are checked before the layout, builder and writer are built from them.
    detail::CheckFieldDefs(fields, detail::Messages::PacketOwner());
    const detail::RecordLayout layout(fields);
    detail::RecordBuilder builder(layout);
    detail::PacketWriter writer(detail::PacketWriter::Kind::Packet, fields, layout, rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        writer.AddRow(
            Pack(builder, fields, rows[r], detail::Messages::Row(static_cast<int>(r) + 1)));
    return writer.Finish();
}

QByteArray DataPacket::EncodeDelta(const Delta& delta) {
    detail::CheckFieldDefs(delta.fields, detail::Messages::PacketOwner());
    const detail::RecordLayout layout(delta.fields);
    detail::RecordBuilder builder(layout);
    detail::PacketWriter writer(detail::PacketWriter::Kind::Delta, delta.fields, layout,
                                delta.changes.size());
    for (std::size_t c = 0; c < delta.changes.size(); ++c) {
        const DeltaChange& change = delta.changes[c];
        // One-based for messages: the change at index 0 is reported as number 1.
        const int number = static_cast<int>(c) + 1;
        detail::Record oldValues;
        detail::Record newValues;
        // An insert has no old values and a delete no new ones: that list of the change is
        // ignored, its record stays empty and the writer gets nullptr for it.
        if (change.op != ChangeOp::Insert)
            oldValues = Pack(builder, delta.fields, change.oldValues,
                             detail::Messages::ChangeRow(number, "old"));
        if (change.op != ChangeOp::Delete)
            newValues = Pack(builder, delta.fields, change.newValues,
                             detail::Messages::ChangeRow(number, "new"));
        writer.AddChange(change.op, oldValues.Empty() ? nullptr : &oldValues,
                         newValues.Empty() ? nullptr : &newValues);
    }
    return writer.Finish();
}

Delta DataPacket::DecodeDelta(const QByteArray& text) {
    detail::DecodedDelta decoded = detail::PacketReader::ReadDelta(text);
    const detail::RecordLayout layout(decoded.fields);
    Delta delta;
    delta.fields = decoded.fields;
    delta.changes.reserve(decoded.changes.size());
    for (const detail::DecodedChange& change : decoded.changes) {
        delta.changes.push_back(
            {change.op,
             change.op == ChangeOp::Insert ? QVariantList() : Unpack(change.oldValues, layout),
             change.op == ChangeOp::Delete ? QVariantList() : Unpack(change.newValues, layout)});
    }
    return delta;
}

} // namespace zeb::data
