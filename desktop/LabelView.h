#pragma once

#include "ControlView.h"

class QLabel;

namespace zeb::desktop {

// Labels and field labels (DBText): the caption, "&" marking the letter that
// focuses the labelled control.
class LabelView : public ControlView {
public:
    LabelView(Renderer& renderer, ui::Component& model);

    QWidget* Widget() const override;
    // Labels size themselves to their caption, as on the platform; a field
    // label keeps a size it was given.
    QSize PlacedSize(QSize design) const override;

protected:
    void ApplyCaption() override;
    void ApplyColors() override;

private:
    QLabel* label_;
};

} // namespace zeb::desktop
