/*
 * Computes where docked controls go inside a client rectangle. Top, Bottom, Left and Right items
 * are placed in that order, each cutting a strip off the remaining free area, and Client items
 * then receive what is left. Results keep the order of the input, whatever order the items were
 * placed in.
 */
#include "AlignLayout.h"

#include <algorithm>

namespace zeb::desktop {

namespace {

// The order in which the controls of one alignment take their place.
bool Before(ui::Align align, const QRect& a, const QRect& b) {
    switch (align) {
    case ui::Align::Top:
        return a.top() < b.top();
    case ui::Align::Bottom:
        return a.bottom() > b.bottom();
    case ui::Align::Left:
        return a.left() < b.left();
    case ui::Align::Right:
        return a.right() > b.right();
    default:
        return false;
    }
}

} // namespace

std::vector<QRect> AlignLayout(const QRect& client, const std::vector<AlignItem>& items) {
    std::vector<QRect> placed(items.size());
    QRect free = client;
    for (ui::Align align : {ui::Align::Top, ui::Align::Bottom, ui::Align::Left, ui::Align::Right,
                            ui::Align::Client}) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].align == align)
                order.push_back(i);
        }
        // A stable sort keeps controls with equal edges in input order, so the layout does not
        // vary between calls.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return Before(align, items[a].bounds, items[b].bounds);
        });
        for (std::size_t i : order) {
            const QRect& own = items[i].bounds;
            QRect& slot = placed[i];
            switch (align) {
            case ui::Align::Top:
                slot = QRect(free.left(), free.top(), free.width(), own.height());
                free.setTop(free.top() + own.height());
                break;
            case ui::Align::Bottom:
                // QRect::bottom() is top + height - 1, hence the + 1. In a free area of height 50
                // starting at 0, a control 10 high gets top 49 + 1 - 10 = 40, and the free area
                // then ends at 39.
                slot = QRect(free.left(), free.bottom() + 1 - own.height(), free.width(),
                             own.height());
                free.setBottom(free.bottom() - own.height());
                break;
            case ui::Align::Left:
                slot = QRect(free.left(), free.top(), own.width(), free.height());
                free.setLeft(free.left() + own.width());
                break;
            case ui::Align::Right:
                slot =
                    QRect(free.right() + 1 - own.width(), free.top(), own.width(), free.height());
                free.setRight(free.right() - own.width());
                break;
            default:
                // Client items do not shrink the free area, so several of them share the same
                // rectangle.
                slot = free;
                break;
            }
            // Strips can use up more than the client has. Two Top controls 30 high in a height of
            // 50 leave a free height of -10, and a Left control placed next gets height 0 instead.
            slot.setWidth(std::max(0, slot.width()));
            slot.setHeight(std::max(0, slot.height()));
        }
    }
    // Unaligned controls keep their own bounds and take no space from the others.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].align == ui::Align::None)
            placed[i] = items[i].bounds;
    }
    return placed;
}

} // namespace zeb::desktop
