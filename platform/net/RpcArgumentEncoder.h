#pragma once

#include <QVariant>
#include <QVariantList>

#include <string>

namespace zeb::net {

// Turns the screens' argument values into the JSON text of JSON-RPC
// parameters: texts as strings, dates as wire date-times, integers and
// doubles as numbers, a delta (its JSON text as a QByteArray, or a map) as an
// object, null as null. A delta's text goes into the request as it is, after
// a check that it is a JSON object, rather than being parsed and written again.
class RpcArgumentEncoder {
public:
    static std::string encode(const QVariantList& arguments);
    static std::string encode(const QVariant& argument);
};

} // namespace zeb::net
