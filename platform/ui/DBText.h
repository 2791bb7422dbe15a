#pragma once

#include "ui/Component.h"
#include "ui/FieldLink.h"

namespace zeb::data {
class DataSource;
}

namespace zeb::ui {

// A label showing its field's display text as its caption.
class DBText : public Component {
public:
    DBText(Form& owner, const QString& name);

    ComponentKind Kind() const override { return ComponentKind::DBText; }

    data::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(data::DataSource* source);
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& fieldName);

private:
    void Refresh();

    FieldLink link_;
};

} // namespace zeb::ui
