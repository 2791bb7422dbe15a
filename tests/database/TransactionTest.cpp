/*
 * Exercises transactions, number allocation and per-thread connections against real databases. The
 * parameterised fixture prepares the schema, then the tests write companies or draw numbers
 * through inTransaction and read the committed state back. They pin down that work is lost unless
 * committed, that only errors flagged as caused by a concurrent writer are retried, and that
 * Numerator allocations belong to the transaction that made them. The final test needs no fixture:
 * it opens its own SQLite database and counts the registered Qt connections.
 */
#include "database/Transaction.h"
#include "database/Numerator.h"
#include "database/SchemaUpgrade.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <mutex>
#include <thread>

using namespace zeb;
using namespace zeb::db;

namespace {

class Transactions : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        createOrUpgradeSchema(database());
    }

    int companies() {
        QSqlQuery query = database().prepare("SELECT COUNT(*) FROM EMPRESA");
        Database::exec(query);
        // -1 cannot be mistaken for a real count, so a query that yields no row fails the
        // comparison with 0 as well.
        return Database::next(query) ? query.value(0).toInt() : -1;
    }

    void addCompany(const QString& code) {
        QSqlQuery insert =
            database().prepare("INSERT INTO EMPRESA (CDEMPRESA, NMEMPRESA) VALUES (:C, :N)");
        insert.bindValue(":C", code);
        insert.bindValue(":N", "Empresa " + code);
        Database::exec(insert);
    }
};

TEST_P(Transactions, RollBackUnlessCommitted) {
    {
        // No commit is called, so leaving the inner scope destroys the transaction with the row
        // still pending, and that must undo the insert.
        Transaction transaction(database());
        addCompany("01");
    }
    EXPECT_EQ(companies(), 0);
    try {
        // The insert succeeds before the throw, so the count of 0 below shows that inTransaction
        // undid it, while the catch shows that the original error still reached the caller.
        inTransaction(database(), Transaction::Mode::Write, [&](Transaction&) {
            addCompany("01");
            throw Error("falhou no meio");
        });
        FAIL() << "the error was swallowed";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "falhou no meio");
    }
    EXPECT_EQ(companies(), 0);
    inTransaction(database(), Transaction::Mode::Write, [&](Transaction&) { addCompany("01"); });
    EXPECT_EQ(companies(), 1);
}

TEST_P(Transactions, RefuseABrokenKeyAndKeepWhatWasThere) {
    // This insert runs outside any explicit transaction, so it is already stored when the next one
    // begins. The later rollback must take away "02", which was valid by itself, and leave this
    // row: the count stays 1.
    addCompany("01");
    EXPECT_THROW(inTransaction(database(), Transaction::Mode::Write,
                               [&](Transaction&) {
                                   addCompany("02");
                                   addCompany("01");
                               }),
                 SqlError);
    EXPECT_EQ(companies(), 1);
}

TEST_P(Transactions, RetryOnlyWhatAConcurrentWriterCaused) {
    int attempts = 0;
    const int result = inTransaction(database(), Transaction::Mode::Write, [&](Transaction&) {
        // Attempts 1 and 2 throw an error whose last argument is true, which marks it as
        // retryable; attempt 3 returns 42. The body runs again from its start each time, so code
        // passed to inTransaction must tolerate being repeated.
        if (++attempts < 3)
            throw SqlError(QSqlError(), "UPDATE NUMERADOR", true);
        return 42;
    });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(attempts, 3);
    attempts = 0;
    EXPECT_THROW(inTransaction(database(), Transaction::Mode::Write,
                               [&](Transaction&) {
                                   ++attempts;
                                   // With the flag false the error must come out after a single
                                   // run, which the attempt count of 1 confirms.
                                   throw SqlError(QSqlError(), "INSERT", false);
                               }),
                 SqlError);
    EXPECT_EQ(attempts, 1);
}

TEST_P(Transactions, CommitOnlyOnce) {
    Transaction transaction(database());
    transaction.commit();
    EXPECT_FALSE(transaction.isOpen());
    // A second commit is reported as an error instead of being ignored, since the transaction is
    // no longer open.
    EXPECT_THROW(transaction.commit(), Error);
}

