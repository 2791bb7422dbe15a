/*
 * Tests the two lookup helpers, which offer the rows of a data source in a scripted dialog:
 * Pesquisar moves the dataset to one chosen row, and PesquisaLista joins several marked codes into
 * a string. Both take their dialog title and the text for an empty source from one string split at
 * a bar. Answers are scripted before the call, since the dialog opens inside it. The fixture
 * offers one source with three rows and one with none.
 */
#include "FrameworkFixture.h"

#include "core/Error.h"
#include "framework/Pesqlista.h"
#include "framework/Pesquisa.h"

namespace fwtest {
namespace {

class PesquisaTest : public FrameworkTest {
protected:
    // Each source takes the pointer of the dataset declared just above it, so the pairs must keep
    // this order.
    std::unique_ptr<zeb::data::ClientDataSet> cds = CodesDataSet({"01", "02", "03"});
    zeb::data::DataSource source{cds.get()};
    std::unique_ptr<zeb::data::ClientDataSet> none = CodesDataSet({}, "cdsVazio");
    zeb::data::DataSource empty{none.get()};
};

TEST_F(PesquisaTest, PesquisarPositionsOnTheChosenRow) {
    dialogs.AnswerPick("CODIGO", {"02"});
    // The part before the bar titles the list; the part after it is shown only when there are no
    // rows.
    EXPECT_TRUE(Pesquisa::Pesquisar(&source, "Empresa|Não há Empresa cadastrada", false, true));
    EXPECT_EQ(cds->FieldByName("CODIGO").AsString(), "02");
    EXPECT_EQ(Boxes(BoxKind::PickList), QStringList({"Empresa"}));

    dialogs.AnswerPickCancel();
    EXPECT_FALSE(Pesquisa::Pesquisar(&source, "Empresa|Não há Empresa cadastrada", false, true));
}

TEST_F(PesquisaTest, PesquisarOnNoRowsShowsTheEmptyText) {
    struct Case {
        const char* titles;
        bool showEmpty;
        QStringList shown;
    };
    // A title without a bar and one with nothing after it both fall back to the default text. With
    // showEmpty off the call still returns false, but silently.
    const Case cases[] = {
        {"Nota fiscal|Não existe nota fiscal cadastrada.",
         true,
         {"Não existe nota fiscal cadastrada."}},
        {"Nota fiscal|Não existe nota fiscal cadastrada.", false, {}},
        {"Filial", true, {"Nenhum registro encontrado."}},
        {"Filial|", true, {"Nenhum registro encontrado."}},
    };
    for (const Case& c : cases) {
        dialogs.ClearShown();
        EXPECT_FALSE(Pesquisa::Pesquisar(&empty, c.titles, false, c.showEmpty)) << c.titles;
        EXPECT_EQ(Boxes(BoxKind::EmptyList), c.shown) << c.titles;
    }
    // A closed dataset is treated like one without rows.
    none->Close();
    dialogs.ClearShown();
    EXPECT_FALSE(Pesquisa::Pesquisar(&empty, "Filial|Filial não cadastrada.", false, true));
    EXPECT_EQ(Boxes(BoxKind::EmptyList), QStringList({"Filial não cadastrada."}));
    // A null source is an error, unlike an empty one.
    EXPECT_THROW(Pesquisa::Pesquisar(nullptr, "Filial|x", false, true), zeb::Error);
}

TEST_F(PesquisaTest, PesquisarTakesALoneRowWhenAsked) {
    auto single = CodesDataSet({"07"}, "cdsUm");
    zeb::data::DataSource lone(single.get());
    // With the third argument true, a single row is taken without opening a dialog; with false the
    // user is asked even for one row, and cancelling returns false.
    EXPECT_TRUE(Pesquisa::Pesquisar(&lone, "Um|Nada", true, true));
    EXPECT_TRUE(dialogs.Shown().empty());
    dialogs.AnswerPickCancel();
    EXPECT_FALSE(Pesquisa::Pesquisar(&lone, "Um|Nada", false, true));
}

TEST_F(PesquisaTest, PesquisaListaJoinsTheMarkedCodes) {
    struct Case {
        QStringList marked;
        bool allAsT;
        const char* list;
    };
    // Codes are joined with underscores in row order. "T" replaces the list only when it is asked
    // for and every row is marked, so two of three rows still give "01_02". Marking nothing is
    // accepted and yields an empty list.
    const Case cases[] = {
        {{"01", "03"}, false, "01_03"},
        {{"02"}, false, "02"},
        {{}, false, ""},
        {{"01", "02", "03"}, false, "01_02_03"},
        {{"01", "02", "03"}, true, "T"},
        {{"01", "02"}, true, "01_02"},
    };
    for (const Case& c : cases) {
        // Holds a dummy value, so the case without marks also proves that the list is overwritten.
        QString list = "antes";
        dialogs.AnswerMultiPick(c.marked);
        EXPECT_TRUE(Pesqlista::PesquisaLista(&source, "CODIGO", "Filial|Não há filial cadastrada.",
                                             c.allAsT, list));
        EXPECT_EQ(list, c.list);
    }
}

TEST_F(PesquisaTest, PesquisaListaKeepsTheListWhenCancelledOrEmpty) {
    // Cancelling, an empty source and both errors below must each leave this value untouched.
    QString list = "01_02";
    dialogs.AnswerMultiPickCancel();
    EXPECT_FALSE(Pesqlista::PesquisaLista(&source, "CODIGO", "Filial|Vazio", false, list));
    EXPECT_FALSE(Pesqlista::PesquisaLista(&empty, "CODIGO", "Filial|Não há filial cadastrada.",
                                          false, list));
    EXPECT_EQ(list, "01_02");
    EXPECT_EQ(Boxes(BoxKind::EmptyList), QStringList({"Não há filial cadastrada."}));
    // The dataset has CODIGO and NOME but no CDFILIAL, and an unknown field raises an error.
    EXPECT_THROW(Pesqlista::PesquisaLista(&source, "CDFILIAL", "Filial|x", false, list),
                 zeb::Error);
    EXPECT_THROW(Pesqlista::PesquisaLista(nullptr, "CODIGO", "Filial|x", false, list), zeb::Error);
    EXPECT_EQ(list, "01_02");
}

} // namespace
} // namespace fwtest
