#include "scenario/Transcript.h"

namespace zeb::scenario {

void Transcript::Step(int line, const QString& source) {
    sink_(QStringLiteral("%1  %2").arg(line, 4).arg(source));
}

void Transcript::Event(const QString& text) {
    sink_(QStringLiteral("        %1").arg(text));
}

void Transcript::Plain(const QString& text) {
    sink_(text);
}

} // namespace zeb::scenario
