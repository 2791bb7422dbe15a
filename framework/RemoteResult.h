#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

// What a remote method of the application server answered: the result object
// {status, message, packet, number, refs}, kept as it came for the result check.
class RemoteResult {
public:
    RemoteResult() = default;
    // Implicit, so a result fresh from the client goes straight to the check.
    RemoteResult(nlohmann::json result)
        : json_(std::move(result)) {}

    const nlohmann::json& Json() const { return json_; }

    // zeb::Error unless the result is an object with a "status" of "ok" or "error".
    bool IsError() const;
    QString Message() const;
    // The data packet as text for ClientDataSet::SetData; empty when there is none.
    QByteArray Packet() const;
    // The next free number as text (what the number methods answer); zeb::Error
    // when the result holds none.
    QString AsString() const;

private:
    nlohmann::json json_;
};
