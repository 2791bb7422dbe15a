/*
 * Splits at the first bar only, so later bars stay in the empty text; a blank second part gets the
 * default message.
 */
#include "PickTitle.h"

PickTitle PickTitle::Parse(const QString& text) {
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    PickTitle parsed;
    parsed.title = bar < 0 ? text : text.left(bar);
    parsed.emptyText = bar < 0 ? QString() : text.mid(bar + 1);
    if (parsed.emptyText.trimmed().isEmpty())
        parsed.emptyText = QStringLiteral("Nenhum registro encontrado.");
    return parsed;
}
