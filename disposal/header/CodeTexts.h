#pragma once

#include "framework/TMessages.h"

#include <QString>

#include <optional>
#include <vector>

namespace zeb::data {
class Field;
}

namespace header {

// A code field shown as a text of the screen's message table, and a typed
// text turned back into its code. A code outside the table shows as "", and
// a text that matches no entry changes nothing.
class CodeTexts {
public:
    struct Entry {
        QString code;
        QString key;
    };

    explicit CodeTexts(std::vector<Entry> entries)
        : entries_(std::move(entries)) {}

    QString Text(const QString& code, const TMessages& messages) const;
    // Compared with the outer blanks dropped and case ignored.
    std::optional<QString> Code(const QString& text, const TMessages& messages) const;
    // Sets field to the code of text, when there is one.
    void Assign(zeb::data::Field& field, const QString& text, const TMessages& messages) const;

    // The situation of an operation: pending, processed, batch generated.
    static const CodeTexts& Situacao();
    // The identifier of an operation type and of an operation: sale or other.
    static const CodeTexts& Identificador();

private:
    std::vector<Entry> entries_;
};

} // namespace header
