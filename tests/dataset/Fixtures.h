#pragma once

#include "dataset/ClientDataSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <ostream>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QVariant& value, std::ostream* os) {
    *os << (value.isValid() ? value.typeName() : "invalid") << '(' << value.toString().toStdString()
        << ')';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace zeb::data::test {

// A small header-like dataset: CDEMPRESA string(2), NRSEQ string(10),
// NMTIPO string(20), VALOR float, QTDE integer, DTOPER datetime.
std::unique_ptr<ClientDataSet> MakeDataSet(const QString& name = QStringLiteral("cdsTeste"));

// MakeDataSet() opened with rows ("01", "0000000001", "Venda", 10.5, 1, 2026-12-01),
// ("01", "0000000002", "Doação", 20, 2, null), ("02", "0000000003", null, null, null, 2026-12-03).
std::unique_ptr<ClientDataSet> MakeLoadedDataSet();

// The text of a packet with MakeDataSet()'s fields and the given row arrays
// (JSON, one per element).
QByteArray Packet(const QStringList& rows);

// Records the dataset's events by name, in order.
class EventLog {
public:
    explicit EventLog(ClientDataSet& dataSet);
    QStringList Take();

private:
    QStringList events_;
};

} // namespace zeb::data::test
