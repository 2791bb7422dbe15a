#pragma once

#include "DeltaSaver.h"

namespace zeb::appserver {

// SetEspecItBem: an item's specifications, each one the operation type
// allows, at most once per item, with a value of its kind (a date
// "DD/MM/AAAA", a number, or a text).
class ItemAttributeSaver : public DeltaSaver {
public:
    explicit ItemAttributeSaver(CallContext& call);

protected:
    QVariantList keyOf(const DeltaRow& row, bool original) const override;
    void checkInsert(const DeltaRow& row, Values& values) override;
    void checkModify(const DeltaRow& row, const QSqlRecord& stored, Values& values) override;
    void checkDelete(const QSqlRecord& stored) override;
    QString duplicateMessage() const override;

private:
    void checkRow(const DeltaRow& row);
};

} // namespace zeb::appserver
