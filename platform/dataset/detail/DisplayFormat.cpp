/*
 * Turns a display format into up to three sections once, then renders numbers with them. Parse
 * splits the format at its semicolons and hands each piece to ParseSection, which reduces it to
 * literal text and digit counts. Format picks a section by the sign of the value and by whether it
 * rounds to zero, and Render builds the text. Rounding works on decimal digit strings rather than
 * on binary doubles, and the separators are passed in on each call.
 */
#include "dataset/detail/DisplayFormat.h"

#include "core/Error.h"
#include "dataset/detail/Messages.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <string>

namespace zeb::data::detail {

namespace {

// Splits at semicolons outside quotes. The quote characters stay in the pieces because
// ParseSection reads them again, and an empty format still gives one empty section.
QStringList SplitSections(const QString& format) {
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : format) {
        if (quote.isNull() && c == u';') {
            sections.append(QString());
            continue;
        }
        if (quote.isNull() && (c == u'\'' || c == u'"'))
            quote = c;
        else if (c == quote)
            quote = QChar();
        sections.last().append(c);
    }
    return sections;
}

// The decimal digits of magnitude rounded half away from zero to maxDecimals,
// read from its shortest exact text so 2.675 rounds as written, to 2.68.
void RoundedDigits(double magnitude, int maxDecimals, std::string& integer, std::string& fraction) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    // The text has one digit, then perhaps a point and more digits, then the exponent. 2.675 reads
    // "2.675e+00", giving digits "2675" and point 1; 1 reads "1e+00" and has no point to skip.
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
    const int exponent = std::stoi(text.substr(e + 1));
    const int point = exponent + 1; // digits before the decimal point
    if (point > 0) {
        // Shortest text leaves out trailing zeros: 1200 gives "12" with point 4 and is filled up
        // to "1200".
        if (static_cast<int>(digits.size()) < point)
            digits.append(point - digits.size(), '0');
        integer = digits.substr(0, point);
        fraction = digits.substr(point);
    } else {
        integer.clear();
        // Zeros between the decimal point and the first digit are restored: 0.05 has point -1, so
        // the fraction is "05".
        fraction = std::string(-point, '0') + digits;
    }
    // A fraction that is already short enough is returned unpadded; Render adds the zeros that the
    // format demands.
    if (static_cast<int>(fraction.size()) <= maxDecimals)
        return;
    const bool up = fraction[maxDecimals] >= '5';
    fraction.resize(maxDecimals);
    if (!up)
        return;
    // Joining both parts lets a carry cross the decimal point. 9.99 to one decimal becomes "99",
    // then "00", then "100", which is split back into "10" and "0" because the fraction keeps its
    // length.
    std::string all = integer + fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0 && all[i] == '9'; --i)
        all[i] = '0';
    if (i >= 0)
        ++all[i];
    else
        all.insert(all.begin(), '1');
    integer = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(all.size() - fraction.size());
}

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

} // namespace

DisplayFormat DisplayFormat::Parse(const QString& format) {
    const QStringList texts = SplitSections(format);
    // sections_ has three slots, so this test also keeps the loop below inside the array.
    if (texts.size() > 3)
        throw Error(Messages::BadDisplayFormat(format, QStringLiteral("mais de três seções")));
    DisplayFormat result;
    for (int i = 0; i < texts.size(); ++i)
        result.sections_[i] = ParseSection(format, texts[i]);
    // Only the first section must contain digits; the negative and zero sections may be plain
    // text.
    if (!result.sections_[0].hasDigits)
        throw Error(Messages::BadDisplayFormat(format, QStringLiteral("faltam dígitos (0 ou #)")));
    return result;
}

