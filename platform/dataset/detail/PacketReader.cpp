/*
 * Decodes the JSON of a data packet or a delta into field definitions and records. ReadPacket and
 * ReadDelta each set up a Reader with the expected kind and body key, and give Read a callback
 * that walks the rows or changes. Values can't be decoded before the fields are known, so a body
 * that stands ahead of "fields" is skipped first and read once the top object has closed.
 * ReadFields prepares the layout and the record builder, which ReadRow then reuses for row after
 * row. A fault throws an Error, so the caller gets a complete result or none.
 */
#include "dataset/detail/PacketReader.h"

#include "core/Error.h"
#include "dataset/detail/DateTimeValue.h"
#include "dataset/detail/FieldValues.h"
#include "dataset/detail/JsonScanner.h"
#include "dataset/detail/Messages.h"
#include "dataset/detail/PacketKeywords.h"
#include "dataset/detail/RecordBuilder.h"
#include "dataset/detail/RecordLayout.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace zeb::data::detail {

namespace {

// A string_view need not end in a zero byte, so the length has to be passed along.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Used for faults in what a packet says; faults in the JSON itself go through the scanner's Fail,
// which adds the position.
[[noreturn]] void Fail(const QString& reason) {
    throw Error(Messages::BadPacket(reason));
}

// One reading of one text: the top object, the field list, then the rows or
// changes, wherever they stand in the object.
class Reader {
public:
    // Neither the text nor the two words are copied, so they must outlive the Reader.
    Reader(const QByteArray& text, const char* kind, const char* bodyKey)
        : scanner_(text.constData(), text.constData() + text.size())
        , kind_(kind)
        , bodyKey_(bodyKey) {}

    // Reads the document; body is called with the scanner on the body's value.
    template <typename Body> void Read(const std::vector<FieldDef>* target, Body body) {
        bool sawKind = false;
        bool sawVersion = false;
        std::optional<std::size_t> bodyAt;
        bool bodyRead = false;
        scanner_.Expect('{');
        if (!scanner_.Consume('}')) {
            do {
                key_.clear();
                scanner_.ReadString(key_);
                scanner_.Expect(':');
                if (key_ == "packet") {
                    ReadKind();
                    sawKind = true;
                } else if (key_ == "version") {
                    ReadVersion();
                    sawVersion = true;
                } else if (key_ == "fields") {
                    // layout_ is set at the end of ReadFields, so it doubles as the mark that
                    // "fields" has been seen.
                    if (layout_)
                        Fail(Messages::KeyTwice("fields"));
                    ReadFields(target);
                } else if (key_ == bodyKey_ && (bodyRead || bodyAt)) {
                    Fail(Messages::KeyTwice(bodyKey_));
                } else if (key_ == bodyKey_ && layout_) {
                    body();
                    bodyRead = true;
                } else if (key_ == bodyKey_) {
                    // The position is taken before skipping, so that Seek can return to the start
                    // of the value.
                    bodyAt = scanner_.Offset();
                    scanner_.SkipValue();
                } else {
                    // Unknown keys are passed over, though their values must still be valid JSON.
                    scanner_.SkipValue();
                }
            } while (scanner_.Consume(','));
        }
        scanner_.Expect('}');
        // The check belongs before the Seek below: after a late body the cursor stands in the
        // middle of the text, not at its end.
        if (!scanner_.AtEnd())
            scanner_.Fail(Messages::JsonFault::TrailingText);
        // Keys may come in any order, so a missing one shows only after the object has closed.
        if (!sawKind)
            Fail(Messages::MissingKey("packet"));
        if (!sawVersion)
            Fail(Messages::MissingKey("version"));
        if (!layout_)
            Fail(Messages::MissingKey("fields"));
        if (!bodyRead && !bodyAt)
            Fail(Messages::MissingKey(bodyKey_));
        if (!bodyRead) {
            scanner_.Seek(*bodyAt);
            body();
        }
    }

    JsonScanner& Scanner() { return scanner_; }
    const std::vector<FieldDef>& Fields() const { return fields_; }
    RecordBuilder& Builder() { return *builder_; }

