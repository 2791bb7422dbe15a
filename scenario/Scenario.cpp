/*
 * Turns the text of a file into numbered steps and a list of the lines that failed to parse. Load
 * reads and decodes the bytes and passes the text to Parse, which goes line by line and collects
 * errors instead of stopping at the first.
 */
#include "scenario/Scenario.h"

#include "core/Error.h"
#include "scenario/StepParser.h"

#include <QFile>
#include <QStringDecoder>

namespace zeb::scenario {

Scenario Scenario::Parse(const QString& text, const QString& name) {
    Scenario scenario;
    scenario.name_ = name;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Line numbers count from 1, blank lines included.
        const int number = int(i) + 1;
        QString line = lines[i];
        // Splitting at \n leaves the \r of a CRLF file, which would otherwise become part of the
        // step.
        if (line.endsWith(u'\r'))
            line.chop(1);
        try {
            if (auto step = StepParser::Parse(line, number))
                scenario.steps_.push_back(std::move(*step));
        } catch (const Error& error) {
            scenario.errors_.push_back({number, error.message()});
        }
    }
    return scenario;
}

Scenario Scenario::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(
            QStringLiteral("%1: cannot read the scenario: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // The decoder knows of bad bytes only after it has decoded, so this test must follow the call
    // above.
    if (decoder.hasError())
        throw Error(QStringLiteral("%1: the scenario is not UTF-8 text").arg(path));
    return Parse(text, path);
}

} // namespace zeb::scenario
