#pragma once

#include <QString>

#include <cstdint>

namespace zeb::ui {

// A colour as the screens name it: one of the platform's named colours
// (standard ones such as clBlue, system ones such as clBtnFace) or a plain RGB
// value. Named colours keep their name so a design round-trips and a renderer
// can follow the desktop's theme; Rgb() gives the value we chose for each.
class Color {
public:
    constexpr Color() = default;
    static constexpr Color FromRgb(int red, int green, int blue) {
        return Color(-1, (std::uint32_t(red & 0xff) << 16) | (std::uint32_t(green & 0xff) << 8) |
                             std::uint32_t(blue & 0xff));
    }
    // "clInfoBk" and the other names, or "#RRGGBB". Throws zeb::Error otherwise.
    static Color FromName(const QString& name);

    // The colour's name, or "#RRGGBB" for a plain value.
    QString Name() const;
    // 0xRRGGBB.
    std::uint32_t Rgb() const;
    bool IsNamed() const { return named_ >= 0; }

    friend constexpr bool operator==(const Color& a, const Color& b) {
        return a.named_ == b.named_ && (a.named_ >= 0 || a.rgb_ == b.rgb_);
    }

    // Index into the table of named colours; public for the constants below.
    static constexpr Color Named(int index) { return Color(index, 0); }

private:
    constexpr Color(int named, std::uint32_t rgb)
        : named_(named)
        , rgb_(rgb) {}

    int named_ = 0; // clWindowText
    std::uint32_t rgb_ = 0;
};

// The order matches the table in Color.cpp.
inline constexpr Color clWindowText = Color::Named(0);
inline constexpr Color clWindow = Color::Named(1);
inline constexpr Color clBtnFace = Color::Named(2);
inline constexpr Color clBtnText = Color::Named(3);
inline constexpr Color clHighlight = Color::Named(4);
inline constexpr Color clHighlightText = Color::Named(5);
inline constexpr Color clInfoBk = Color::Named(6);
inline constexpr Color clInfoText = Color::Named(7);
inline constexpr Color clInactiveCaptionText = Color::Named(8);
inline constexpr Color clGrayText = Color::Named(9);
inline constexpr Color clBlack = Color::Named(10);
inline constexpr Color clMaroon = Color::Named(11);
inline constexpr Color clGreen = Color::Named(12);
inline constexpr Color clOlive = Color::Named(13);
inline constexpr Color clNavy = Color::Named(14);
inline constexpr Color clPurple = Color::Named(15);
inline constexpr Color clTeal = Color::Named(16);
inline constexpr Color clGray = Color::Named(17);
inline constexpr Color clSilver = Color::Named(18);
inline constexpr Color clRed = Color::Named(19);
inline constexpr Color clLime = Color::Named(20);
inline constexpr Color clYellow = Color::Named(21);
inline constexpr Color clBlue = Color::Named(22);
inline constexpr Color clFuchsia = Color::Named(23);
inline constexpr Color clAqua = Color::Named(24);
inline constexpr Color clWhite = Color::Named(25);

} // namespace zeb::ui