    // A row array: one value per packet field, in packet order.
    Record ReadRow(const QString& where) {
        RecordBuilder& builder = *builder_;
        builder.Clear();
        scanner_.Expect('[');
        const int columns = static_cast<int>(columns_.size());
        int count = 0;
        if (!scanner_.Consume(']')) {
            do {
                // Surplus values are skipped but still counted, so the message can give the true
                // number, such as 5 values for 3 fields.
                if (count < columns)
                    ReadValue(where, count);
                else
                    scanner_.SkipValue();
                ++count;
            } while (scanner_.Consume(','));
            scanner_.Expect(']');
        }
        if (count != columns)
            Fail(Messages::ValueCount(where, count, columns_.size()));
        return builder.Build();
    }

private:
    // Links a position in a packet row to a field of the record. With packet fields A, B, C and
    // target fields C, A, the targets are 1, -1 and 0.
    struct Column {
        QString name;
        FieldType type;
        int target; // field index in the records, or -1 to skip
    };

    void ReadKind() {
        // Looking ahead gives a message that names the key; ReadString alone would only report a
        // missing quote.
        if (scanner_.Peek() != '"')
            Fail(Messages::KeyNotText("packet"));
        value_.clear();
        scanner_.ReadString(value_);
        if (value_ != kind_)
            Fail(Messages::WrongKind(FromUtf8(value_), kind_));
    }

    void ReadVersion() {
        const char next = scanner_.Peek();
        if (next != '-' && (next < '0' || next > '9'))
            Fail(Messages::KeyNotNumber("version"));
        bool integral;
        const std::string_view text = scanner_.ReadNumber(integral);
        // The number is compared as text, so 1.0 and 1e0 are refused although they equal 1.
        if (text != "1")
            Fail(Messages::WrongVersion(FromUtf8(text)));
    }

    void ReadFields(const std::vector<FieldDef>* target) {
        std::vector<FieldDef> packetFields;
        scanner_.Expect('[');
        if (!scanner_.Consume(']')) {
            do {
                packetFields.push_back(ReadFieldDef(static_cast<int>(packetFields.size()) + 1));
            } while (scanner_.Consume(','));
            scanner_.Expect(']');
        }
        // Names are compared without regard to case, as in MatchTarget; with both "Id" and "ID"
        // present, a target field would have two candidates.
        for (std::size_t i = 0; i < packetFields.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (packetFields[i].name.compare(packetFields[j].name, Qt::CaseInsensitive) == 0)
                    Fail(Messages::PacketFieldTwice(packetFields[i].name));
            }
        }
        columns_.clear();
        // Columns start out as skipped; only the matching below gives them a target.
        for (const FieldDef& def : packetFields)
            columns_.push_back({def.name, def.type, -1});
        if (target) {
            // The target's definitions replace the packet's, its sizes included: with 50 in the
            // packet and 20 in the target, texts are limited to 20.
            fields_ = *target;
            for (std::size_t t = 0; t < fields_.size(); ++t)
                MatchTarget(static_cast<int>(t), packetFields);
        } else {
            fields_ = packetFields;
            for (std::size_t i = 0; i < columns_.size(); ++i)
                columns_[i].target = static_cast<int>(i);
        }
        // The builder is made from the layout, and the layout from fields_, so this order is
        // fixed.
        layout_.emplace(fields_);
        builder_.emplace(*layout_);
    }

    // Every target field must be in the packet with the same type, while surplus packet fields
    // keep -1 and are ignored. Sizes are not compared.
    void MatchTarget(int t, const std::vector<FieldDef>& packetFields) {
        const FieldDef& def = fields_[t];
        for (std::size_t i = 0; i < packetFields.size(); ++i) {
            if (packetFields[i].name.compare(def.name, Qt::CaseInsensitive) != 0)
                continue;
            if (packetFields[i].type != def.type)
                Fail(Messages::PacketTypeDiffers(def.name,
                                                 PacketKeywords::Type(packetFields[i].type),
                                                 PacketKeywords::Type(def.type)));
            columns_[i].target = t;
            return;
        }
        Fail(Messages::PacketLacksField(def.name));
    }

