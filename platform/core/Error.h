#pragma once

#include <QString>

#include <stdexcept>

namespace zeb {

// An error with a message meant for the user (Portuguese where it reaches a screen).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message) {}

    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

} // namespace zeb
