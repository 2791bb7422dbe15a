#pragma once

#include <QVariant>
#include <QVariantList>

#include <nlohmann/json.hpp>

namespace zeb::net {

// Turns the screens' argument values into JSON-RPC parameters: texts as
// strings, dates as wire date-times, integers and doubles as numbers, a delta
// (its JSON text as a QByteArray, or a map) as an object, null as null.
class RpcArgumentEncoder {
public:
    static nlohmann::json encode(const QVariantList& arguments);
    static nlohmann::json encode(const QVariant& argument);
};

} // namespace zeb::net
