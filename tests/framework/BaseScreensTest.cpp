/*
 * Tests the two base screens, TfrmPadraoGrid and TfrmRotiGeral, through small derived screens that
 * load a JSON design over the inherited one. The BaseScreens fixture creates and shows a TfrmTeste
 * and prepares a two-row dataset, but leaves it unlinked; a test that needs data attaches it to
 * dtsPadrao itself. Clicks on buttons and menu items then pass through the screen's virtual
 * handlers to the dataset, and the tests compare dataset state, enabled commands, scripted dialogs
 * and the list of open forms. The handlers overridden in TfrmTeste write to a log owned by the
 * fixture, which shows that the derived code was reached.
 */
#include "FrameworkFixture.h"

#include "core/Error.h"
#include "framework/TBtnPesquisa.h"
#include "framework/TButtonFlat.h"
#include "framework/TDBDateEditPlus.h"
#include "framework/TfrmPadraoGrid.h"
#include "framework/TfrmRotiGeral.h"
#include "ui/DBGrid.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

namespace fwtest {
namespace {

using zeb::data::DataSetState;

// Entries marked "inherited" find an existing part of the base and change its properties, while
// entries with only a "kind" create a new one. The order inside mnuOperacao matters: it places the
// three new items ahead of the inherited ones, and a test checks that sequence.
const char* const kScreenDesign = R"json({
  "inherits": "TfrmPadraoGrid",
  "properties": {"Caption": "Tela de Teste", "ScreenCode": "ZEB99999"},
  "children": [
    {"name": "panMenu", "inherited": true, "children": [
      {"name": "sbtProcurar", "inherited": true, "properties": {"Left": 68, "Width": 20}},
      {"kind": "TButtonFlat", "name": "sbtProcessar", "properties": {"Left": 197, "Hint": "Processar a operação"}},
      {"kind": "TBtnPesquisa", "name": "btnCodigo",
       "properties": {"Title": "Código", "EmptyError": "Não há código.", "DataSource": "dtsPadrao"}}
    ]},
    {"kind": "MainMenu", "name": "mnuMenu", "inherited": true, "children": [
      {"name": "mnuOperacao", "inherited": true, "children": [
        {"kind": "MenuItem", "name": "mnuFolhaDados", "properties": {"Caption": "Folha de Dados (Grade)"}},
        {"kind": "MenuItem", "name": "mnuFormulario", "properties": {"Caption": "Formulário"}},
        {"kind": "MenuItem", "name": "N1", "properties": {"Caption": "-"}},
        {"name": "mnuListagem", "inherited": true, "properties": {"Enabled": false}},
        {"name": "mnuConfigImpressora", "inherited": true, "properties": {"Visible": false}},
        {"name": "mnuLinha2", "inherited": true},
        {"name": "mnuSair", "inherited": true}
      ]}
    ]},
    {"name": "pgcPadrao", "inherited": true, "children": [
      {"kind": "TabSheet", "name": "tshFormulario", "properties": {"Caption": "Formulário"},
       "children": [
        {"kind": "TDBDateEditPlus", "name": "depDtOper",
         "properties": {"DataSource": "dtsPadrao", "DataField": "DTOPER"}},
        {"kind": "Label", "name": "lblDtOper",
         "properties": {"Caption": "Data", "FocusControl": "depDtOper"}}
      ]}
    ]}
  ]
})json";

// A screen built on the base as the disposal screen is: its own design over
// the inherited one, and handlers that extend the base ones.
class TfrmTeste : public TfrmPadraoGrid {
public:
    // The base constructor runs first, so the inherited parts already exist when this design
    // refers to them by name. The log is kept by reference and has to outlive the screen's last
    // handler call.
    TfrmTeste(zeb::ui::Application& application, QStringList& log)
        : TfrmPadraoGrid(application, "frmTeste")
        , log_(log) {
        LoadDesign(kScreenDesign);
    }

    // Logs first and then calls the base, which does the actual insert; without that call the
    // dataset would stay in browse state.
    void sbtIncluirClick(zeb::ui::Component& sender) override {
        log_ << "tela incluir";
        TfrmPadraoGrid::sbtIncluirClick(sender);
    }
    // The base handler must still run, because this override only adds the log entry.
    void dtsPadraoStateChange(zeb::data::DataSource& sender) override {
        log_ << "estado";
        TfrmPadraoGrid::dtsPadraoStateChange(sender);
    }

private:
    QStringList& log_;
};

