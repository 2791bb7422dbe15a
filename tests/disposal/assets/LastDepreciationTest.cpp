/*
 * Checks that bloqueia_data refuses a disposal dated before the last depreciation of its assets.
 * The mode selects the scope: "01" goes over the operation's items, "02" takes the current one and
 * "03" checks nothing. The tests write depreciation dates straight into BEMATIVO relative to
 * today, run the check through Act, and compare its result, its messages and the number of
 * GetDtultdep entries in the log.
 */
#include "ItemsTest.h"

#include "disposal/TfrmBaixaBem.h"

#include "dataset/ClientDataSet.h"

namespace {

class LastDepreciation : public zeb::test::ItemsTest {
protected:
    // Dates the asset's last depreciation that many days after the
    // operation's date (today); no offset clears it.
    void LastDepreciated(const QString& patrimony, std::optional<int> days) {
        // Without an offset an invalid QVariant is bound, which stores NULL.
        Sql(QStringLiteral("UPDATE BEMATIVO SET DTULTDEPBEM = :DATA WHERE CDEMPRESA = :CDEMPRESA "
                           "AND CDPATRIBEMATIVO = :CODIGO"),
            {{QStringLiteral(":DATA"),
              days ? QVariant(QDate::currentDate().addDays(*days)) : QVariant()},
             {QStringLiteral(":CDEMPRESA"), Company()},
             {QStringLiteral(":CODIGO"), patrimony}});
    }
    bool Check(const char* mode) {
        return Act([&] { Screen().bloqueia_data(QLatin1String(mode)); });
    }
};

// Offsets in days from today for the two items' assets: a positive one lies after the operation
// and blocks it, nullopt means no depreciation date.
struct Dates {
    const char* name;
    std::optional<int> first;
    std::optional<int> second;
    bool passes;
};

void PrintTo(const Dates& value, std::ostream* out) {
    *out << value.name;
}

class LastDepreciationDates : public LastDepreciation, public testing::WithParamInterface<Dates> {};

TEST_P(LastDepreciationDates, AllItemsGiveOneMessageForAnyNumberOfFailures) {
    const Dates& c = GetParam();
    OpenOperation(NewOperation());
    const QString first = FreeAsset();
    const QString second = FreeAsset();
    AddItem(first, 1);
    AddItem(second, 1);
    LastDepreciated(first, c.first);
    LastDepreciated(second, c.second);
    TakeErrors();
    // Marks the log after the setup, so that the count below covers the check alone.
    log.Mark();
    EXPECT_EQ(Check("01"), c.passes);
    // Both items are looked up even if the first already fails, yet BothLater still expects a
    // single message.
    EXPECT_EQ(log.Count(QStringLiteral("GetDtultdep")), 2);
    const QStringList expected =
        c.passes ? QStringList()
                 : QStringList{QStringLiteral(
                       "Operação Bloqueada. A data da baixa está menor do que a data da última "
                       "depreciação de alguns itens da baixa. ")};
    EXPECT_EQ(TakeErrors(), expected);
}

// Offset 0 is the boundary and passes; 1 is the first value that blocks.
INSTANTIATE_TEST_SUITE_P(Cases, LastDepreciationDates,
                         testing::Values(Dates{"SameDay", 0, -3, true},
                                         Dates{"NoDate", std::nullopt, std::nullopt, true},
                                         Dates{"OneLater", -1, 1, false},
                                         Dates{"BothLater", 1, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LastDepreciation, TheCurrentItemIsCheckedAgainstItsAsset) {
    OpenOperation(NewOperation());
    const QString asset = FreeAsset();
    AddItem(asset, 1);
    ShowItemData();
    // The second pass changes the date after the screen has loaded the item, so the check must
    // read it anew from the database.
    for (const auto& [days, passes] : {std::pair{0, true}, std::pair{1, false}}) {
        LastDepreciated(asset, days);
        TakeErrors();
        EXPECT_EQ(Check("02"), passes) << days;
        const QStringList expected =
            passes ? QStringList()
                   : QStringList{QStringLiteral(
                         "Data da baixa deve ser maior que a data da última depreciação do bem.")};
        EXPECT_EQ(TakeErrors(), expected) << days;
    }
}

TEST_F(LastDepreciation, AnotherModeChecksNothing) {
    OpenOperation(NewOperation());
    AddItem(FreeAsset(), 1);
    log.Mark();
    EXPECT_TRUE(Check("03"));
    EXPECT_EQ(log.Count(QStringLiteral("GetDtultdep")), 0);
}

} // namespace
