#pragma once

#include "ui/Align.h"

#include <QRect>

#include <vector>

namespace zeb::desktop {

// Where aligned controls go in their parent, as on the platform: top-aligned
// controls stack down from the top (ordered by their Top), bottom-aligned up
// from the bottom, then left and right ones share what is left between them,
// and client-aligned ones fill the rest. A non-aligned control keeps its bounds.
struct AlignItem {
    ui::Align align = ui::Align::None;
    QRect bounds;
};

std::vector<QRect> AlignLayout(const QRect& client, const std::vector<AlignItem>& items);

} // namespace zeb::desktop