DisplayFormat::Section DisplayFormat::ParseSection(const QString& format, const QString& text) {
    // Scanning only moves forward through these parts, which is how digits after a suffix are
    // detected.
    enum class Part { Prefix, Integer, Decimals, Suffix };
    Section section;
    // An empty section counts as absent, so in "0.00;;" negatives and zeros fall back to the first
    // section.
    section.present = !text.isEmpty();
    Part part = Part::Prefix;
    bool optionalDecimal = false;
    auto literal = [&](const QString& chars) {
        if (part == Part::Prefix) {
            section.prefix += chars;
        } else {
            part = Part::Suffix;
            section.suffix += chars;
        }
    };
    auto fail = [&](const char* reason) {
        return Error(Messages::BadDisplayFormat(format, QString::fromUtf8(reason)));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype close = text.indexOf(c, i + 1);
            if (close < 0)
                throw fail("aspas sem fechamento");
            literal(text.mid(i + 1, close - i - 1));
            i = close;
        } else if (c == u'0' || c == u'#') {
            if (part == Part::Suffix)
                throw fail("dígitos separados por texto");
            if (part == Part::Prefix)
                part = Part::Integer;
            section.hasDigits = true;
            if (part == Part::Integer) {
                // "#" adds nothing in the integer part, since Render never drops integer digits.
                // "#,##0.0#" ends with minInteger 1, grouping, minDecimals 1 and maxDecimals 2.
                section.minInteger += c == u'0';
            } else if (c == u'0') {
                // Required decimals must come first, because only their number is kept and not
                // their positions.
                if (optionalDecimal)
                    throw fail("'0' depois de '#' nas decimais");
                ++section.minDecimals;
                ++section.maxDecimals;
            } else {
                optionalDecimal = true;
                ++section.maxDecimals;
            }
        } else if (c == u',' && part != Part::Suffix) {
            if (part == Part::Decimals)
                throw fail("',' nas decimais");
            part = Part::Integer;
            section.grouping = true;
        } else if (c == u'.' && part != Part::Suffix) {
            if (part == Part::Decimals)
                throw fail("dois pontos decimais");
            part = Part::Decimals;
        } else {
            literal(QString(c));
        }
    }
    return section;
}

QString DisplayFormat::Render(const Section& section, double magnitude, QChar decimal,
                              QChar thousand) {
    if (!section.hasDigits)
        return section.prefix + section.suffix;
    std::string integer;
    std::string fraction;
    RoundedDigits(magnitude, section.maxDecimals, integer, fraction);
    // Optional decimals vanish when zero: 1.999 under "0.##" rounds to "00", which is trimmed
    // away, and shows "2" without a separator.
    while (static_cast<int>(fraction.size()) > section.minDecimals && fraction.back() == '0')
        fraction.pop_back();
    if (static_cast<int>(fraction.size()) < section.minDecimals)
        fraction.append(section.minDecimals - fraction.size(), '0');
    // Leading zeros are removed and then refilled to minInteger, so 0.5 shows as ",5" under "#.##"
    // and as "0,5" under "0.##".
    const std::size_t firstDigit = integer.find_first_not_of('0');
    integer = firstDigit == std::string::npos ? std::string() : integer.substr(firstDigit);
    if (static_cast<int>(integer.size()) < section.minInteger)
        integer.insert(0, section.minInteger - integer.size(), '0');

    QString text = section.prefix;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A separator goes where a multiple of three digits remains: in "1234" that is before
        // index 1, giving "1.234".
        if (section.grouping && i > 0 && (integer.size() - i) % 3 == 0)
            text += thousand;
        text += QLatin1Char(integer[i]);
    }
    if (!fraction.empty()) {
        text += decimal;
        text += QLatin1String(fraction.data(), static_cast<qsizetype>(fraction.size()));
    }
    return text + section.suffix;
}

QString DisplayFormat::Format(double value, QChar decimal, QChar thousand) const {
    const double magnitude = std::fabs(value);
    std::string integer;
    std::string fraction;
    // Zero is judged after rounding to the first section's decimals, so 0.001 under "0.00" counts
    // as zero.
    RoundedDigits(magnitude, sections_[0].maxDecimals, integer, fraction);
    const bool zero = AllZero(integer) && AllZero(fraction);
    if (zero && sections_[2].present)
        return Render(sections_[2], 0.0, decimal, thousand);
    // A negative section gets the magnitude without a minus; its own text, such as parentheses,
    // has to show the sign.
    if (value < 0 && sections_[1].present)
        return Render(sections_[1], magnitude, decimal, thousand);
    const QString text = Render(sections_[0], magnitude, decimal, thousand);
    // The minus is left out when the digits round to zero: -0.001 under "0.00" shows "0,00".
    return value < 0 && !zero ? QStringLiteral("-") + text : text;
}

} // namespace zeb::data::detail
