#pragma once

#include <QString>
#include <QVector>

namespace zeb {

// The edit-mask language of input fields: "9"/"0" a digit, "L"/"l" a letter,
// "A"/"a" a letter or digit, "C"/"c" any character, "\" makes the next
// character a literal, any other character is a literal. Upper case is
// required, lower case optional. A leading "!" is accepted and ignored. An
// optional suffix ";S;B" says whether literals are stored with the value
// (S = 1) or not (S = 0) and which character stands for a blank (B).
class EditMask {
public:
    enum class Slot { Digit, Letter, AlphaNumeric, Any, Literal };
    struct Position {
        Slot slot;
        QChar literal; // for Slot::Literal
        bool required;
    };

    EditMask() = default;
    // Throws zeb::Error for a malformed mask.
    static EditMask Parse(const QString& mask);

    bool IsEmpty() const { return positions_.isEmpty(); }
    const QVector<Position>& Positions() const { return positions_; }
    bool SavesLiterals() const { return savesLiterals_; }
    QChar Blank() const { return blank_; }
    int Length() const { return positions_.size(); }

    bool Accepts(int position, QChar c) const;

    // The value laid into the mask with its literals inserted; positions
    // without a character show the blank character.
    QString Format(const QString& value) const;
    // The characters of a formatted text that fill placeholders (literals and
    // blanks dropped).
    QString StripLiterals(const QString& text) const;
    // The text as stored: with or without literals, as the mask says.
    QString StoredValue(const QString& text) const;

private:
    QVector<Position> positions_;
    bool savesLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
};

// Formats a value with a mask text ("" formats as the value itself).
QString FormatMaskText(const QString& mask, const QString& value);

} // namespace zeb
