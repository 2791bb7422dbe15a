#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace zeb::desktop {

// The busy animation: a small box with a running bar over the main window,
// a window of its own so that no dialog it was shown over takes it along,
// shown while a load, save or processing call runs. Calls are synchronous on
// the interface thread, so Start paints the box before the call blocks.
class BusyIndicator : public QWidget {
public:
    BusyIndicator();

    // Shows the box centred over the window over (the screen when null).
    // Nested starts stack; the box goes when the last one stops.
    void Start(int kind, QWidget* over);
    void Stop();
    bool Running() const { return depth_ > 0; }
    QString Text() const;

    static QString TextForKind(int kind);

private:
    void Place(QWidget* over);

    QLabel* label_;
    QProgressBar* bar_;
    int depth_ = 0;
    QPointer<QWidget> over_;
};

} // namespace zeb::desktop
