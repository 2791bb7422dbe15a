/*
 * Shows a component as a titled frame whose widget paints itself and reports each resize, upon
 * which the view lays out its children again. The children live directly in the box, and
 * ClientRect keeps them clear of the caption and the frame.
 */
#include "GroupBoxView.h"

#include "Palette.h"

#include "ui/Component.h"

#include <QGroupBox>
#include <QPainter>
#include <QResizeEvent>

#include <functional>

namespace zeb::desktop {

namespace {

// A group box that lays its children out again when resized, drawn as on
// the platform: an etched frame with the caption on its top line.
class GroupBoxWidget : public QGroupBox {
public:
    explicit GroupBoxWidget(std::function<void()> onResize)
        : onResize_(std::move(onResize)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        // The base class handles the resize first, so the layout callback runs after it.
        QGroupBox::resizeEvent(event);
        onResize_();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // The top edge drops by half the text height so the line runs through the middle of the
        // caption: a height of 16 puts it at 8.
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        // The light rectangle lies one pixel right of and below the dark one, which gives the
        // etched look.
        painter.drawRect(frame.adjusted(1, 1, 0, 0));
        if (title().isEmpty())
            return;
        const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        // Erases the frame line behind the caption. The 4 extra pixels leave 2 on either side of
        // the centred text.
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }

private:
    std::function<void()> onResize_;
};

} // namespace

GroupBoxView::GroupBoxView(Renderer& renderer, ui::Component& model)
    : ControlView(renderer, model)
    , box_(new GroupBoxWidget([this] { LayoutChildren(); })) {
    box_->setObjectName(model.Name());
    Watch(box_);
}

QWidget* GroupBoxView::Widget() const {
    return box_;
}
QWidget* GroupBoxView::ChildArea() const {
    return box_;
}

QRect GroupBoxView::ClientRect() const {
    const int captionHeight = box_->fontMetrics().height();
    return box_->rect().adjusted(2, captionHeight, -2, -2);
}

void GroupBoxView::ApplyColors() {
    ControlView::ApplyColors();
    FillBackground(*box_, Model().GetColor());
}

void GroupBoxView::ApplyCaption() {
    box_->setTitle(Model().Caption());
}

} // namespace zeb::desktop
