/*
 * Lists the remote methods logged since Mark by taking the word before each duration, such as
 * "0.52 ms", from the text added to the file.
 */
#include "ServerLog.h"

#include <QFile>
#include <QRegularExpression>

namespace zeb::test {

namespace {

// A file that can't be opened reads as empty, so Calls then reports no methods.
QByteArray ReadFrom(const QString& path, qint64 offset) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    return file.readAll();
}

} // namespace

void ServerLog::Mark() {
    QFile file(path_);
    // A byte offset, as seek expects; a log not yet written starts at 0.
    mark_ = file.exists() ? file.size() : 0;
}

QStringList ServerLog::Calls() const {
    // "… zeb.appserver GetItCapaOperaBem 0.52 ms ok op=…", whatever comes first.
    static const QRegularExpression line(QStringLiteral("(\\w+) [0-9]+\\.[0-9]+ ms "));
    QStringList calls;
    const QString text = QString::fromUtf8(ReadFrom(path_, mark_));
    for (auto match = line.globalMatch(text); match.hasNext();)
        calls << match.next().captured(1);
    return calls;
}

} // namespace zeb::test
