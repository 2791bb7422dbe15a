#pragma once

#include "DeltaSaver.h"

namespace zeb::appserver {

// SetOperaBem: headers are created pending with a number the server handed
// out, changed or deleted only while pending and inside the open period; a
// deleted header takes its items, specifications and entries with it.
class HeaderSaver : public DeltaSaver {
public:
    explicit HeaderSaver(CallContext& call);

protected:
    QVariantList keyOf(const DeltaRow& row, bool original) const override;
    void checkInsert(const DeltaRow& row, Values& values) override;
    void checkModify(const DeltaRow& row, const QSqlRecord& stored, Values& values) override;
    void checkDelete(const QSqlRecord& stored) override;
    void removeDependents(const QSqlRecord& stored) override;

private:
    // Type, reason and responsible of the row as it will be; returns the identifier.
    QString checkCodes(const DeltaRow& row);
    void checkNumber(const QString& company, const QString& number);
};

} // namespace zeb::appserver
