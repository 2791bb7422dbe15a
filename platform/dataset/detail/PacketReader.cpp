#include "dataset/detail/PacketReader.h"

#include "core/Error.h"
#include "dataset/detail/DateTimeValue.h"
#include "dataset/detail/FieldValues.h"
#include "dataset/detail/JsonScanner.h"
#include "dataset/detail/Messages.h"
#include "dataset/detail/RecordBuilder.h"
#include "dataset/detail/RecordLayout.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace zeb::data::detail {

namespace {

constexpr const char* kPacketKind = "zeb.datapacket";
constexpr const char* kDeltaKind = "zeb.delta";

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[noreturn]] void Fail(const QString& reason) {
    throw Error(Messages::BadPacket(reason));
}

std::optional<FieldType> TypeFromName(std::string_view name) {
    if (name == "string")
        return FieldType::String;
    if (name == "float")
        return FieldType::Float;
    if (name == "integer")
        return FieldType::Integer;
    if (name == "datetime")
        return FieldType::DateTime;
    return std::nullopt;
}

const char* TypeKeyword(FieldType type) {
    switch (type) {
    case FieldType::String:
        return "string";
    case FieldType::Float:
        return "float";
    case FieldType::Integer:
        return "integer";
    case FieldType::DateTime:
        return "datetime";
    }
    return "";
}

// One reading of one text: the top object, the field list, then the rows or
// changes, wherever they stand in the object.
class Reader {
public:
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
                    if (layout_)
                        Fail(QStringLiteral("\"fields\" aparece duas vezes"));
                    ReadFields(target);
                } else if (key_ == bodyKey_ && (bodyRead || bodyAt)) {
                    Fail(QStringLiteral("\"%1\" aparece duas vezes").arg(QLatin1String(bodyKey_)));
                } else if (key_ == bodyKey_ && layout_) {
                    body();
                    bodyRead = true;
                } else if (key_ == bodyKey_) {
                    bodyAt = scanner_.Offset();
                    scanner_.SkipValue();
                } else {
                    scanner_.SkipValue();
                }
            } while (scanner_.Consume(','));
        }
        scanner_.Expect('}');
        if (!scanner_.AtEnd())
            scanner_.Fail("texto depois do fim do objeto");
        if (!sawKind)
            Fail(Missing("packet"));
        if (!sawVersion)
            Fail(Missing("version"));
        if (!layout_)
            Fail(Missing("fields"));
        if (!bodyRead && !bodyAt)
            Fail(Missing(bodyKey_));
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
                if (count < columns)
                    ReadValue(where, count);
                else
                    scanner_.SkipValue();
                ++count;
            } while (scanner_.Consume(','));
            scanner_.Expect(']');
        }
        if (count != columns)
            Fail(
                QStringLiteral("%1: %2 valores para %3 campos").arg(where).arg(count).arg(columns));
        return builder.Build();
    }

