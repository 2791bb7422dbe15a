#pragma once

#include "ui/ComponentKind.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace zeb::data {
class DataSource;
}

namespace zeb::ui {
class Column;
class Component;
class Form;
} // namespace zeb::ui

namespace zeb::ui::design {

using DataSources = std::map<QString, data::DataSource*>;

// A property of a design read and checked, ready to be applied.
struct Property {
    using Apply = std::function<void(Component& target, Form& form)>;
    Property(Apply applying)
        : apply(std::move(applying)) {}

    Apply apply;
    // A property naming another component is applied once every component
    // exists; the name must then be a component of this kind (and, for a
    // page control's active page, one of its own sheets).
    // Properties of one component apply in this order: a mask before the
    // text it shapes, a group before a check mark or a down state.
    int order = 0;
    std::optional<QString> reference;
    std::optional<ComponentKind> referenceKind;
    bool referenceIsChild = false;
};

// zeb::Error (without saying where) for a property the kind does not have,
// a malformed value or an unknown data source.
Property ReadProperty(ComponentKind kind, const QString& name, const QJsonValue& value,
                      const DataSources& dataSources);
std::function<void(Column&)> ReadColumnProperty(const QString& name, const QJsonValue& value);

} // namespace zeb::ui::design
