/*
 * Translates between colour text and Color values through one table, in which a named colour is
 * just an index. What Name() returns can be given back to FromName() and yields an equal colour.
 */
#include "Color.h"

#include "core/Error.h"

#include <array>

namespace zeb::ui {

namespace {

struct NamedColor {
    const char* name;
    std::uint32_t rgb;
};

// System colours take the values of the classic desktop scheme.
constexpr std::array<NamedColor, 26> kNamed{{
    {"clWindowText", 0x000000}, {"clWindow", 0xffffff},    {"clBtnFace", 0xc0c0c0},
    {"clBtnText", 0x000000},    {"clHighlight", 0x000080}, {"clHighlightText", 0xffffff},
    {"clInfoBk", 0xffffe1},     {"clInfoText", 0x000000},  {"clInactiveCaptionText", 0xc0c0c0},
    {"clGrayText", 0x808080},   {"clBlack", 0x000000},     {"clMaroon", 0x800000},
    {"clGreen", 0x008000},      {"clOlive", 0x808000},     {"clNavy", 0x000080},
    {"clPurple", 0x800080},     {"clTeal", 0x008080},      {"clGray", 0x808080},
    {"clSilver", 0xc0c0c0},     {"clRed", 0xff0000},       {"clLime", 0x00ff00},
    {"clYellow", 0xffff00},     {"clBlue", 0x0000ff},      {"clFuchsia", 0xff00ff},
    {"clAqua", 0x00ffff},       {"clWhite", 0xffffff},
}};

} // namespace

Color Color::FromName(const QString& name) {
    for (int i = 0; i < int(kNamed.size()); ++i) {
        // Case is ignored on input, but Name() later returns the table's spelling.
        if (name.compare(QLatin1String(kNamed[i].name), Qt::CaseInsensitive) == 0)
            return Named(i);
    }
    if (name.size() == 7 && name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // "#FFFFE1" becomes 0xFFFFE1 and splits into 255, 255 and 225. It stays a plain value, so
        // it is not equal to clInfoBk although both have the same Rgb().
        const uint value = name.mid(1).toUInt(&ok, 16);
        if (ok)
            return FromRgb(int(value >> 16), int((value >> 8) & 0xff), int(value & 0xff));
    }
    throw Error(
        QStringLiteral("Cor inválida \"%1\": use um nome como clInfoBk ou #RRGGBB.").arg(name));
}

QString Color::Name() const {
    if (named_ >= 0)
        return QLatin1String(kNamed[named_].name);
    // The padding keeps leading zeros: 0x0000FF converts to "ff" and ends as "#0000FF", the seven
    // characters FromName() asks for.
    return QLatin1Char('#') +
           QString::number(rgb_, 16).rightJustified(6, QLatin1Char('0')).toUpper();
}

std::uint32_t Color::Rgb() const {
    return named_ >= 0 ? kNamed[named_].rgb : rgb_;
}

} // namespace zeb::ui
