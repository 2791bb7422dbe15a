#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace zeb::appserver {

class CallDatabase;

// A disposal operation's header as the rules need it.
struct OperationHeader {
    QString company;
    QString simulation;
    QString number;
    QDateTime date;
    QString type;
    QString situation;
};

// What every change of an operation must respect: it exists, it is pending
// where the change needs that, and its date lies in the company's open period.
class OperationRules {
public:
    static inline const QString pending = QStringLiteral("1");
    static inline const QString processed = QStringLiteral("2");
    static inline const QString batchGenerated = QStringLiteral("4");
    static inline const QString real = QStringLiteral("R");

    // The header, locked for the rest of the call.
    static std::optional<OperationHeader> find(CallDatabase& database, const QString& company,
                                               const QString& simulation, const QString& number);
    static OperationHeader require(CallDatabase& database, const QString& company,
                                   const QString& simulation, const QString& number);
    static void requirePending(const OperationHeader& header);
    // Both ends belong to the period; a company without a period row has no limit.
    static void requireInPeriod(CallDatabase& database, const QString& company,
                                const QDateTime& date);
    // "R" when the client left the simulation indicator empty.
    static QString simulationOr(const QString& simulation);
};

} // namespace zeb::appserver
