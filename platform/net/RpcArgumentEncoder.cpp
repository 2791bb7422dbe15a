/*
 * Builds the parameter text directly as a string: the list overload joins the results of the
 * single-value overload with commas, and that one picks the JSON form by the variant's type. An
 * argument with no valid form throws Error, so the list comes back complete or not at all.
 */
#include "RpcArgumentEncoder.h"

#include "WireDateTime.h"
#include "core/Error.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace zeb::net {

namespace {

// The first character other than a space must be a brace, because accept() alone would also pass
// an array or a bare number. Empty text is refused before text[first] is read.
std::string objectText(const QByteArray& text) {
    qsizetype first = 0;
    while (first < text.size() && QChar::isSpace(uchar(text[first])))
        ++first;
    if (first == text.size() || text[first] != '{' ||
        !nlohmann::json::accept(text.constBegin(), text.constEnd()))
        throw Error(QStringLiteral("Argumento inválido para o servidor de aplicação: o texto "
                                   "binário deve ser um objeto JSON (delta)."));
    return text.toStdString();
}

// 2147483647 passes and 2147483648 throws. Unsigned values arrive widened to 64 bits, so a large
// one is refused here instead of turning negative.
std::string integer(qlonglong value) {
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw Error(QStringLiteral("Argumento inteiro fora da faixa de 32 bits: %1.").arg(value));
    return std::to_string(value);
}

// dump() adds the quotes and the escapes.
std::string text(const QString& value) {
    return nlohmann::json(value.toStdString()).dump();
}

} // namespace

std::string RpcArgumentEncoder::encode(const QVariantList& arguments) {
    std::string params = "[";
    for (const QVariant& argument : arguments) {
        // More than the opening bracket means an argument is already there and needs a comma after
        // it; an empty list gives [].
        if (params.size() > 1)
            params += ',';
        params += encode(argument);
    }
    return params + ']';
}

std::string RpcArgumentEncoder::encode(const QVariant& argument) {
    if (!argument.isValid() || argument.isNull())
        return "null";
    switch (argument.typeId()) {
    case QMetaType::QString:
        return text(argument.toString());
    case QMetaType::QDate:
        // An invalid date would format to an empty text, so it goes as null.
        return argument.toDate().isValid() ? text(WireDateTime::format(argument.toDate())) : "null";
    case QMetaType::QDateTime:
        return argument.toDateTime().isValid() ? text(WireDateTime::format(argument.toDateTime()))
                                               : "null";
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return integer(argument.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = argument.toDouble();
        // JSON has no infinity or NaN, and dump() would write null for them, so they are refused
        // here.
        if (!std::isfinite(value))
            throw Error(QStringLiteral("Argumento numérico inválido (infinito ou NaN)."));
        return nlohmann::json(value).dump();
    }
    case QMetaType::QByteArray:
        return objectText(argument.toByteArray());
    case QMetaType::QJsonObject:
        return objectText(QJsonDocument(argument.toJsonObject()).toJson(QJsonDocument::Compact));
    case QMetaType::QVariantMap:
        return objectText(QJsonDocument(QJsonObject::fromVariantMap(argument.toMap()))
                              .toJson(QJsonDocument::Compact));
    default:
        throw Error(
            QStringLiteral("Tipo de argumento não suportado pelo servidor de aplicação: %1.")
                .arg(QString::fromLatin1(argument.typeName())));
    }
}

} // namespace zeb::net
