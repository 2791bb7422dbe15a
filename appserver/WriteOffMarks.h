#pragma once

#include <QDateTime>
#include <QString>

namespace zeb::appserver {

class CallDatabase;

// The marks an asset carries of its write-offs: the date of the total one,
// the date of the latest partial one. Recording a mark that is already there
// changes nothing, so a call repeated after a lost answer does no harm.
class WriteOffMarks {
public:
    static void recordTotal(CallDatabase& database, const QString& company, const QString& asset,
                            const QDate& day);
    // Returns the acquisition value the asset keeps.
    static double recordPartial(CallDatabase& database, const QString& company,
                                const QString& asset, const QDateTime& date);
    static void undoTotal(CallDatabase& database, const QString& company, const QString& asset);
    static void undoPartial(CallDatabase& database, const QString& company, const QString& asset);
};

} // namespace zeb::appserver
