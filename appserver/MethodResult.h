#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace zeb::appserver {

// The result object of a call: status, the Portuguese message of an error
// inside the result, and the payload (a data packet, a number or extra fields).
class MethodResult {
public:
    // The data packet as its encoder wrote it; it goes into the answer verbatim.
    void setPacket(QByteArray packetText) { packet_ = std::move(packetText); }
    void setNumber(long long number) { number_ = number; }
    void setField(const std::string& name, nlohmann::json value) {
        extra_[name] = std::move(value);
    }
    void fail(const QString& message);

    bool ok() const { return ok_; }
    const QString& message() const { return message_; }

    // The result object without its packet; refs unless null.
    nlohmann::json toJson(const std::vector<nlohmann::json>* refs) const;
    const std::optional<QByteArray>& packet() const { return packet_; }

private:
    bool ok_ = true;
    QString message_;
    std::optional<QByteArray> packet_;
    std::optional<long long> number_;
    nlohmann::json extra_ = nlohmann::json::object();
};

} // namespace zeb::appserver
