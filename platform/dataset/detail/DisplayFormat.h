#pragma once

#include <QString>

#include <array>

namespace zeb::data::detail {

// A numeric display format: up to three sections "positive;negative;zero".
// In a section, "0" is a digit always shown, "#" a digit shown when needed,
// "," anywhere in the integer part asks for thousands grouping, "." starts the
// decimals; text before and after the digits (quoted or not) is kept as it is.
class DisplayFormat {
public:
    // Throws zeb::Error for a malformed format.
    static DisplayFormat Parse(const QString& format);

    QString Format(double value, QChar decimal, QChar thousand) const;

private:
    struct Section {
        bool present = false;
        bool hasDigits = false;
        QString prefix;
        QString suffix;
        int minInteger = 0;
        bool grouping = false;
        int minDecimals = 0;
        int maxDecimals = 0;
    };

    static Section ParseSection(const QString& format, const QString& text);
    static QString Render(const Section& section, double magnitude, QChar decimal, QChar thousand);

    std::array<Section, 3> sections_;
};

} // namespace zeb::data::detail
