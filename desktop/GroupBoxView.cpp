#include "GroupBoxView.h"

#include "Palette.h"

#include "ui/Component.h"

#include <QGroupBox>
#include <QResizeEvent>

#include <functional>

namespace zeb::desktop {

namespace {

// A group box that lays its children out again when resized.
class GroupBoxWidget : public QGroupBox {
public:
    explicit GroupBoxWidget(std::function<void()> onResize)
        : onResize_(std::move(onResize)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QGroupBox::resizeEvent(event);
        onResize_();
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