private:
    struct Column {
        QString name;
        FieldType type;
        int target; // field index in the records, or -1 to skip
    };

    static QString Missing(const char* key) {
        return QStringLiteral("falta o item \"%1\"").arg(QLatin1String(key));
    }

    void ReadKind() {
        if (scanner_.Peek() != '"')
            Fail(QStringLiteral("\"packet\" deve ser um texto"));
        value_.clear();
        scanner_.ReadString(value_);
        if (value_ != kind_)
            Fail(QStringLiteral("tipo \"%1\", esperado \"%2\"")
                     .arg(FromUtf8(value_), QLatin1String(kind_)));
    }

    void ReadVersion() {
        const char next = scanner_.Peek();
        if (next != '-' && (next < '0' || next > '9'))
            Fail(QStringLiteral("\"version\" deve ser um número"));
        bool integral;
        const std::string_view text = scanner_.ReadNumber(integral);
        if (text != "1")
            Fail(QStringLiteral("versão %1, só a versão 1 é aceita").arg(FromUtf8(text)));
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
        for (std::size_t i = 0; i < packetFields.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (packetFields[i].name.compare(packetFields[j].name, Qt::CaseInsensitive) == 0)
                    Fail(QStringLiteral("o campo %1 aparece duas vezes").arg(packetFields[i].name));
            }
        }
        columns_.clear();
        for (const FieldDef& def : packetFields)
            columns_.push_back({def.name, def.type, -1});
        if (target) {
            fields_ = *target;
            for (std::size_t t = 0; t < fields_.size(); ++t)
                MatchTarget(static_cast<int>(t), packetFields);
        } else {
            fields_ = packetFields;
            for (std::size_t i = 0; i < columns_.size(); ++i)
                columns_[i].target = static_cast<int>(i);
        }
        layout_.emplace(fields_);
        builder_.emplace(*layout_);
    }

    void MatchTarget(int t, const std::vector<FieldDef>& packetFields) {
        const FieldDef& def = fields_[t];
        for (std::size_t i = 0; i < packetFields.size(); ++i) {
            if (packetFields[i].name.compare(def.name, Qt::CaseInsensitive) != 0)
                continue;
            if (packetFields[i].type != def.type)
                Fail(QStringLiteral("o campo %1 é \"%2\" no pacote e \"%3\" no conjunto de dados")
                         .arg(def.name, QLatin1String(TypeKeyword(packetFields[i].type)),
                              QLatin1String(TypeKeyword(def.type))));
            columns_[i].target = t;
            return;
        }
        Fail(QStringLiteral("falta o campo %1 do conjunto de dados").arg(def.name));
    }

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
                        Fail(QStringLiteral("campo %1: \"%2\" deve ser um texto")
                                 .arg(number)
                                 .arg(FromUtf8(key_)));
                    value_.clear();
                    scanner_.ReadString(value_);
                    if (key_ == "name") {
                        def.name = FromUtf8(value_);
                    } else {
                        const auto type = TypeFromName(value_);
                        if (!type)
                            Fail(QStringLiteral("campo %1: tipo \"%2\" desconhecido")
                                     .arg(number)
                                     .arg(FromUtf8(value_)));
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
        if (def.name.isEmpty())
            Fail(QStringLiteral("campo %1 sem nome").arg(number));
        if (!hasType)
            Fail(QStringLiteral("campo %1 sem tipo").arg(def.name));
        if (def.type == FieldType::String) {
            if (!size || *size < 1 || *size > std::numeric_limits<int>::max())
                Fail(QStringLiteral("o campo de texto %1 precisa de um tamanho maior que zero")
                         .arg(def.name));
            def.size = static_cast<int>(*size);
        }
        return def;
    }

    std::optional<long long> ReadSize(int number) {
        const char next = scanner_.Peek();
        if (next != '-' && (next < '0' || next > '9'))
            Fail(QStringLiteral("campo %1: \"size\" deve ser um número inteiro").arg(number));
        bool integral;
        const std::string_view text = scanner_.ReadNumber(integral);
        long long size = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), size);
        if (!integral || result.ec != std::errc())
            Fail(QStringLiteral("campo %1: \"size\" deve ser um número inteiro").arg(number));
        return size;
    }

    void ReadValue(const QString& where, int column) {
        const Column& col = columns_[column];
        if (col.target < 0) {
            scanner_.SkipValue();
            return;
        }
        const char next = scanner_.Peek();
        if (next == 'n') {
            scanner_.ReadLiteral("null");
            return;
        }
        const FieldDef& def = fields_[col.target];
        auto fail = [&](const QString& reason) {
            Fail(Messages::AtField(where, def.name, reason));
        };
        switch (def.type) {
        case FieldType::String: {
            if (next != '"')
                fail(QStringLiteral("esperado um texto"));
            std::string& bytes = builder_->StringBytes();
            const std::size_t begin = bytes.size();
            scanner_.ReadString(bytes);
            const std::size_t length = bytes.size() - begin;
            if (length > static_cast<std::size_t>(def.size)) {
                const int characters =
                    FieldValues::CharacterCount(std::string_view(bytes).substr(begin));
                if (characters > def.size)
                    fail(QStringLiteral("texto de %1 caracteres excede o tamanho %2")
                             .arg(characters)
                             .arg(def.size));
            }
            builder_->SetStringSpan(col.target, static_cast<std::uint32_t>(begin),
                                    static_cast<std::uint32_t>(length));
            return;
        }
        case FieldType::Float: {
            if (next != '-' && (next < '0' || next > '9'))
                fail(QStringLiteral("esperado um número"));
            bool integral;
            const std::string_view text = scanner_.ReadNumber(integral);
            double value = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            if (result.ec != std::errc() || !std::isfinite(value))
                fail(QStringLiteral("número %1 fora do intervalo").arg(FromUtf8(text)));
            builder_->SetFloat(col.target, value);
            return;
        }
        case FieldType::Integer: {
            if (next != '-' && (next < '0' || next > '9'))
                fail(QStringLiteral("esperado um número inteiro"));
            bool integral;
            const std::string_view text = scanner_.ReadNumber(integral);
            if (!integral)
                fail(QStringLiteral("esperado um número inteiro, veio %1").arg(FromUtf8(text)));
            long long value = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            if (result.ec != std::errc() || value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())
                fail(QStringLiteral("inteiro %1 fora do intervalo de 32 bits").arg(FromUtf8(text)));
            builder_->SetInteger(col.target, static_cast<std::int32_t>(value));
            return;
        }
        case FieldType::DateTime: {
            if (next != '"')
                fail(QStringLiteral("esperada uma data-hora em texto"));
            value_.clear();
            scanner_.ReadString(value_);
            const auto value = DateTimeValue::ParseIso(value_);
            if (!value)
                fail(QStringLiteral("data-hora inválida \"%1\" (esperado AAAA-MM-DDTHH:MM:SS)")
                         .arg(FromUtf8(value_)));
            builder_->SetDateTime(col.target, *value);
            return;
        }
        }
    }

    JsonScanner scanner_;
    const char* kind_;
    const char* bodyKey_;
    std::string key_;
    std::string value_;
    std::vector<Column> columns_;
    std::vector<FieldDef> fields_;
    std::optional<RecordLayout> layout_;
    std::optional<RecordBuilder> builder_;
};

