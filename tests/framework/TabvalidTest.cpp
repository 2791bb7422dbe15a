/*
 * Exercises account-code validation through Tabvalid::ValidEx: the form of a code against the
 * mask, its existence in a dataset, and the two ways a rejection comes out. With the last argument
 * false a rejection is a zeb::Error; with true it is an error box followed by zeb::Abort. The
 * tests share a two-row dataset and a source on top of it, and one of them changes a process-wide
 * setting that it has to unset again.
 */
#include "FrameworkFixture.h"

#include "core/Abort.h"
#include "core/Error.h"
#include "framework/Tabvalid.h"
#include "settings/Settings.h"

namespace fwtest {
namespace {

class TabvalidTest : public FrameworkTest {
protected:
    // Declared before source, which is built from its raw pointer, so the dataset exists first and
    // is destroyed last.
    std::unique_ptr<zeb::data::ClientDataSet> cds = CodesDataSet({"123010001", "123020001"});
    zeb::data::DataSource source{cds.get()};
};

TEST_F(TabvalidTest, AcceptsOnlyCodesThatFitTheAccountMask) {
    struct Case {
        const char* code;
        bool accepted;
    };
    // The mask is 9.9.9.99.9999, nine digits in all: without dots, eight or ten digits fail, and
    // with dots the last group needs exactly four.
    const Case cases[] = {
        {"123010001", true},     {"1.2.3.01.0001", true},  {"12301000", false},
        {"1230100011", false},   {"12301A001", false},     {"", false},
        {"1.2.3.01.000", false}, {"1-2-3-01-0001", false}, {"1.2.3.01.00011", false},
    };
    for (const Case& c : cases) {
        if (c.accepted) {
            EXPECT_NO_THROW(Tabvalid::ValidEx(&source, 2, c.code, Tabvalid::vdMascara, "", false))
                << c.code;
        } else {
            EXPECT_THROW(Tabvalid::ValidEx(&source, 2, c.code, Tabvalid::vdMascara, "", false),
                         zeb::Error)
                << c.code;
        }
    }
}

TEST_F(TabvalidTest, ShowsTheRejectionAndAbortsWhenAsked) {
    EXPECT_THROW(Tabvalid::ValidEx(&source, 2, "123", Tabvalid::vdMascara, "", true), zeb::Abort);
    ASSERT_EQ(Boxes(BoxKind::Error).size(), 1);
    EXPECT_TRUE(Boxes(BoxKind::Error)[0].contains("9.9.9.99.9999"));
    dialogs.ClearShown();
    EXPECT_THROW(
        Tabvalid::ValidEx(&source, 2, "123", Tabvalid::vdMascara, "Conta Contábil inválida.", true),
        zeb::Abort);
    EXPECT_EQ(Boxes(BoxKind::Error), QStringList({"Conta Contábil inválida."}));
}

TEST_F(TabvalidTest, ChecksExistenceOnTheFirstFieldOfTheSource) {
    EXPECT_NO_THROW(Tabvalid::ValidEx(&source, 2, "123020001",
                                      Tabvalid::vdExiste | Tabvalid::vdMascara, "", false));
    // A successful lookup leaves the dataset standing on the row it found.
    EXPECT_EQ(cds->FieldByName("CODIGO").AsString(), "123020001");
    EXPECT_THROW(Tabvalid::ValidEx(&source, 2, "123030001", Tabvalid::vdExiste, "", false),
                 zeb::Error);
    // A null source is enough for the mask check, but asking for existence without one is refused.
    EXPECT_NO_THROW(Tabvalid::ValidEx(nullptr, 2, "123030001", Tabvalid::vdMascara, "", false));
    EXPECT_THROW(Tabvalid::ValidEx(nullptr, 2, "123030001", Tabvalid::vdExiste, "", false),
                 zeb::Error);
}

TEST_F(TabvalidTest, RefusesAnUnknownPictureOrAMalformedMask) {
    EXPECT_THROW(Tabvalid::ValidEx(&source, 7, "1", Tabvalid::vdMascara, "", false), zeb::Error);
    zeb::Settings::instance().set("framework/account_mask", "9.9;x;_;z");
    EXPECT_THROW(Tabvalid::ValidEx(&source, 2, "11", Tabvalid::vdMascara, "", false), zeb::Error);
    zeb::Settings::instance().unset("framework/account_mask");
}

} // namespace
} // namespace fwtest
