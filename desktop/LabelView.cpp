#include "LabelView.h"

#include "CaptionText.h"

#include "ui/Component.h"

#include <QLabel>

namespace zeb::desktop {

LabelView::LabelView(Renderer& renderer, ui::Component& model)
    : ControlView(renderer, model)
    , label_(new QLabel) {
    label_->setObjectName(model.Name());
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Watch(label_);
}

QWidget* LabelView::Widget() const {
    return label_;
}

void LabelView::ApplyCaption() {
    // A field's text is shown as it is; a label's "&" marks a letter.
    const QString& caption = Model().Caption();
    label_->setText(Model().Kind() == ui::ComponentKind::Label ? WithoutAccelerator(caption)
                                                               : caption);
}

} // namespace zeb::desktop