    // number is the field's position counted from 1, used in messages as long as the name may be
    // unknown.
    FieldDef ReadFieldDef(int number) {
        FieldDef def;
        bool hasType = false;
        std::optional<long long> size;
        scanner_.Expect('{');
        if (!scanner_.Consume('}')) {
            do {
                key_.clear();
                scanner_.ReadString(key_);
                scanner_.Expect(':');
                if (key_ == "name" || key_ == "type") {
                    if (scanner_.Peek() != '"')
                        Fail(Messages::FieldKeyNotText(number, FromUtf8(key_)));
                    value_.clear();
                    scanner_.ReadString(value_);
                    if (key_ == "name") {
                        def.name = FromUtf8(value_);
                    } else {
                        const auto type = PacketKeywords::TypeFrom(value_);
                        if (!type)
                            Fail(Messages::UnknownType(number, FromUtf8(value_)));
                        def.type = *type;
                        hasType = true;
                    }
                } else if (key_ == "size") {
                    size = ReadSize(number);
                } else {
                    scanner_.SkipValue();
                }
            } while (scanner_.Consume(','));
        }
        scanner_.Expect('}');
        // Checked after the closing brace because name, type and size may come in any order.
        if (def.name.isEmpty())
            Fail(Messages::PacketFieldWithoutName(number));
        if (!hasType)
            Fail(Messages::PacketFieldWithoutType(def.name));
        if (def.type == FieldType::String) {
            // size is still a long long here, so the upper limit is tested before it is narrowed
            // to int. For other types a size is parsed but not stored.
            if (!size || *size < 1 || *size > std::numeric_limits<int>::max())
                Fail(Messages::PacketStringWithoutSize(def.name));
            def.size = static_cast<int>(*size);
        }
        return def;
    }

    std::optional<long long> ReadSize(int number) {
        const char next = scanner_.Peek();
        if (next != '-' && (next < '0' || next > '9'))
            Fail(Messages::SizeNotInteger(number));
        bool integral;
        const std::string_view text = scanner_.ReadNumber(integral);
        long long size = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), size);
        // from_chars stops at the first character it can't use and reports success, so 12.5 would
        // pass as 12 without the integral test.
        if (!integral || result.ec != std::errc())
            Fail(Messages::SizeNotInteger(number));
        return size;
    }

    void ReadValue(const QString& where, int column) {
        const Column& col = columns_[column];
        // A column without a target is only checked as JSON; its type doesn't matter.
        if (col.target < 0) {
            scanner_.SkipValue();
            return;
        }
        const char next = scanner_.Peek();
        // No other JSON value starts with n, and ReadLiteral refuses anything but null. The field
        // stays as Clear() left it.
        if (next == 'n') {
            scanner_.ReadLiteral("null");
            return;
        }
        const FieldDef& def = fields_[col.target];
        // Throws, so the code after a call to fail runs only for good values.
        auto fail = [&](const QString& reason) {
            Fail(Messages::AtField(where, def.name, reason));
        };
        switch (def.type) {
        case FieldType::String: {
            if (next != '"')
                fail(Messages::ExpectedText());
            // The text is unescaped straight into the builder's buffer, behind the strings already
            // there. begin must therefore be taken before reading, and the field records only a
            // start and a length.
            std::string& bytes = builder_->StringBytes();
            const std::size_t begin = bytes.size();
            scanner_.ReadString(bytes);
            const std::size_t length = bytes.size() - begin;
            // UTF-8 never has fewer bytes than characters, so counting is needed only when the
            // bytes exceed the size. With size 5, "ações" has 7 bytes but 5 characters and is
            // accepted.
            if (length > static_cast<std::size_t>(def.size)) {
                const int characters =
                    FieldValues::CharacterCount(std::string_view(bytes).substr(begin));
                if (characters > def.size)
                    fail(Messages::TextTooLong(characters, def.size));
            }
            builder_->SetStringSpan(col.target, static_cast<std::uint32_t>(begin),
                                    static_cast<std::uint32_t>(length));
            return;
        }
        case FieldType::Float: {
            if (next != '-' && (next < '0' || next > '9'))
                fail(Messages::ExpectedNumber());
            bool integral;
            const std::string_view text = scanner_.ReadNumber(integral);
            double value = 0;
            // from_chars ignores the locale, so the point is always the decimal sign. A number
            // such as 1e999 is out of range.
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            if (result.ec != std::errc() || !std::isfinite(value))
                fail(Messages::NumberOutOfRange(FromUtf8(text)));
            builder_->SetFloat(col.target, value);
            return;
        }
        case FieldType::Integer: {
            if (next != '-' && (next < '0' || next > '9'))
                fail(Messages::ExpectedInteger());
            bool integral;
            const std::string_view text = scanner_.ReadNumber(integral);
            if (!integral)
                fail(Messages::NotAWholeNumber(FromUtf8(text)));
            long long value = 0;
            // Parsing into the wider type lets the limits be tested before narrowing: 3000000000
            // fits long long but not 32 bits. Longer numbers fail through ec.
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            if (result.ec != std::errc() || value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())
                fail(Messages::IntegerOutOfRange(FromUtf8(text)));
            builder_->SetInteger(col.target, static_cast<std::int32_t>(value));
            return;
        }
        case FieldType::DateTime: {
            if (next != '"')
                fail(Messages::ExpectedDateTime());
            value_.clear();
            scanner_.ReadString(value_);
            const auto value = DateTimeValue::ParseIso(value_);
            if (!value)
                fail(Messages::BadIsoDateTime(FromUtf8(value_)));
            builder_->SetDateTime(col.target, *value);
            return;
        }
        }
    }

    JsonScanner scanner_;
    const char* kind_;
    const char* bodyKey_;
    // Read and ReadFieldDef share this buffer. Reading "fields" overwrites the outer key, so Read
    // must not look at key_ again after that branch.
    std::string key_;
    std::string value_;
    // In packet order, whereas fields_ is in record order; Column::target leads from one to the
    // other.
    std::vector<Column> columns_;
    std::vector<FieldDef> fields_;
    // Declared ahead of builder_, which is built from it, and so destroyed after it.
    std::optional<RecordLayout> layout_;
    std::optional<RecordBuilder> builder_;
};

} // namespace

