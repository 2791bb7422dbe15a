/*
 * Checks that a session token is unique, leads back to its operator, and stops working once it is
 * closed or has been idle too long.
 */
#include "appserver/SessionStore.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using zeb::appserver::Session;
using zeb::appserver::SessionStore;

TEST(SessionStore, TokensAreLongRandomHexAndFindTheirOperator) {
    SessionStore store(std::chrono::seconds(60));
    QSet<QString> tokens;
    for (int i = 0; i < 200; ++i)
        tokens.insert(store.open(Session{QStringLiteral("OP%1").arg(i)}));
    // The set drops duplicates, so 200 entries mean that no token was repeated.
    EXPECT_EQ(tokens.size(), 200);
    const QString token = store.open(Session{QStringLiteral("ANA")});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(token).hasMatch());
    ASSERT_TRUE(store.find(token));
    EXPECT_EQ(store.find(token)->operatorCode, QStringLiteral("ANA"));
    EXPECT_FALSE(store.find(token.left(63)));
    EXPECT_FALSE(store.find(QString()));
}

TEST(SessionStore, ClosedAndIdleTokensAreForgotten) {
    SessionStore store(std::chrono::seconds(60));
    const QString token = store.open(Session{QStringLiteral("ANA")});
    store.close(token);
    EXPECT_FALSE(store.find(token));

    // With a limit of zero, 5 ms of idleness is enough to expire. The size of 0 shows that the
    // session was removed, not merely hidden from find().
    SessionStore shortLived(std::chrono::seconds(0));
    const QString idle = shortLived.open(Session{QStringLiteral("ANA")});
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(shortLived.find(idle));
    EXPECT_EQ(shortLived.size(), 0u);
}
