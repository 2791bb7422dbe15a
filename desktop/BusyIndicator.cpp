/*
 * Shows a frameless box with an endless progress bar while nested busy periods last. Each Start
 * needs its own Stop: the first Start records the window to return to, and the last Stop hides the
 * box and passes that window to RestoreActivation. An inner Start also changes the text and
 * position, which its Stop does not put back.
 */
#include "BusyIndicator.h"

#include "HostTexts.h"
#include "WindowActivation.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace zeb::desktop {

BusyIndicator::BusyIndicator()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus)
    , label_(new QLabel(this))
    , bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("busyIndicator"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#busyIndicator { border: 1px solid palette(dark); }"));
    // An equal minimum and maximum put QProgressBar in its busy mode, which shows movement without
    // a percentage.
    bar_->setRange(0, 0);
    bar_->setTextVisible(false);
    bar_->setFixedHeight(14);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    setFixedSize(220, 64);
}

QString BusyIndicator::TextForKind(int kind) {
    switch (kind) {
    case 6:
        return texts::kBusyLoading;
    case 1:
        return texts::kBusySaving;
    default:
        return texts::kBusyWorking;
    }
}

QString BusyIndicator::Text() const {
    return label_->text();
}

void BusyIndicator::Start(int kind, QWidget* over) {
    if (depth_++ == 0)
        over_ = over;
    label_->setText(TextForKind(kind));
    Place(over);
    show();
    raise();
    // Paint now: the call that follows blocks the event loop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BusyIndicator::Stop() {
    // An unmatched Stop is ignored, so depth_ never drops below zero.
    if (depth_ == 0)
        return;
    if (--depth_ > 0)
        return;
    hide();
    RestoreActivation(over_);
}

void BusyIndicator::Place(QWidget* over) {
    QRect area;
    if (over)
        area = QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    else if (const QScreen* screen = QApplication::primaryScreen())
        area = screen->availableGeometry();
    // The 220 by 64 box has its centre at (109, 31), so an area centred at (500, 400) puts its
    // corner at (391, 369).
    move(area.center() - rect().center());
}

} // namespace zeb::desktop
