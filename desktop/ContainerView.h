#pragma once

#include "ControlView.h"

class QGroupBox;

namespace zeb::desktop {

class AreaWidget;

// Panels and scroll boxes: a filled area with the panel's bevels.
class PanelView : public ControlView {
public:
    PanelView(Renderer& renderer, ui::Component& model);

    QWidget* Widget() const override;
    QWidget* ChildArea() const override;
    QRect ClientRect() const override;
    void Sync(ui::Property property) override;

protected:
    void ApplyColors() override;
    void ApplyCaption() override;

private:
    AreaWidget* area_;
};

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

// The page of a tab sheet; the page control shows it and names its tab.
class TabSheetView : public ControlView {
public:
    TabSheetView(Renderer& renderer, ui::Component& model);

    QWidget* Widget() const override;
    QWidget* ChildArea() const override;
    void Sync(ui::Property property) override;

protected:
    void ApplyColors() override;
    void ApplyVisible() override {}

private:
    AreaWidget* area_;
};

} // namespace zeb::desktop
