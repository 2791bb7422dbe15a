#pragma once

#include "ArgKind.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <vector>

namespace zeb::appserver {

// The positional arguments of one call, already checked against the method's
// signature, and the values written back for its by-reference parameters
// (each starts as the value received). Reading an argument as another kind
// than it holds is a protocol error naming the parameter.
class CallArguments {
public:
    CallArguments(QString method, Signature signature, nlohmann::json params);

    // Throws RpcError (invalid params) unless the params fit the signature.
    void check() const;

    int count() const { return static_cast<int>(params_.size()); }
    QString text(int index) const;
    QDateTime date(int index) const;
    int integer(int index) const;
    const nlohmann::json& delta(int index) const;
    const nlohmann::json& raw(int index) const;
    bool holds(int index, ArgKind kind) const;

    void setRef(int index, nlohmann::json value);
    const std::vector<nlohmann::json>& refs() const { return refs_; }

private:
    const nlohmann::json& expect(int index, ArgKind kind) const;

    QString method_;
    Signature signature_;
    nlohmann::json params_;
    std::vector<nlohmann::json> refs_;
};

} // namespace zeb::appserver
