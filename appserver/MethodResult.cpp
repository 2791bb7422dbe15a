/*
 * Turns a call's outcome into JSON; failing drops the payload set before it.
 */
#include "MethodResult.h"

namespace zeb::appserver {

void MethodResult::fail(const QString& message) {
    ok_ = false;
    message_ = message;
    packet_.reset();
    number_.reset();
    extra_ = nlohmann::json::object();
}

nlohmann::json MethodResult::toJson(const std::vector<nlohmann::json>* refs) const {
    // Extras go in first, so a field named status or message is overwritten below.
    nlohmann::json result = extra_;
    result["status"] = ok_ ? "ok" : "error";
    result["message"] = message_.toStdString();
    if (number_)
        result["number"] = *number_;
    if (refs)
        result["refs"] = *refs;
    return result;
}

} // namespace zeb::appserver
