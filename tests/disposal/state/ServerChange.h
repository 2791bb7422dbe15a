#pragma once

#include <QString>

namespace zeb::test {

// A change made straight in the server's database for one test (what another
// user would have done meanwhile), undone when it goes out of scope.
class ServerChange {
public:
    ServerChange(const QString& change, const QString& undo);
    ~ServerChange();
    ServerChange(const ServerChange&) = delete;
    ServerChange& operator=(const ServerChange&) = delete;

    // The asset of every item of operation 2 of company 01 written off in full.
    static QString WriteOffItemsOf2();
    static QString UndoWriteOffItemsOf2();
    // A copy of operation 3 of company 01 numbered 900, in the same period.
    static QString AddOperation900();
    static QString RemoveOperation900();

private:
    QString undo_;
};

} // namespace zeb::test
