/*
 * Rewrites ORDER BY names as column positions, for queries where two tables may share the name,
 * and compares the resulting text character by character. A row with a null expectation must come
 * back exactly as it went in, so the table states both what is changed and what is left alone.
 */
#include "database/OrderByNames.h"

#include <gtest/gtest.h>

using namespace zeb::db;

namespace {

TEST(OrderByNames, TurnsASharedColumnNameIntoItsPosition) {
    // Positions count every column of the select list, literals included: in "'' AS M,  A.X,A.Y"
    // the literal is 1, so ORDER BY Y, X becomes 3, 2. Spacing and letter case elsewhere stay as
    // written. With A.X and B.X both selected, X could mean either position, so that text is left
    // alone.
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT A.X, A.Y FROM A, B WHERE A.X = B.X ORDER BY X",
         "SELECT A.X, A.Y FROM A, B WHERE A.X = B.X ORDER BY 1"},
        {"SELECT DISTINCT '' AS M,  A.X,A.Y FROM A, B ORDER BY Y, X",
         "SELECT DISTINCT '' AS M,  A.X,A.Y FROM A, B ORDER BY 3, 2"},
        {"select a.x from a, b order by x", "select a.x from a, b order by 1"},
        // Left alone: aliases, positions, qualified names, expressions, directions,
        // unqualified select lists, names in quotes or subqueries, unknown names.
        {"SELECT A.X AS X FROM A, B ORDER BY X", nullptr},
        {"SELECT A.X, A.Y FROM A, B ORDER BY 2, 1", nullptr},
        {"SELECT A.X FROM A, B ORDER BY A.X", nullptr},
        {"SELECT A.X FROM A, B ORDER BY X DESC", nullptr},
        {"SELECT X, Y FROM A ORDER BY X", nullptr},
        {"SELECT X FROM (SELECT A.X FROM A, B ORDER BY X) ORDER BY X", nullptr},
        {"SELECT A.X, 'ORDER BY X' FROM A, B", nullptr},
        {"SELECT A.X FROM A, B ORDER BY Z", nullptr},
        {"SELECT A.X, B.X FROM A, B ORDER BY X", nullptr},
        {"SELECT A.X FROM A UNION SELECT B.X FROM B ORDER BY X", nullptr},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(orderByNamesAsPositions(text), QString::fromUtf8(expected ? expected : text))
            << text;
}

} // namespace