ChangeOp OpFromName(std::string_view name, int number) {
    if (name == "insert")
        return ChangeOp::Insert;
    if (name == "modify")
        return ChangeOp::Modify;
    if (name == "delete")
        return ChangeOp::Delete;
    Fail(
        QStringLiteral("mudança %1: operação \"%2\" desconhecida").arg(number).arg(FromUtf8(name)));
}

} // namespace

DecodedPacket PacketReader::ReadPacket(const QByteArray& text,
                                       const std::vector<FieldDef>* target) {
    Reader reader(text, kPacketKind, "rows");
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

DecodedDelta PacketReader::ReadDelta(const QByteArray& text) {
    Reader reader(text, kDeltaKind, "changes");
    DecodedDelta delta;
    reader.Read(nullptr, [&] {
        JsonScanner& scanner = reader.Scanner();
        std::string key;
        std::string op;
        scanner.Expect('[');
        if (scanner.Consume(']'))
            return;
        do {
            const int number = static_cast<int>(delta.changes.size()) + 1;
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
                            Fail(
                                QStringLiteral("mudança %1: \"op\" deve ser um texto").arg(number));
                        op.clear();
                        scanner.ReadString(op);
                        change.op = OpFromName(op, number);
                        hasOp = true;
                    } else if (key == "old") {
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
                Fail(QStringLiteral("mudança %1 sem \"op\"").arg(number));
            const bool needsOld = change.op != ChangeOp::Insert;
            const bool needsNew = change.op != ChangeOp::Delete;
            if (needsOld && change.oldValues.Empty())
                Fail(QStringLiteral("mudança %1 sem \"old\"").arg(number));
            if (needsNew && change.newValues.Empty())
                Fail(QStringLiteral("mudança %1 sem \"new\"").arg(number));
            delta.changes.push_back(std::move(change));
        } while (scanner.Consume(','));
        scanner.Expect(']');
    });
    delta.fields = reader.Fields();
    return delta;
}

} // namespace zeb::data::detail
