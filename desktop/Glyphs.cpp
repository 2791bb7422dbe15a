/*
 * Draws button icons in code on a 16 by 16 pixel canvas. Table pairs each picture name with a
 * drawing function, and Icon runs the matching one on a transparent pixmap. ForButton first
 * translates a design's glyph name through kAliases and then calls Icon, so a new alias needs a
 * table entry of the same picture name. Coordinates in the drawing functions are pixels from the
 * top left corner.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <functional>
#include <vector>

namespace zeb::desktop {

namespace {

using Draw = std::function<void(QPainter&)>;

const QColor kInk(0x20, 0x20, 0x20);
const QColor kBlue(0x10, 0x40, 0xa0);
const QColor kGreen(0x10, 0x80, 0x20);
const QColor kRed(0xb0, 0x18, 0x18);

// Fills a triangle 5 pixels wide and 10 high, centred on y 8. x is its left edge in both
// directions: with x 6 the left arrow has its tip at 6 and its base at 11, the right arrow the
// reverse.
void Arrow(QPainter& p, bool left, int x) {
    QPainterPath path;
    if (left) {
        path.moveTo(x + 5, 3);
        path.lineTo(x, 8);
        path.lineTo(x + 5, 13);
    } else {
        path.moveTo(x, 3);
        path.lineTo(x + 5, 8);
        path.lineTo(x, 13);
    }
    path.closeSubpath();
    p.fillPath(path, kInk);
}

// A stroke 2 pixels wide that covers y 3 to 13, matching the height of the arrows beside it.
void Bar(QPainter& p, int x) {
    p.fillRect(QRect(x, 3, 2, 11), kInk);
}

struct NamedDraw {
    const char* name;
    Draw draw;
};

// Centres bold text on the whole canvas. The size is in pixels, so the letters fit the 16 pixel
// square whatever the screen's resolution. Font and pen stay changed on the painter, so drawing
// that follows must set its own.
void Letters(QPainter& p, const QString& text, const QColor& color, int pixels) {
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(pixels);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

// Runs from bottom left to top right and sets its own pen, so it can be laid over another picture.
void Slash(QPainter& p) {
    p.setPen(QPen(kRed, 2));
    p.drawLine(3, 13, 13, 3);
}

// Built once, on the first call, and shared afterwards. Names must be unique, as the search in
// Icon stops at the first match.
const std::vector<NamedDraw>& Table() {
    static const std::vector<NamedDraw> table{
        {"first",
         [](QPainter& p) {
             Bar(p, 3);
             // The second arrow starts 4 pixels after the first, less than an arrow's width of 5,
             // so the two touch and read as one double arrow.
             Arrow(p, true, 6);
             Arrow(p, true, 10);
         }},
        {"prior",
         [](QPainter& p) {
             Arrow(p, true, 6);
         }},
        {"next",
         [](QPainter& p) {
             Arrow(p, false, 6);
         }},
        {"last",
         [](QPainter& p) {
             Arrow(p, false, 2);
             Arrow(p, false, 6);
             Bar(p, 12);
         }},
        {"insert",
         [](QPainter& p) {
             // Two bars 13 by 3 cross at their middle, pixels 7 to 9 both ways, and form a plus.
             p.fillRect(QRect(7, 2, 3, 13), kGreen);
             p.fillRect(QRect(2, 7, 13, 3), kGreen);
         }},
        {"delete",
         [](QPainter& p) {
             p.fillRect(QRect(2, 7, 13, 3), kRed);
         }},
        {"edit",
         [](QPainter& p) {
             p.setPen(QPen(kBlue, 2));
             p.drawLine(4, 13, 13, 4);
             p.setPen(QPen(kInk, 1));
             p.drawLine(3, 14, 6, 14);
         }},
        {"post",
         [](QPainter& p) {
             p.setPen(QPen(kGreen, 2.2));
             p.drawPolyline(QPolygon({QPoint(3, 9), QPoint(7, 13), QPoint(14, 4)}));
         }},
        {"cancel",
         [](QPainter& p) {
             p.setPen(QPen(kRed, 2.2));
             p.drawLine(4, 4, 12, 12);
             p.drawLine(12, 4, 4, 12);
         }},
        {"refresh",
         [](QPainter& p) {
             p.setPen(QPen(kBlue, 2));
             // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The
             // arc starts at 60 degrees and sweeps 280, which leaves an 80 degree gap at the
             // right, with the square below marking its upper end.
             p.drawArc(QRect(3, 3, 10, 10), 60 * 16, 280 * 16);
             p.fillRect(QRect(10, 2, 4, 4), kBlue);
         }},
        {"lookup",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.6));
             p.drawEllipse(QRect(2, 2, 8, 8));
             p.setPen(QPen(kInk, 2.4));
             p.drawLine(9, 9, 14, 14);
         }},
        {"ellipsis",
         [](QPainter& p) {
             // Dots 2 pixels wide at x 3, 7 and 11, so the gaps are 2 pixels as well.
             for (int x : {3, 7, 11})
                 p.fillRect(QRect(x, 10, 2, 2), kInk);
         }},
        {"calendar",
         [](QPainter& p) {
             p.setPen(kInk);
             p.drawRect(QRect(2, 3, 12, 11));
             // 13 wide against the frame's 12, because an outlined rectangle covers one pixel more
             // than its width.
             p.fillRect(QRect(2, 3, 13, 3), kRed);
             // Two rows of three dots stand for the days.
             for (int y : {8, 11})
                 for (int x : {4, 7, 10})
                     p.fillRect(QRect(x, y, 2, 2), kInk);
         }},
        {"print",
         [](QPainter& p) {
             p.setPen(kInk);
             p.drawRect(QRect(4, 2, 8, 4));
             // Painted over the lower edge of the upper sheet; the lower sheet is outlined
             // afterwards so that it lies on top of the grey body.
             p.fillRect(QRect(2, 6, 13, 6), QColor(0x90, 0x90, 0x90));
             p.drawRect(QRect(4, 10, 8, 4));
         }},
        {"help",
         [](QPainter& p) {
             QFont font = p.font();
             font.setBold(true);
             font.setPixelSize(14);
             p.setFont(font);
             p.setPen(kBlue);
             p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
         }},
        {"close",
         [](QPainter& p) {
             p.setPen(kInk);
             p.drawRect(QRect(3, 2, 8, 12));
             p.fillRect(QRect(9, 7, 6, 2), kRed);
             p.fillRect(QRect(13, 5, 2, 6), kRed);
         }},
        {"process",
         [](QPainter& p) {
             QPainterPath path;
             path.moveTo(4, 2);
             path.lineTo(13, 8);
             path.lineTo(4, 14);
             path.closeSubpath();
             p.fillPath(path, kGreen);
         }},
        {"undo",
         [](QPainter& p) {
             p.setPen(QPen(kRed, 2));
             // The negative sweep goes clockwise: from twelve o'clock through 240 degrees. The
             // triangle below sits at the start of the arc and points left.
             p.drawArc(QRect(4, 4, 9, 9), 90 * 16, -240 * 16);
             QPainterPath head;
             head.moveTo(2, 5);
             head.lineTo(7, 1);
             head.lineTo(7, 9);
             head.closeSubpath();
             p.fillPath(head, kRed);
         }},
        {"account",
         [](QPainter& p) {
             Letters(p, QStringLiteral("Σ"), kBlue, 15);
         }},
        {"unaccount",
         [](QPainter& p) {
             Letters(p, QStringLiteral("Σ"), kBlue, 15);
             // Must come after the letter, or the letter would cover the stroke.
             Slash(p);
         }},
        {"application",
         [](QPainter& p) {
             p.setBrush(kBlue);
             // Without this the painter's default pen would outline the blue square.
             p.setPen(Qt::NoPen);
             p.drawRoundedRect(QRect(1, 1, 14, 14), 3, 3);
             QPainterPath arrow;
             arrow.moveTo(4, 7);
             arrow.lineTo(12, 7);
             arrow.lineTo(8, 12);
             arrow.closeSubpath();
             p.fillPath(arrow, Qt::white);
             // The stem ends at y 6, directly above the arrowhead's base at y 7.
             p.fillRect(QRect(7, 3, 2, 4), Qt::white);
         }},
        {"sort",
         [](QPainter& p) {
             Letters(p, QStringLiteral("AZ"), kInk, 8);
         }},
        {"autoload",
         [](QPainter& p) {
             for (int y : {3, 7, 11})
                 p.fillRect(QRect(2, y, 8, 2), kInk);
             p.fillRect(QRect(11, 6, 2, 8), kGreen);
             p.fillRect(QRect(8, 9, 8, 2), kGreen);
         }},
    };
    return table;
}

// The glyph names of the screens' designs and the picture each gets.
struct Alias {
    // Compared whole and without regard to case, so "cancelar" and "cancelada" stay separate.
    const char* glyph;
    // Has to be a name in Table; any other would give a null icon.
    const char* picture;
};

// The size is written out: an eighteenth entry needs a larger number, and with fewer entries the
// rest would hold null names.
constexpr std::array<Alias, 17> kAliases{{
    {"incluir", "insert"},
    {"alterar", "edit"},
    {"excluir", "delete"},
    {"procurar", "lookup"},
    {"pesquisar", "lookup"},
    {"verificar", "refresh"},
    {"confirmar", "post"},
    {"cancelar", "cancel"},
    {"ordenar", "sort"},
    {"imprimir", "print"},
    {"ajuda", "help"},
    {"fechar", "close"},
    {"processar", "process"},
    {"cancelada", "undo"},
    {"carregactbl", "account"},
    {"cancelaconta", "unaccount"},
    {"cadaut", "autoload"},
}};

} // namespace

// Searches in table order and paints a new pixmap on each call; nothing is cached.
QIcon Glyphs::Icon(const QString& name) {
    for (const NamedDraw& entry : Table()) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) != 0)
            continue;
        QPixmap pixmap(16, 16);
        // A new pixmap's content is undefined, so it is cleared before anything is drawn.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        entry.draw(painter);
        return QIcon(pixmap);
    }
    return {};
}

// "Pesquisar" becomes "lookup" and gets the magnifier; "print" is no alias and goes to Icon as it
// is.
QIcon Glyphs::ForButton(const QString& glyph) {
    for (const Alias& alias : kAliases) {
        if (glyph.compare(QLatin1String(alias.glyph), Qt::CaseInsensitive) == 0)
            return Icon(QLatin1String(alias.picture));
    }
    return Icon(glyph);
}

} // namespace zeb::desktop
