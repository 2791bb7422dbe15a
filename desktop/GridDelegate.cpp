/*
 * Paints each cell entirely from the picture the view supplies, without the base class drawing.
 * The background comes first, then either an open editor with its caret or the cell's writings,
 * and last a button on top. Painter state is saved at the start and restored at the end, so clip,
 * font and pen do not leak into the next cell.
 */
#include "GridDelegate.h"

#include "GridView.h"
#include "Palette.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>

namespace zeb::desktop {

namespace {

// Where the grid's default drawing writes a cell's text.
constexpr int kDefaultOffset = 2;

} // namespace

GridDelegate::GridDelegate(GridView& view)
    : view_(view) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const CellPicture picture = view_.Picture(index.row(), index.column());
    const QRect cell = option.rect;
    painter->save();
    // Long texts and shifted writings would otherwise run into neighbouring cells.
    painter->setClipRect(cell);
    painter->fillRect(cell, picture.background);
    const QFont base = option.font;
    if (picture.editor) {
        // A one pixel outline extends a pixel past the rectangle's right and bottom, so the box is
        // shrunk to stay inside the cell.
        const QRect box = cell.adjusted(0, 0, -1, -1);
        painter->fillRect(box, Qt::white);
        painter->setPen(Qt::black);
        painter->drawRect(box);
        painter->setFont(base);
        const QRect text = cell.adjusted(2, 0, -2, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, picture.editorText);
        // The caret stands one pixel after the text's measured width, always at its end.
        const int caret =
            text.left() + painter->fontMetrics().horizontalAdvance(picture.editorText) + 1;
        painter->drawLine(caret, cell.top() + 3, caret, cell.bottom() - 3);
    } else {
        for (const CellPicture::Writing& writing : picture.writings) {
            painter->setFont(ToQFont(writing.font, base));
            painter->setPen(ToQColor(writing.font.color));
            // Numbers move to the right only at the default offset; a writing placed elsewhere
            // keeps its position.
            const bool right = picture.numeric && writing.offset.x() == kDefaultOffset;
            // The offset is taken off both sides: offset 2 in an 80 pixel cell leaves 76 pixels
            // for the text.
            const QRect text(cell.left() + writing.offset.x(), cell.top(),
                             cell.width() - 2 * writing.offset.x(), cell.height());
            painter->drawText(text, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                              writing.text);
        }
    }
    if (picture.ellipsis || picture.dropDown) {
        QStyleOptionButton button;
        button.rect = view_.ButtonRect(cell);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        // With both flags set, the button carries the dots and the arrow is drawn over them.
        button.text = picture.ellipsis ? QStringLiteral("…") : QString();
        const QWidget* widget = view_.Table();
        widget->style()->drawControl(QStyle::CE_PushButton, &button, painter, widget);
        if (picture.dropDown) {
            QStyleOption arrow;
            arrow.rect = button.rect.adjusted(3, 4, -3, -4);
            arrow.state = QStyle::State_Enabled;
            widget->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, widget);
        }
    }
    painter->restore();
}

} // namespace zeb::desktop
