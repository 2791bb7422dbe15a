#pragma once

#include <QWidget>

#include <functional>

namespace zeb::desktop::test {

// Runs act on the next modal window once it shows (exec() blocks the test),
// failing the test when none shows within a few seconds.
void WhenModalShows(std::function<void(QWidget& modal)> act);

// Reads the text of the message box that shows next and closes it with the
// button of that caption (the first button when empty).
void AnswerNextBox(QString& text, const QString& button = {});

} // namespace zeb::desktop::test
