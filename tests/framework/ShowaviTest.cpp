/*
 * Pins how busy requests nest: a shared depth counter lets the dialogs see one switch on and one
 * off, and a scope guard switches off again when an exception unwinds.
 */
#include "FrameworkFixture.h"

#include "core/Error.h"
#include "framework/Showavi.h"

namespace fwtest {
namespace {

class ShowaviTest : public FrameworkTest {
protected:
    using Calls = std::vector<std::pair<int, bool>>;
    Calls calls() const {
        Calls out;
        for (const auto& call : dialogs.BusyCalls())
            out.emplace_back(call.kind, call.on);
        return out;
    }
};

TEST_F(ShowaviTest, NestedCallsSwitchTheAnimationOnceOnAndOnceOff) {
    Showavi::ActiveShowAvi(form, Showavi::kLoad);
    Showavi::ActiveShowAvi(form, Showavi::kSave);
    EXPECT_EQ(Showavi::Depth(), 2);
    Showavi::DeactiveShowAvi();
    EXPECT_TRUE(dialogs.Busy());
    Showavi::DeactiveShowAvi();
    Showavi::DeactiveShowAvi(); // one too many does nothing
    EXPECT_FALSE(dialogs.Busy());
    // The recorded kind is the outer one, 6 for kLoad; the nested kSave raises the depth to 2 but
    // leaves no entry.
    EXPECT_EQ(calls(), (Calls{{6, true}, {6, false}}));
    EXPECT_EQ(Showavi::Depth(), 0);
}

TEST_F(ShowaviTest, TheGuardSwitchesItOffWhenTheActionFails) {
    try {
        Showavi::Busy busy(form, Showavi::kSave);
        EXPECT_TRUE(dialogs.Busy());
        throw zeb::Error("falhou");
    } catch (const zeb::Error&) {
    }
    EXPECT_FALSE(dialogs.Busy());
    EXPECT_EQ(calls(), (Calls{{1, true}, {1, false}}));
    // A refused kind leaves the depth at 0, so it needs no matching DeactiveShowAvi.
    EXPECT_THROW(Showavi::ActiveShowAvi(form, 0), zeb::Error);
    EXPECT_EQ(Showavi::Depth(), 0);
}

} // namespace
} // namespace fwtest
