#pragma once

#include "DeltaSaver.h"
#include "OperationRules.h"

namespace zeb::appserver {

// SetItCapaOperaBem: items of a pending operation inside the open period,
// each writing off part or all of an asset that is registered, not written
// off in full, not already an item of the operation and not held by another
// pending operation; recipient, series and invoice must exist when given.
class ItemSaver : public DeltaSaver {
public:
    explicit ItemSaver(CallContext& call);

protected:
    QVariantList keyOf(const DeltaRow& row, bool original) const override;
    void checkInsert(const DeltaRow& row, Values& values) override;
    void checkModify(const DeltaRow& row, const QSqlRecord& stored, Values& values) override;
    void checkDelete(const QSqlRecord& stored) override;
    void removeDependents(const QSqlRecord& stored) override;

private:
    OperationHeader openOperation(const QString& company, const QString& simulation,
                                  const QString& number);
    void checkAsset(const DeltaRow& row, Values& values);
    void checkFiscal(const DeltaRow& row, Values& values);
    void checkNumber(const QString& company, const QString& number);
};

} // namespace zeb::appserver