TEST_P(Transactions, NumbersNeverRepeatUnderConcurrentWriters) {
    addCompany("01");
    constexpr int writers = 8;
    constexpr int numbersEach = 15;
    std::mutex mutex;
    QList<qint64> numbers;
    std::vector<std::thread> threads;
    std::vector<std::string> failures;
    for (int w = 0; w < writers; ++w)
        threads.emplace_back([&] {
            // An exception that escapes a thread function ends the whole process, so errors are
            // collected as text and checked after the join.
            try {
                for (int i = 0; i < numbersEach; ++i) {
                    const qint64 number =
                        inTransaction(database(), Transaction::Mode::Write, [&](Transaction& t) {
                            return Numerator::next(t, "01", Numerator::operation);
                        });
                    // The lock is taken only once the transaction has finished, so the threads
                    // compete inside the database and the mutex merely protects the shared list.
                    const std::lock_guard lock(mutex);
                    numbers << number;
                }
            } catch (const Error& error) {
                const std::lock_guard lock(mutex);
                failures.push_back(error.message().toStdString());
            }
            // The connection belongs to this thread and is released before the thread ends,
            // whether the loop finished or an Error was caught.
            database().releaseThreadConnection();
        });
    for (std::thread& thread : threads)
        thread.join();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(failures.empty()) << failures.front();
    // Threads finish in no fixed order, so the numbers are sorted first. Equality with 1 to 8 * 15
    // = 120 then rules out both duplicates and gaps.
    std::sort(numbers.begin(), numbers.end());
    QList<qint64> expected;
    for (int n = 1; n <= writers * numbersEach; ++n)
        expected << n;
    EXPECT_EQ(numbers, expected);
}

TEST_P(Transactions, NumbersAreNotHandedOutAgainAfterARollbackElsewhere) {
    addCompany("01");
    const auto next = [&] {
        return inTransaction(database(), Transaction::Mode::Write, [&](Transaction& t) {
            return Numerator::next(t, "01", Numerator::item);
        });
    };
    EXPECT_EQ(next(), 1);
    {
        // Number 2 is drawn here but rolled back at the end of the scope, so the counter returns
        // to 1 and the next call yields 2 again.
        Transaction abandoned(database());
        EXPECT_EQ(Numerator::next(abandoned, "01", Numerator::item), 2);
    }
    EXPECT_EQ(next(), 2); // the abandoned number was never handed to anyone
    inTransaction(database(), Transaction::Mode::Write, [&](Transaction& t) {
        // Reserving 40 and then 7 leaves the counter at 40, so the next number is 41.
        Numerator::reserveUpTo(t, "01", Numerator::item, 40);
        Numerator::reserveUpTo(t, "01", Numerator::item, 7); // never lowers
    });
    EXPECT_EQ(next(), 41);
    // The operation counter is separate from the item counter: it still starts at 1 although items
    // have reached 41.
    EXPECT_EQ(inTransaction(
                  database(), Transaction::Mode::Write,
                  [&](Transaction& t) { return Numerator::next(t, "01", Numerator::operation); }),
              1);
}

// TEST_P bodies do not run until the suite is instantiated with parameters, so the suite depends
// on this line.
ZEB_INSTANTIATE_ON_ENGINES(Transactions);

TEST(DatabaseConnections, OneForEachThreadAndNoneLeftAfterwards) {
    // Qt's connection names are global to the process, so the test compares against a starting
    // count instead of assuming zero.
    const qsizetype before = QSqlDatabase::connectionNames().size();
    {
        test::TemporaryDatabase temporary(Engine::SQLite);
        Database& database = temporary.database();
        const QString mine = database.connection().connectionName();
        EXPECT_EQ(database.connection().connectionName(), mine);
        QString theirs;
        std::thread([&] { theirs = database.connection().connectionName(); }).join();
        EXPECT_NE(theirs, mine);
        // The second thread has ended without releasing its connection, which therefore still
        // counts; destroying the temporary database must remove both.
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), before + 2);
    }
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before);
}

} // namespace
