#pragma once

#include "dataset/Delta.h"
#include "dataset/FieldDef.h"

#include <QByteArray>
#include <QVariantList>

#include <vector>

namespace zeb::data {

// The wire format of docs/data-packet.md for code that holds no ClientDataSet
// (the application server). Values are QVariants: QString, double, int,
// QDateTime, or a null QVariant. Errors are zeb::Error naming row and field.
class DataPacket {
public:
    static QByteArray Encode(const std::vector<FieldDef>& fields,
                             const std::vector<QVariantList>& rows);
    static QByteArray EncodeDelta(const Delta& delta);
    static Delta DecodeDelta(const QByteArray& text);
};

} // namespace zeb::data
