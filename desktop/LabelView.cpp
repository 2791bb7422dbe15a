/*
 * Shows the model's caption in a QLabel. The label's size hint follows its text and font, so a
 * change of either asks the parent view to lay out its children again.
 */
#include "LabelView.h"

#include "CaptionText.h"

#include "ui/Component.h"

#include <QLabel>

namespace zeb::desktop {

LabelView::LabelView(Renderer& renderer, ui::Component& model)
    : ControlView(renderer, model)
    , label_(new QLabel) {
    label_->setObjectName(model.Name());
    // Plain text keeps a caption that contains markup from being rendered as rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Watch(label_);
}

QWidget* LabelView::Widget() const {
    return label_;
}

QSize LabelView::PlacedSize(QSize design) const {
    const QSize text = label_->sizeHint();
    // A label grows but does not shrink: design 80x13 with text 95x11 gives 95x13.
    if (Model().Kind() == ui::ComponentKind::Label)
        return design.expandedTo(text);
    // Each dimension is taken from the text only where the design has none: 0x20 with text 95x15
    // gives 95x20.
    return QSize(design.width() > 0 ? design.width() : text.width(),
                 design.height() > 0 ? design.height() : text.height());
}

void LabelView::ApplyCaption() {
    // A field's text is shown as it is; a label's "&" marks a letter.
    const QString& caption = Model().Caption();
    label_->setText(Model().Kind() == ui::ComponentKind::Label ? WithoutAccelerator(caption)
                                                               : caption);
    if (ParentView())
        ParentView()->LayoutChildren();
}

// A bold caption is wider.
void LabelView::ApplyColors() {
    ControlView::ApplyColors();
    if (ParentView())
        ParentView()->LayoutChildren();
}

} // namespace zeb::desktop
