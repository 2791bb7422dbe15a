#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace zeb::test {

using nlohmann::json;

// The rows of a data packet in a call's result, read by field name.
class PacketView {
public:
    explicit PacketView(const json& result);

    int size() const { return static_cast<int>(packet_["rows"].size()); }
    const json& fields() const { return packet_["fields"]; }
    const json& row(int index) const { return packet_["rows"].at(std::size_t(index)); }
    const json& value(int row, const std::string& field) const;
    std::string text(int row, const std::string& field) const;
    double number(int row, const std::string& field) const;
    // The first row whose field holds the value; -1 when none does.
    int find(const std::string& field, const json& value) const;
    int column(const std::string& field) const;

private:
    json packet_;
};

// A delta over a packet's fields, built the way a client's change log reads.
class DeltaJson {
public:
    explicit DeltaJson(json fields)
        : fields_(std::move(fields)) {}

    DeltaJson& insert(const std::map<std::string, json>& values);
    DeltaJson& modify(const json& oldRow, const std::map<std::string, json>& changes);
    DeltaJson& remove(const json& oldRow);
    json build() const;

private:
    json withChanges(json row, const std::map<std::string, json>& changes) const;

    json fields_;
    json changes_ = json::array();
};

} // namespace zeb::test
