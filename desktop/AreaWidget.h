#pragma once

#include "ui/Bevel.h"

#include <QWidget>

#include <functional>

namespace zeb::desktop {

// The widget of a container: lays its children out again when resized, and
// paints the platform's panel bevels and centred caption.
class AreaWidget : public QWidget {
public:
    explicit AreaWidget(QWidget* parent = nullptr);

    std::function<void()> OnResize;

    void SetBevels(ui::Bevel outer, ui::Bevel inner);
    void SetCaption(const QString& caption);
    // The width the bevels take at each edge.
    int BevelWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ui::Bevel outer_ = ui::Bevel::None;
    ui::Bevel inner_ = ui::Bevel::None;
    QString caption_;
};

} // namespace zeb::desktop
