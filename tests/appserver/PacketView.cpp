/*
 * Reads result packets by field name and builds the deltas that tests send back. A packet keeps
 * field descriptions and rows in parallel, so a name is first turned into a position and then used
 * on a row. Unknown names throw in both classes, so a misspelt field fails the test instead of
 * passing as null.
 */
#include "PacketView.h"

#include <stdexcept>

namespace zeb::test {

PacketView::PacketView(const json& result) {
    if (!result.contains("packet"))
        throw std::runtime_error("no packet in " + result.dump());
    // A copy, so the view stays valid after the call's result is gone.
    packet_ = result["packet"];
}

int PacketView::column(const std::string& field) const {
    const json& all = fields();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]["name"] == field)
            return static_cast<int>(i);
    throw std::runtime_error("no field " + field);
}

const json& PacketView::value(int row, const std::string& field) const {
    return this->row(row).at(std::size_t(column(field)));
}

std::string PacketView::text(int row, const std::string& field) const {
    const json& v = value(row, field);
    // Null reads as empty text; a value of another type, such as a number, makes get throw.
    return v.is_null() ? std::string() : v.get<std::string>();
}

double PacketView::number(int row, const std::string& field) const {
    const json& v = value(row, field);
    return v.is_null() ? 0.0 : v.get<double>();
}

int PacketView::find(const std::string& field, const json& wanted) const {
    for (int i = 0; i < size(); ++i)
        if (value(i, field) == wanted)
            return i;
    return -1;
}

// Takes the row by value, so modify can record the untouched old row beside the changed one.
json DeltaJson::withChanges(json row, const std::map<std::string, json>& changes) const {
    for (const auto& [name, value] : changes) {
        bool found = false;
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i]["name"] == name) {
                row[i] = value;
                found = true;
            }
        if (!found)
            throw std::runtime_error("no field " + name);
    }
    return row;
}

DeltaJson& DeltaJson::insert(const std::map<std::string, json>& values) {
    json row = json::array();
    // Fields that the caller does not name stay null, and the row has one cell for each field.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        row.push_back(nullptr);
    changes_.push_back({{"op", "insert"}, {"new", withChanges(row, values)}});
    return *this;
}

DeltaJson& DeltaJson::modify(const json& oldRow, const std::map<std::string, json>& changes) {
    changes_.push_back({{"op", "modify"}, {"old", oldRow}, {"new", withChanges(oldRow, changes)}});
    return *this;
}

DeltaJson& DeltaJson::remove(const json& oldRow) {
    changes_.push_back({{"op", "delete"}, {"old", oldRow}});
    return *this;
}

json DeltaJson::build() const {
    return {{"packet", "zeb.delta"}, {"version", 1}, {"fields", fields_}, {"changes", changes_}};
}

} // namespace zeb::test
