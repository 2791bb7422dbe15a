#pragma once

#include "ui/Color.h"
#include "ui/Font.h"

#include <QString>

#include <vector>

namespace zeb::ui {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// What drawing one grid cell produced: a record, not pixels. FillRect paints
// the cell with the brush colour and wipes what was written; TextOut writes a
// text in the font's colour at a point.
class Canvas {
public:
    struct BrushState {
        Color color = clWindow;
    };
    struct Writing {
        int x;
        int y;
        QString text;
        ui::Font font;
    };

    explicit Canvas(const Rect& cell)
        : cell_(cell) {}

    BrushState Brush;
    ui::Font Font;

    void FillRect(const Rect& rect);
    void TextOut(int x, int y, const QString& text);

    const Rect& Cell() const { return cell_; }
    Color Background() const { return background_; }
    const std::vector<Writing>& Writings() const { return writings_; }
    // The last text written, its colour and its offset from the cell's corner.
    QString Text() const;
    Color TextColor() const;
    int TextX() const;
    int TextY() const;

private:
    Rect cell_;
    Color background_ = clWindow;
    std::vector<Writing> writings_;
};

} // namespace zeb::ui