// Returns the fields the rows were built for: the target's when one is given, otherwise the
// packet's. An empty row array is valid.
DecodedPacket PacketReader::ReadPacket(const QByteArray& text,
                                       const std::vector<FieldDef>* target) {
    Reader reader(text, PacketKeywords::kPacket, "rows");
    DecodedPacket packet;
    reader.Read(target, [&] {
        JsonScanner& scanner = reader.Scanner();
        scanner.Expect('[');
        if (scanner.Consume(']'))
            return;
        do {
            packet.rows.push_back(
                reader.ReadRow(Messages::Row(static_cast<int>(packet.rows.size()) + 1)));
        } while (scanner.Consume(','));
        scanner.Expect(']');
    });
    packet.fields = reader.Fields();
    return packet;
}

// No target is passed, so the records take the fields and order that the delta itself declares.
DecodedDelta PacketReader::ReadDelta(const QByteArray& text) {
    Reader reader(text, PacketKeywords::kDelta, "changes");
    DecodedDelta delta;
    reader.Read(nullptr, [&] {
        JsonScanner& scanner = reader.Scanner();
        // Separate from the Reader's own buffers, which ReadRow may overwrite while a change is
        // being read.
        std::string key;
        std::string op;
        scanner.Expect('[');
        if (scanner.Consume(']'))
            return;
        do {
            const int number = static_cast<int>(delta.changes.size()) + 1;
            // Insert is only a filler until "op" is read; hasOp keeps it from being taken for a
            // real operation.
            DecodedChange change{ChangeOp::Insert, Record(), Record()};
            bool hasOp = false;
            scanner.Expect('{');
            if (!scanner.Consume('}')) {
                do {
                    key.clear();
                    scanner.ReadString(key);
                    scanner.Expect(':');
                    if (key == "op") {
                        if (scanner.Peek() != '"')
                            Fail(Messages::ChangeKeyNotText(number, "op"));
                        op.clear();
                        scanner.ReadString(op);
                        const auto parsed = PacketKeywords::OpFrom(op);
                        if (!parsed)
                            Fail(Messages::UnknownOp(number, FromUtf8(op)));
                        change.op = *parsed;
                        hasOp = true;
                    } else if (key == "old") {
                        // "old" and "new" may come before "op", so both are decoded as met and
                        // judged after the closing brace.
                        change.oldValues = reader.ReadRow(Messages::ChangeRow(number, "old"));
                    } else if (key == "new") {
                        change.newValues = reader.ReadRow(Messages::ChangeRow(number, "new"));
                    } else {
                        scanner.SkipValue();
                    }
                } while (scanner.Consume(','));
            }
            scanner.Expect('}');
            if (!hasOp)
                Fail(Messages::ChangeWithout(number, "op"));
            // An insert needs only the new row, a delete only the old one, a modify both. A row
            // that the operation doesn't need is kept, not refused.
            const bool needsOld = change.op != ChangeOp::Insert;
            const bool needsNew = change.op != ChangeOp::Delete;
            if (needsOld && change.oldValues.Empty())
                Fail(Messages::ChangeWithout(number, "old"));
            if (needsNew && change.newValues.Empty())
                Fail(Messages::ChangeWithout(number, "new"));
            delta.changes.push_back(std::move(change));
        } while (scanner.Consume(','));
        scanner.Expect(']');
    });
    delta.fields = reader.Fields();
    return delta;
}

} // namespace zeb::data::detail
