/*
 * Paints up to two nested one-pixel bevels and a centred caption, and passes each resize on
 * through OnResize. The setters store their values and request a repaint; paintEvent reads them
 * later. BevelWidth counts the same one-pixel steps that paintEvent draws, so the two must change
 * together.
 */
#include "AreaWidget.h"

#include <QPainter>

namespace zeb::desktop {

namespace {

// Raised puts the light colour at the top and left; a bevel that is neither Raised nor None swaps
// the two. QRect's right and bottom are inclusive, so the lines stay inside rect.
void DrawBevel(QPainter& painter, QRect rect, ui::Bevel bevel, const QPalette& palette) {
    if (bevel == ui::Bevel::None)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor& topLeft = bevel == ui::Bevel::Raised ? light : dark;
    const QColor& bottomRight = bevel == ui::Bevel::Raised ? dark : light;
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

AreaWidget::AreaWidget(QWidget* parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
}

void AreaWidget::SetBevels(ui::Bevel outer, ui::Bevel inner) {
    outer_ = outer;
    inner_ = inner;
    update();
}

void AreaWidget::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

int AreaWidget::BevelWidth() const {
    return (outer_ != ui::Bevel::None ? 1 : 0) + (inner_ != ui::Bevel::None ? 1 : 0);
}

void AreaWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (OnResize)
        OnResize();
}

void AreaWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rect = this->rect();
    DrawBevel(painter, rect, outer_, palette());
    // The inner bevel moves in by a pixel only when an outer one was drawn; alone it sits on the
    // edge.
    if (outer_ != ui::Bevel::None)
        rect.adjust(1, 1, -1, -1);
    DrawBevel(painter, rect, inner_, palette());
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(this->rect(), Qt::AlignCenter, caption_);
    }
}

} // namespace zeb::desktop
