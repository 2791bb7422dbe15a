/*
 * Converts JSON values from a form design into C++ values, strictly: a value of the wrong type is
 * refused, not coerced, so "10" is no integer and 1 is no boolean. The simple readers serve as
 * building blocks for the colour, font, list and name readers. Most failures go through Expected,
 * which quotes the offending value.
 */
#include "DesignValue.h"

#include "core/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace zeb::ui::design {

namespace {

// Renders the value for an error message. Strings are quoted, so the text "5" can be told from the
// number 5.
QString Shown(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::String:
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QJsonValue::Null:
        return QStringLiteral("null");
    default:
        return value.toVariant().toString();
    }
}

Error Expected(const QString& what, const QJsonValue& value) {
    // Both texts are filled in by one arg call, so a "%1" inside the user's value stays as typed.
    return Error(QStringLiteral("esperado %1, não %2").arg(what, Shown(value)));
}

} // namespace

int IntValue(const QJsonValue& value) {
    const double number = value.toDouble(std::nan(""));
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. 3.0 passes as 3; 2.5 and 2147483648 are refused.
    if (!value.isDouble() || std::floor(number) != number ||
        number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Expected(QStringLiteral("um número inteiro"), value);
    return int(number);
}

bool BoolValue(const QJsonValue& value) {
    if (!value.isBool())
        throw Expected(QStringLiteral("true ou false"), value);
    return value.toBool();
}

QString StringValue(const QJsonValue& value) {
    if (!value.isString())
        throw Expected(QStringLiteral("um texto"), value);
    return value.toString();
}

QStringList StringListValue(const QJsonValue& value) {
    if (!value.isArray())
        throw Expected(QStringLiteral("uma lista de textos"), value);
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        // One wrong item rejects the list, and the message shows the whole list. An empty array
        // gives an empty list.
        if (!item.isString())
            throw Expected(QStringLiteral("uma lista de textos"), value);
        list << item.toString();
    }
    return list;
}

Color ColorValue(const QJsonValue& value) {
    return Color::FromName(StringValue(value));
}

Font FontValue(const QJsonValue& value) {
    if (!value.isObject())
        throw Expected(QStringLiteral("um objeto com Color, Bold, Italic e Underline"), value);
    Font font;
    const QJsonObject object = value.toObject();
    // Walks the keys present, so absent ones keep Font's defaults and an unknown or misspelt key
    // is an error.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("Color"))
            font.color = ColorValue(it.value());
        else if (it.key() == QLatin1String("Bold"))
            font.bold = BoolValue(it.value());
        else if (it.key() == QLatin1String("Italic"))
            font.italic = BoolValue(it.value());
        else if (it.key() == QLatin1String("Underline"))
            font.underline = BoolValue(it.value());
        else
            throw Error(QStringLiteral("a fonte não tem \"%1\"").arg(it.key()));
    }
    return font;
}

int NamedValue(const QJsonValue& value, const std::vector<const char*>& names) {
    QStringList allowed;
    for (const char* name : names)
        allowed << QLatin1String(name);
    // Returns a position that EnumValue uses as an index into its own table, so the names must
    // arrive in that table's order. A non-string becomes -1 and gets the same error as an unknown
    // name.
    const int index = value.isString() ? int(allowed.indexOf(value.toString())) : -1;
    if (index < 0)
        throw Expected(QStringLiteral("um de %1").arg(allowed.join(QStringLiteral(", "))), value);
    return index;
}

} // namespace zeb::ui::design