// The screen starts without a dataset so that a test can look at the commands before and after
// linking one. The two rows carry the codes 01 and 02, and DTOPER is left null.
class BaseScreens : public FrameworkTest {
protected:
    BaseScreens() {
        cds.AddFieldDef({.name = "CODIGO", .size = 2});
        cds.AddFieldDef({.name = "DTOPER", .type = zeb::data::FieldType::DateTime});
        cds.CreateDataSet();
        for (const char* code : {"01", "02"}) {
            cds.Append();
            cds.FieldByName("CODIGO").SetAsString(code);
            cds.Post();
        }
        // Makes the two appended rows the baseline, so they count as loaded data and not as
        // pending inserts; First then leaves the cursor on 01.
        cds.MergeChangeLog();
        cds.First();
        screen.Show();
    }
    // The dataset and the log go before the application and its screens.
    ~BaseScreens() override {
        // A test may already have closed the screen, so it is looked up by address among the open
        // forms before it is touched. If it is still there, it must let go of the dataset, which
        // is destroyed before the application in the base class.
        const auto& forms = app.Forms();
        if (std::find(forms.begin(), forms.end(), &screen) != forms.end())
            screen.dtsPadrao.SetDataSet(nullptr);
    }

    // Gives the states in a fixed order: insert, edit, delete, search, verify, confirm, cancel.
    // The expected vectors in the tests are matched by position, so a change of order here must be
    // repeated there.
    std::vector<bool> commandsEnabled() const {
        std::vector<bool> enabled;
        for (const zeb::ui::Component* c : std::initializer_list<const zeb::ui::Component*>{
                 &screen.sbtIncluir, &screen.sbtAlterar, &screen.sbtExcluir, &screen.sbtProcurar,
                 &screen.sbtVerificar, &screen.sbtConfirmar, &screen.sbtCancelar})
            enabled.push_back(c->Enabled());
        return enabled;
    }

    zeb::data::ClientDataSet cds{"cdsTeste"};
    QStringList log;
    // Has to stay below log, since the reference to it is handed to the new screen. The
    // application owns the form; this is only a reference and dangles once the screen is released.
    TfrmTeste& screen = app.CreateForm<TfrmTeste>(log);
};

TEST_F(BaseScreens, TheDerivedDesignAddsToAndOverridesTheInheritedOne) {
    EXPECT_EQ(screen.sbtProcurar.Left(), 68);
    // The design does not mention sbtIncluir, so its position still comes from the base, unlike
    // that of sbtProcurar above.
    EXPECT_EQ(screen.sbtIncluir.Left(), 4);
    EXPECT_EQ(screen.lblCodTela.Caption(), "ZEB99999");
    EXPECT_NE(dynamic_cast<TDBDateEditPlus*>(&screen.FindComponent("depDtOper")), nullptr);
    EXPECT_NE(dynamic_cast<TBtnPesquisa*>(&screen.FindComponent("btnCodigo")), nullptr);
    auto* processar = dynamic_cast<TButtonFlat*>(&screen.FindComponent("sbtProcessar"));
    ASSERT_NE(processar, nullptr);
    EXPECT_TRUE(processar->Flat());
    EXPECT_EQ(processar->Parent(), &screen.panMenu);
    // The design gives FocusControl as a name; after loading it must point to the very component
    // created from the same design.
    EXPECT_EQ(screen.FindComponent<zeb::ui::Label>("lblDtOper").FocusControl(),
              &screen.FindComponent("depDtOper"));
    QStringList items;
    for (const zeb::ui::Component* item : screen.mnuOperacao.Children())
        items << item->Name();
    EXPECT_EQ(items, QStringList({"mnuFolhaDados", "mnuFormulario", "N1", "mnuListagem",
                                  "mnuConfigImpressora", "mnuLinha2", "mnuSair"}));
    EXPECT_FALSE(screen.mnuListagem.Enabled());
    // Adding tshFormulario raises the page count to two but must not take the active page away
    // from the inherited list.
    EXPECT_EQ(screen.pgcPadrao.ActivePage(), &screen.tshPadrao);
    EXPECT_EQ(screen.pgcPadrao.PageCount(), 2);
}

