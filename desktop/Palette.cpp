/*
 * Translates the model's colours and font styles into Qt's and supplies the application-wide look.
 * FillBackground is built on ToQColor and changes one widget, while ClassicPalette and DesignFont
 * return fresh values for the caller to apply.
 */
#include "Palette.h"

#include <QWidget>

namespace zeb::desktop {

QColor ToQColor(ui::Color color) {
    // QRgb is laid out as 0xAARRGGBB, so the OR makes the colour opaque: an Rgb() of 0x000080
    // becomes 0xff000080.
    return QColor::fromRgb(QRgb(0xff000000u | color.Rgb()));
}

QFont ToQFont(const ui::Font& font, const QFont& base) {
    // Family and size stay those of base; nothing but the three style flags comes from the model.
    QFont result = base;
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

void FillBackground(QWidget& widget, ui::Color color) {
    // Works on a copy of the widget's own palette, so its other roles keep their colours.
    QPalette palette = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, ToQColor(color));
    widget.setPalette(palette);
    // Without this, Qt does not paint the Window colour of a plain child widget, which would show
    // its parent through.
    widget.setAutoFillBackground(true);
}

QPalette ClassicPalette() {
    QPalette palette;
    const QColor face = ToQColor(ui::clBtnFace);
    const QColor text = ToQColor(ui::clWindowText);
    // Active and Inactive get the same colours, so a window looks no different when it loses the
    // focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::Base, ToQColor(ui::clWindow));
        palette.setColor(group, QPalette::AlternateBase, QColor(0xf4, 0xf4, 0xf4));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, ToQColor(ui::clHighlight));
        palette.setColor(group, QPalette::HighlightedText, ToQColor(ui::clHighlightText));
        palette.setColor(group, QPalette::ToolTipBase, ToQColor(ui::clInfoBk));
        palette.setColor(group, QPalette::ToolTipText, ToQColor(ui::clInfoText));
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(0xdf, 0xdf, 0xdf));
        palette.setColor(group, QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
        palette.setColor(group, QPalette::Dark, ToQColor(ui::clGray));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, face);
    palette.setColor(QPalette::Disabled, QPalette::Button, face);
    // A disabled field takes the face colour instead of white. Roles not set for Disabled, such as
    // Highlight, keep what the default QPalette holds.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(ui::clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(ui::clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(ui::clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Dark, ToQColor(ui::clGray));
    return palette;
}

QFont DesignFont() {
    // Condensed: the designs' widths were made for a narrow 8-point face.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // Pixels, not points, keep the text the same size at any screen resolution setting: 8 points
    // at 96 dpi are 8 * 96 / 72 = 10.67, so 11.
    font.setPixelSize(11);
    return font;
}

} // namespace zeb::desktop
