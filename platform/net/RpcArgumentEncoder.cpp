#include "RpcArgumentEncoder.h"

#include "WireDateTime.h"
#include "core/Error.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace zeb::net {

namespace {

nlohmann::json objectFromText(const QByteArray& text) {
    nlohmann::json parsed = nlohmann::json::parse(text.constBegin(), text.constEnd(), nullptr,
                                                  /*allow_exceptions=*/false);
    if (!parsed.is_object())
        throw Error(QStringLiteral("Argumento inválido para o servidor de aplicação: o texto "
                                   "binário deve ser um objeto JSON (delta)."));
    return parsed;
}

nlohmann::json integer(qlonglong value) {
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw Error(QStringLiteral("Argumento inteiro fora da faixa de 32 bits: %1.").arg(value));
    return static_cast<int>(value);
}

} // namespace

nlohmann::json RpcArgumentEncoder::encode(const QVariantList& arguments) {
    nlohmann::json params = nlohmann::json::array();
    for (const QVariant& argument : arguments)
        params.push_back(encode(argument));
    return params;
}

nlohmann::json RpcArgumentEncoder::encode(const QVariant& argument) {
    if (!argument.isValid() || argument.isNull())
        return nullptr;
    switch (argument.typeId()) {
    case QMetaType::QString:
        return argument.toString().toStdString();
    case QMetaType::QDate:
        return WireDateTime::format(argument.toDate()).toStdString();
    case QMetaType::QDateTime:
        return WireDateTime::format(argument.toDateTime()).toStdString();
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return integer(argument.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = argument.toDouble();
        if (!std::isfinite(value))
            throw Error(QStringLiteral("Argumento numérico inválido (infinito ou NaN)."));
        return value;
    }
    case QMetaType::QByteArray:
        return objectFromText(argument.toByteArray());
    case QMetaType::QJsonObject:
        return objectFromText(QJsonDocument(argument.toJsonObject()).toJson());
    case QMetaType::QVariantMap:
        return objectFromText(
            QJsonDocument(QJsonObject::fromVariantMap(argument.toMap())).toJson());
    default:
        throw Error(
            QStringLiteral("Tipo de argumento não suportado pelo servidor de aplicação: %1.")
                .arg(QString::fromLatin1(argument.typeName())));
    }
}

} // namespace zeb::net
