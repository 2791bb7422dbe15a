/*
 * Lays out the three kinds of line and passes them all through Write to the sink.
 */
#include "scenario/Transcript.h"

namespace zeb::scenario {

void Transcript::Step(int line, const QString& source) {
    Write(QStringLiteral("%1  %2").arg(line, 4).arg(source));
}

void Transcript::Event(const QString& text) {
    Write(QStringLiteral("        %1").arg(text));
}

void Transcript::Plain(const QString& text) {
    Write(text);
}

void Transcript::Write(const QString& line) {
    // Held during the sink call too, so lines from two threads come out one after the other; the
    // sink must not write to this transcript itself.
    std::lock_guard lock(mutex_);
    sink_(line);
}

} // namespace zeb::scenario
