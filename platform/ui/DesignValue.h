#pragma once

#include "ui/Color.h"
#include "ui/Font.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace zeb::ui::design {

// Readers of the values of a form design. Each throws zeb::Error saying what
// was expected and what was found; the caller adds where.
int IntValue(const QJsonValue& value);
bool BoolValue(const QJsonValue& value);
QString StringValue(const QJsonValue& value);
QStringList StringListValue(const QJsonValue& value);
Color ColorValue(const QJsonValue& value);
// An object with Color, Bold, Italic and Underline, each optional.
Font FontValue(const QJsonValue& value);

template <class E> using Names = std::vector<std::pair<const char*, E>>;

// One of the names.
int NamedValue(const QJsonValue& value, const std::vector<const char*>& names);
template <class E> E EnumValue(const QJsonValue& value, const Names<E>& names) {
    std::vector<const char*> plain;
    for (const auto& entry : names)
        plain.push_back(entry.first);
    return names[std::size_t(NamedValue(value, plain))].second;
}
// A list of names whose flags are or-ed together.
template <class F, class E> F FlagsValue(const QJsonValue& value, const Names<E>& names) {
    F flags;
    for (const QString& name : StringListValue(value))
        flags |= EnumValue(QJsonValue(name), names);
    return flags;
}

} // namespace zeb::ui::design
