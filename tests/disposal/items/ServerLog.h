#pragma once

#include <QString>
#include <QStringList>

namespace zeb::test {

// The remote methods an application server process ran, read from its log
// (one line per call, written before the answer leaves), from a mark on.
class ServerLog {
public:
    explicit ServerLog(QString path)
        : path_(std::move(path)) {}

    // Later reads start after what the log holds now.
    void Mark();
    // The methods called since the mark, in order.
    QStringList Calls() const;
    int Count(const QString& method) const { return int(Calls().count(method)); }

private:
    QString path_;
    qint64 mark_ = 0;
};

} // namespace zeb::test
