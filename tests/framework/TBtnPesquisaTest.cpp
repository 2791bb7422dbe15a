/*
 * Drives a lookup button through scripted dialogs: a click runs the before handler, shows a pick
 * list over the dataset and runs the after handler only when a row was chosen. The handlers write
 * to one log, which lets the tests check order as well as occurrence.
 */
#include "FrameworkFixture.h"

#include "framework/TBtnPesquisa.h"
#include "ui/Edit.h"

namespace fwtest {
namespace {

class TBtnPesquisaTest : public FrameworkTest {
protected:
    TBtnPesquisaTest() {
        button.SetAssociate(&edit);
        button.SetTitle("Empresa");
        button.SetEmptyError("Não há Empresa cadastrada");
        button.SetDataSource(&source);
        button.OnBeforePesq = [this](zeb::ui::Component&) {
            log << "before";
        };
        button.OnAfterPesq = [this](zeb::ui::Component&) {
            log << "after " + cds->FieldByName("CODIGO").AsString();
        };
        form.Show();
    }

    // Declaration order matters: source takes cds.get(), and destruction in reverse removes source
    // before its dataset.
    std::unique_ptr<zeb::data::ClientDataSet> cds = CodesDataSet({"01", "02"});
    zeb::data::DataSource source{cds.get()};
    zeb::ui::Edit& edit = Make<zeb::ui::Edit>("medCdEmpresa");
    TBtnPesquisa& button = Make<TBtnPesquisa>("btnEmpresa");
    QStringList log;
};

TEST_F(TBtnPesquisaTest, RunsBeforeThePickListThenAfterOnTheChosenRow) {
    dialogs.AnswerPick("CODIGO", {"02"});
    EXPECT_TRUE(button.Click());
    dialogs.AnswerPickCancel();
    EXPECT_TRUE(button.Click());
    // The cancelled second click adds "before" but no "after"; "after 02" shows that the dataset
    // already stands on the chosen row.
    EXPECT_EQ(log, QStringList({"before", "after 02", "before"}));
    EXPECT_EQ(Boxes(BoxKind::PickList), QStringList({"Empresa", "Empresa"}));
}

TEST_F(TBtnPesquisaTest, ShowsItsEmptyErrorWhenThereIsNoRow) {
    cds->EmptyDataSet();
    // Click reports true although nothing could be picked; false is what a disabled button gives.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(log, QStringList({"before"}));
    EXPECT_EQ(Boxes(BoxKind::EmptyList), QStringList({"Não há Empresa cadastrada"}));
}

TEST_F(TBtnPesquisaTest, AnAssignedClickReplacesTheLookup) {
    button.OnClick = [this](zeb::ui::Component&) {
        log << "click";
    };
    EXPECT_TRUE(button.Click());
    button.SetEnabled(false);
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(log, QStringList({"click"}));
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace fwtest
