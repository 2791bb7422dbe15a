#pragma once

#include "dataset/DataLink.h"

#include <functional>

namespace zeb::ui {

// The data link of a control that shows one field (or, without a field name,
// follows only its dataset's state and position).
class FieldLink final : public data::DataLink {
public:
    FieldLink(std::function<void()> refresh, std::function<void()> updateData = {})
        : refresh_(std::move(refresh))
        , updateData_(std::move(updateData)) {}

    // The field exists, the dataset is open, and the field is not read-only.
    bool CanModify() const;

protected:
    void ActiveChanged() override { refresh_(); }
    void DataSetChanged() override { refresh_(); }
    void RecordChanged(data::Field* field) override;
    void EditingChanged() override { refresh_(); }
    void UpdateData() override;

private:
    std::function<void()> refresh_;
    std::function<void()> updateData_;
};

} // namespace zeb::ui