TEST_F(BaseScreens, RecordCommandsActOnTheCurrentDataSet) {
    // With no dataset linked, only the fifth command, sbtVerificar, is enabled.
    EXPECT_EQ(commandsEnabled(),
              (std::vector<bool>{false, false, false, false, true, false, false}));
    screen.dtsPadrao.SetDataSet(&cds);
    EXPECT_EQ(commandsEnabled(), (std::vector<bool>{true, true, true, true, true, false, false}));
    // One click and what must hold right after it: dataset state, row count and enabled commands.
    struct Step {
        zeb::ui::Component* control;
        DataSetState state;
        int rows;
        std::vector<bool> enabled;
    };
    const std::vector<bool> browsing{true, true, true, true, true, false, false};
    const std::vector<bool> editing{false, false, false, false, false, true, true};
    // The steps build on each other, so their order counts. The first insert is cancelled and the
    // count stays at 2; the second is confirmed and makes it 3. While an insert is still open the
    // count remains 2, because the new row is not yet posted. Buttons and menu items are mixed to
    // show that both lead to the same commands.
    const Step steps[] = {
        {&screen.sbtIncluir, DataSetState::Insert, 2, editing},
        {&screen.mnuCancelar, DataSetState::Browse, 2, browsing},
        {&screen.mnuIncluir, DataSetState::Insert, 2, editing},
        {&screen.sbtConfirmar, DataSetState::Browse, 3, browsing},
        {&screen.sbtAlterar, DataSetState::Edit, 3, editing},
        {&screen.mnuConfirmar, DataSetState::Browse, 3, browsing},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(step.control->Click()) << step.control->Name().toStdString();
        EXPECT_EQ(cds.State(), step.state) << step.control->Name().toStdString();
        EXPECT_EQ(cds.RecordCount(), step.rows) << step.control->Name().toStdString();
        EXPECT_EQ(commandsEnabled(), step.enabled) << step.control->Name().toStdString();
    }
    // One entry comes from the button and one from the menu item, so both reach the overridden
    // handler.
    EXPECT_EQ(log.count("tela incluir"), 2);
    EXPECT_GT(log.count("estado"), 0);
}

TEST_F(BaseScreens, DeleteAsksFirstAndSearchOffersTheRows) {
    screen.dtsPadrao.SetDataSet(&cds);
    // The answer is scripted before the click because the confirmation is asked inside it.
    // Refusing keeps both rows; accepting through the menu item below removes one.
    dialogs.AnswerConfirm(false);
    screen.sbtExcluir.Click();
    EXPECT_EQ(cds.RecordCount(), 2);
    dialogs.AnswerConfirm(true);
    screen.mnuExcluir.Click();
    EXPECT_EQ(cds.RecordCount(), 1);
    EXPECT_EQ(Boxes(BoxKind::Confirm), QStringList({"Confirma a exclusão do registro?",
                                                    "Confirma a exclusão do registro?"}));

    dialogs.AnswerPickRow(1);
    EXPECT_TRUE(screen.sbtProcurar.Click());
    // The pick list carries the Caption that the design gave the screen.
    EXPECT_EQ(Boxes(BoxKind::PickList), QStringList({"Tela de Teste"}));
    cds.EmptyDataSet();
    screen.FindComponent("btnCodigo").Click();
    // With the rows gone, the lookup button shows the EmptyError text from its design instead of a
    // list.
    EXPECT_EQ(Boxes(BoxKind::EmptyList), QStringList({"Não há código."}));
}

TEST_F(BaseScreens, EnterOnTheListOpensTheNextPageWhenItIsOpen) {
    screen.dtsPadrao.SetDataSet(&cds);
    int changes = 0;
    // Counts page changes, so a case that must leave the page alone also proves that no change
    // event was raised.
    screen.pgcPadrao.OnChange = [&](zeb::ui::Component&) {
        ++changes;
    };
    auto& form = screen.FindComponent<zeb::ui::TabSheet>("tshFormulario");
    struct Case {
        bool pageEnabled;
        QChar key;
        zeb::ui::TabSheet* page;
        int changes;
    };
    // The count runs on across the cases. Enter with the target page disabled and the key 1 with
    // it enabled both stay on the list; only Enter with the page enabled moves on, raising the
    // count from 0 to 1.
    const Case cases[] = {
        {false, zeb::ui::kEnter, &screen.tshPadrao, 0},
        {true, QChar('1'), &screen.tshPadrao, 0},
        {true, zeb::ui::kEnter, &form, 1},
    };
    for (const Case& c : cases) {
        form.SetEnabled(c.pageEnabled);
        // The key goes to the active control, so the grid needs the focus before each key press.
        screen.dbgPadrao.SetFocus();
        screen.KeyPress(c.key);
        EXPECT_EQ(screen.pgcPadrao.ActivePage(), c.page) << c.pageEnabled;
        EXPECT_EQ(changes, c.changes) << c.pageEnabled;
    }
}

