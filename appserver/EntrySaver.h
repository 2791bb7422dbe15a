#pragma once

#include "DeltaSaver.h"

namespace zeb::appserver {

// SetCtblItCapa: an item's accounting entries, found again by their LOCATE
// key; each with an order unique per type within the item, an account and a
// history the operation type allows for that type, a value, and a branch
// with one of its cost centres.
class EntrySaver : public DeltaSaver {
public:
    explicit EntrySaver(CallContext& call);

protected:
    QVariantList keyOf(const DeltaRow& row, bool original) const override;
    bool clientKeyed() const override { return false; }
    void checkInsert(const DeltaRow& row, Values& values) override;
    void checkModify(const DeltaRow& row, const QSqlRecord& stored, Values& values) override;
    void checkDelete(const QSqlRecord& stored) override;

private:
    void checkRow(const DeltaRow& row, const QVariant& self);
};

} // namespace zeb::appserver
