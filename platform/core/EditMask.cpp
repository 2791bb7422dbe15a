/*
 * Turns a mask text into a list of positions, one per character on screen, and uses that list to
 * check, lay out and strip values. Parse is the way to a filled mask; the other methods only read
 * it. An empty mask has no positions, and the formatting and storing methods then return their
 * text unchanged. StoredValue builds on StripLiterals to tell an unfilled text from a filled one.
 */
#include "EditMask.h"

#include "Error.h"

namespace zeb {

namespace {

Error malformed(const QString& mask, const QString& why) {
    return Error(QStringLiteral("Máscara de edição inválida \"%1\": %2.").arg(mask, why));
}

// Returns false for a character that stands for itself; slot and required are then left untouched,
// so the caller must not read slot.
bool slotFor(QChar c, EditMask::Slot& slot, bool& required) {
    switch (c.unicode()) {
    case '0':
        slot = EditMask::Slot::Digit;
        required = true;
        return true;
    case '9':
        slot = EditMask::Slot::Digit;
        required = false;
        return true;
    case 'L':
        slot = EditMask::Slot::Letter;
        required = true;
        return true;
    case 'l':
        slot = EditMask::Slot::Letter;
        required = false;
        return true;
    case 'A':
        slot = EditMask::Slot::AlphaNumeric;
        required = true;
        return true;
    case 'a':
        slot = EditMask::Slot::AlphaNumeric;
        required = false;
        return true;
    case 'C':
        slot = EditMask::Slot::Any;
        required = true;
        return true;
    case 'c':
        slot = EditMask::Slot::Any;
        required = false;
        return true;
    default:
        return false;
    }
}

} // namespace

EditMask EditMask::Parse(const QString& mask) {
    EditMask result;
    if (mask.isEmpty())
        return result;

    // "99/99;0;_" splits into the body "99/99", the literals flag "0" and the blank "_". Parts
    // left out keep the class defaults.
    const QStringList parts = mask.split(QLatin1Char(';'));
    if (parts.size() > 3)
        throw malformed(mask, QStringLiteral("partes demais"));
    if (parts.size() >= 2) {
        if (parts[1] == QLatin1String("0"))
            result.savesLiterals_ = false;
        else if (parts[1] != QLatin1String("1"))
            throw malformed(mask, QStringLiteral("o indicador de literais deve ser 0 ou 1"));
    }
    if (parts.size() == 3) {
        if (parts[2].size() != 1)
            throw malformed(mask, QStringLiteral("o caractere de espaço deve ser um só"));
        result.blank_ = parts[2][0];
    }

    QString body = parts[0];
    if (body.startsWith(QLatin1Char('!')))
        body.remove(0, 1);
    // Checked after the "!" is removed, so "!" alone is refused, as is ";0".
    if (body.isEmpty())
        throw malformed(mask, QStringLiteral("sem posições"));

    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= body.size())
                throw malformed(mask, QStringLiteral("\"\\\" no fim"));
            // The index moves past the escaped character, so "\9" gives one literal 9 and not a
            // digit slot.
            result.positions_.append({Slot::Literal, body[++i], false});
            continue;
        }
        Slot slot;
        bool required = false;
        if (slotFor(c, slot, required))
            result.positions_.append({slot, QChar(), required});
        else
            result.positions_.append({Slot::Literal, c, false});
    }
    return result;
}

// The blank character gets no special treatment here: a digit slot refuses "_".
bool EditMask::Accepts(int position, QChar c) const {
    if (position < 0 || position >= positions_.size())
        return false;
    switch (positions_[position].slot) {
    case Slot::Digit:
        return c.isDigit();
    case Slot::Letter:
        return c.isLetter();
    case Slot::AlphaNumeric:
        return c.isLetterOrNumber();
    case Slot::Any:
        return !c.isNull();
    case Slot::Literal:
        return c == positions_[position].literal;
    }
    return false;
}

// With "99/99", both "1234" and "12/34" come out as "12/34", and "1" as "1_/__". Characters beyond
// the last slot are dropped.
QString EditMask::Format(const QString& value) const {
    if (positions_.isEmpty())
        return value;
    QString out;
    out.reserve(positions_.size());
    int next = 0;
    for (const Position& p : positions_) {
        if (p.slot == Slot::Literal) {
            out.append(p.literal);
            if (next < value.size() && value[next] == p.literal)
                ++next; // the value already carries this literal
            continue;
        }
        out.append(next < value.size() ? value[next++] : blank_);
    }
    return out;
}

// Works by position, so the text must be laid out as Format does it.
QString EditMask::StripLiterals(const QString& text) const {
    if (positions_.isEmpty())
        return text;
    QString out;
    for (int i = 0; i < text.size() && i < positions_.size(); ++i) {
        if (positions_[i].slot != Slot::Literal && text[i] != blank_)
            out.append(text[i]);
    }
    return out;
}

// For "99/99", "1_/34" is stored as "1 /34" with literals, and as "134" without them. A text with
// nothing filled in gives an empty string in both cases, so bare literals are not stored.
QString EditMask::StoredValue(const QString& text) const {
    if (positions_.isEmpty())
        return text;
    const QString filled = StripLiterals(text);
    if (!savesLiterals_ || filled.trimmed().isEmpty())
        return filled.trimmed().isEmpty() ? QString() : filled;
    QString out = text;
    out.replace(blank_, QLatin1Char(' '));
    return out;
}

QString FormatMaskText(const QString& mask, const QString& value) {
    return EditMask::Parse(mask).Format(value);
}

} // namespace zeb
