#pragma once

#include "ControlView.h"

class QGroupBox;

namespace zeb::desktop {

// A framed box with a caption; its children sit below the caption.
class GroupBoxView : public ControlView {
public:
    GroupBoxView(Renderer& renderer, ui::Component& model);

    QWidget* Widget() const override;
    QWidget* ChildArea() const override;
    QRect ClientRect() const override;

protected:
    void ApplyColors() override;
    void ApplyCaption() override;

private:
    QGroupBox* box_;
};

} // namespace zeb::desktop
