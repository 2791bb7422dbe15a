#pragma once

#include <QString>

namespace zeb::appserver {

class CallDatabase;

// Codes a saved row points at must exist (the refusals use the screens' texts).
class ReferenceChecks {
public:
    static void company(CallDatabase& database, const QString& company);
    // Returns the type's identifier ("04" or "05").
    static QString operationType(CallDatabase& database, const QString& company,
                                 const QString& type);
    static void reason(CallDatabase& database, const QString& company, const QString& type,
                       const QString& reason);
    static void activeOperator(CallDatabase& database, const QString& code);
};

} // namespace zeb::appserver