TEST_F(BaseScreens, ClosingReleasesTheScreen) {
    // By the time Dispatch returns the screen has left the form list, so the reference must not be
    // used after this line; the fixture's destructor checks for that case.
    app.Dispatch([&] { screen.sbtFechar.Click(); });
    // Here form is the plain form of FrameworkTest, which must be the only one left.
    EXPECT_EQ(std::count(app.Forms().begin(), app.Forms().end(), &form), 1);
    EXPECT_EQ(app.Forms().size(), 1u);
}

TEST_F(BaseScreens, ABadDerivedDesignIsRefusedAndChangesNothing) {
    // Each design has one flaw: another base class, children under a lookup button, an inherited
    // name reused without the inherited mark, an unknown property, a date edit inside a menu, the
    // same new name twice, an Associate that names nothing, a text that is no date, and JSON cut
    // off in the middle.
    const char* const designs[] = {
        R"({"inherits": "TfrmRotiGeral"})",
        R"({"children": [{"kind": "TBtnPesquisa", "name": "btnX", "children": []}]})",
        R"({"children": [{"kind": "TBtnPesquisa", "name": "sbtIncluir"}]})",
        R"({"children": [{"kind": "TBtnPesquisa", "name": "btnX", "properties": {"Cor": 1}}]})",
        R"({"children": [{"kind": "MainMenu", "name": "mnuMenu", "inherited": true,
            "children": [{"kind": "TDateEditPlus", "name": "depX"}]}]})",
        R"({"children": [{"kind": "Panel", "name": "panX"}, {"kind": "TDateEditPlus", "name": "panX"}]})",
        R"({"children": [{"kind": "TBtnPesquisa", "name": "btnX", "properties": {"Associate": "edtNada"}}]})",
        R"({"children": [{"kind": "TDateEditPlus", "name": "depX", "properties": {"Text": "abc"}}]})",
        R"({"children": [)",
    };
    // Some designs are valid up to a point, such as the one whose first panX is fine and whose
    // second is a duplicate. An unchanged count shows that nothing created before the error stays
    // behind, which also lets one screen serve all the cases.
    const std::size_t before = screen.Components().size();
    for (const char* design : designs) {
        EXPECT_THROW(screen.LoadDesign(design), zeb::Error) << design;
        EXPECT_EQ(screen.Components().size(), before) << design;
    }
}

// The loading screen's base with a design of its own.
class TfrmRotina : public TfrmRotiGeral {
public:
    // Both new controls go inside the inherited grbPadrao. Associate names the radio button, and
    // the test reads it back as a pointer to that component.
    explicit TfrmRotina(zeb::ui::Application& application)
        : TfrmRotiGeral(application, "frmRotina") {
        LoadDesign(R"({
          "inherits": "TfrmRotiGeral",
          "properties": {"ScreenCode": "ZEB99998"},
          "children": [{"name": "grbPadrao", "inherited": true, "children": [
            {"kind": "RadioButton", "name": "rbtLista", "properties": {"Checked": true}},
            {"kind": "TBtnPesquisa", "name": "btpLista", "properties": {"Associate": "rbtLista"}}
          ]}]})");
    }
};

TEST_F(BaseScreens, TheRoutineBaseClosesAndReleasesOnConfirm) {
    auto& routine = app.CreateForm<TfrmRotina>();
    EXPECT_EQ(routine.lblCodTela.Caption(), "ZEB99998");
    auto& lookup = routine.FindComponent<TBtnPesquisa>("btpLista");
    EXPECT_EQ(lookup.Associate(), &routine.FindComponent("rbtLista"));
    EXPECT_EQ(lookup.Parent(), &routine.grbPadrao);
    routine.Show();
    // Taken after Show and before the click, so the difference is exactly the one released form.
    const std::size_t forms = app.Forms().size();
    app.Dispatch([&] { routine.sbtConfirma.Click(); });
    // Compares counts only, because the routine reference is no longer valid once the form is
    // released.
    EXPECT_EQ(app.Forms().size(), forms - 1);
}

} // namespace
} // namespace fwtest
