/*
 * Builds the screen that the player tests drive, and the host that opens it for them. The
 * constructor fills the in-memory datasets first and then creates the controls, whose handlers
 * show boxes through the application's dialogs and record calls in the log given at creation.
 * Choosing from a list moves the cursor of cdsEmpresa, and the handlers read the chosen row from
 * there. The host finds the screen among the application's forms and stores SQL text, operator and
 * server state for the tests to compare.
 */
#include "SampleScreen.h"

#include "core/Abort.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/DateEdit.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/LookupButton.h"
#include "ui/MainMenu.h"
#include "ui/MaskedEdit.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

namespace zeb::scenario::test {

namespace {

// Values go in by position and must follow the order of the field definitions. They are given as
// text for integer fields too, and there must not be more values than fields.
void AddRow(data::ClientDataSet& dataSet, const QStringList& values) {
    dataSet.Append();
    for (int i = 0; i < values.size(); ++i)
        dataSet.Fields()[i]->SetAsString(values[i]);
    dataSet.Post();
}

} // namespace

SampleScreen::SampleScreen(ui::Application& app, CallLog& calls)
    : ui::Form(app, QStringLiteral("frmAmostra")) {
    cdsEmpresa.AddFieldDef({QStringLiteral("CDEMPRESA"), data::FieldType::String, 2});
    cdsEmpresa.AddFieldDef({QStringLiteral("NMEMPRESA"), data::FieldType::String, 40});
    cdsEmpresa.CreateDataSet();
    AddRow(cdsEmpresa, {QStringLiteral("01"), QStringLiteral("Matriz")});
    AddRow(cdsEmpresa, {QStringLiteral("02"), QStringLiteral("Filial")});
    // After the appends the cursor is on the last row. The tests count on starting at the first,
    // where NMEMPRESA is "Matriz".
    cdsEmpresa.First();
    cdsItens.AddFieldDef({QStringLiteral("CDBEM"), data::FieldType::String, 6});
    cdsItens.AddFieldDef({QStringLiteral("QTDE"), data::FieldType::Integer});
    cdsItens.CreateDataSet();
    AddRow(cdsItens, {QStringLiteral("000001"), QStringLiteral("1")});
    AddRow(cdsItens, {QStringLiteral("000002"), QStringLiteral("5")});
    cdsItens.MergeChangeLog();
    cdsItens.First();
    cdsVazio.AddFieldDef({QStringLiteral("CODIGO"), data::FieldType::String, 4});
    cdsVazio.CreateDataSet();
    Build(calls);
}

SampleScreen::~SampleScreen() = default;

void SampleScreen::Build(CallLog& calls) {
    auto& panel = Create<ui::Panel>(QStringLiteral("panEmpresa"), this);
    auto& company = Create<ui::MaskedEdit>(QStringLiteral("medCdEmpresa"), &panel);
    company.SetMaxLength(2);
    company.OnKeyPress = [](ui::Component&, QChar& key) {
        // A zero key drops the keystroke. Backspace and Tab have to pass, or the field could be
        // neither corrected nor left by keyboard.
        if (!key.isDigit() && key != ui::kBackspace && key != ui::kTab)
            key = QChar(0);
    };
    company.OnExit = [this, &company](ui::Component&) {
        if (company.Text() == QLatin1String("99")) {
            App().GetDialogs().ErrorBox(QStringLiteral("Empresa não cadastrada."));
            // Thrown after the box, so that the exit is broken off without a second message.
            throw Abort();
        }
    };
    auto& lookup = Create<ui::LookupButton>(QStringLiteral("btnEmpresa"), &panel);
    lookup.SetTitle(QStringLiteral("Empresa"));
    lookup.SetDataSource(&dtsEmpresa);
    lookup.SetEmptyError(QStringLiteral("Não há Empresa cadastrada"));
    auto& name = Create<ui::Edit>(QStringLiteral("edtNmEmpresa"), &panel);
    name.SetEnabled(false);
    lookup.OnAfterPesq = [this, &company, &name](ui::Component&) {
        company.SetText(cdsEmpresa.FieldByName(QStringLiteral("CDEMPRESA")).AsString());
        name.SetText(cdsEmpresa.FieldByName(QStringLiteral("NMEMPRESA")).AsString());
    };
    auto& start = Create<ui::DateEdit>(QStringLiteral("depDtInicial"), &panel);
    start.SetDate(Clock::Today().addDays(-30));

    auto& process = Create<ui::SpeedButton>(QStringLiteral("sbtProcessar"), this);
    // The handler keeps a reference to the call log, so the log must outlive the screen. A refused
    // confirmation returns before anything is recorded.
    process.OnClick = [this, &calls](ui::Component&) {
        if (!App().GetDialogs().Confirm(QStringLiteral("Processar?")))
            return;
        calls.Record({QStringLiteral("Processar"), {QStringLiteral("01")}, QStringLiteral("ok")});
        App().GetDialogs().InfoBox(QStringLiteral("Processado."));
    };
    Create<ui::SpeedButton>(QStringLiteral("sbtBloqueado"), this).SetEnabled(false);
    Create<ui::SpeedButton>(QStringLiteral("sbtLento"), this).OnClick = [this](ui::Component&) {
        App().GetDialogs().SetBusy(6, true);
    };
    Create<ui::SpeedButton>(QStringLiteral("sbtAuto"), this).OnClick = [this](ui::Component&) {
        auto& modal = App().CreateForm<ui::Form>(QStringLiteral("frmAuto"));
        modal.Create<ui::Edit>(QStringLiteral("edtAuto"), &modal);
        modal.Create<ui::SpeedButton>(QStringLiteral("btnFechar"), &modal).OnClick =
            [&modal](ui::Component&) {
                modal.SetModalResult(ui::ModalResult::Ok);
            };
        // Blocks until btnFechar sets the modal result, so the controls must be created before it.
        // Release comes only after it returns, which keeps the reference held by the btnFechar
        // handler valid while the form is shown.
        modal.ShowModal();
        modal.Release();
    };

    auto& pages = Create<ui::PageControl>(QStringLiteral("pgcPadrao"), this);
    auto& grid = Create<ui::TabSheet>(QStringLiteral("tshPadrao"), &pages);
    Create<ui::TabSheet>(QStringLiteral("tshFormulario"), &pages).SetEnabled(false);
    Create<ui::TabSheet>(QStringLiteral("tshOutra"), &pages);
    pages.SetActivePage(&grid);

    auto& items = Create<ui::DBGrid>(QStringLiteral("dbgItens"), &grid);
    items.SetDataSource(&dtsItens);
    items.SetOption(ui::GridOption::Editing, true);
    items.AddColumn(QStringLiteral("CDBEM")).SetButtonStyle(ui::ButtonStyle::Ellipsis);
    items.AddColumn(QStringLiteral("QTDE"));
    items.OnEditButtonClick = [this](ui::Component&) {
        if (!App().GetDialogs().PickList(dtsEmpresa, QStringLiteral("Bem"), QString()))
            return;
        // The field is written only after the dataset is put into edit state. No Post follows, so
        // cdsItens stays in that state, which ChecksThatHoldPass checks.
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("CDBEM"))
            .SetAsString(cdsEmpresa.FieldByName(QStringLiteral("CDEMPRESA")).AsString());
    };

    auto& menu = Create<ui::MainMenu>(QStringLiteral("mnuMenu"), this);
    SetMenu(&menu);
    Create<ui::MenuItem>(QStringLiteral("mnuFolha"), &menu).OnClick = [&pages,
                                                                       &grid](ui::Component&) {
        pages.SetActivePage(&grid);
    };
    Create<ui::MenuItem>(QStringLiteral("mnuDesligado"), &menu).SetEnabled(false);
    auto& list = Create<ui::Edit>(QStringLiteral("edtLista"), this);
    Create<ui::SpeedButton>(QStringLiteral("sbtLista"), this).OnClick = [this,
                                                                         &list](ui::Component&) {
        // Goes in as the current text and comes back as the choice. The edit is written only when
        // the list is accepted, so a cancelled list changes nothing, while an accepted empty
        // choice clears it.
        QString chosen = list.Text();
        if (App().GetDialogs().MultiPickList(dtsEmpresa, QStringLiteral("CDEMPRESA"),
                                             QStringLiteral("Empresas"), QString(), chosen))
            list.SetText(chosen);
    };
    auto& empty = Create<ui::LookupButton>(QStringLiteral("btnVazio"), this);
    empty.SetTitle(QStringLiteral("Vazio"));
    empty.SetDataSource(&dtsVazio);
    empty.SetEmptyError(QStringLiteral("Não há nada"));
    // Gives medCdEmpresa the focus when the screen opens; several tests rely on it.
    SetActiveControl(&company);
}

// Counts every call, even one that only shows an existing screen again, so a count of 0 proves
// that no open step ran.
void SampleHost::Open() {
    ++opened;
    SampleScreen* screen = Screen();
    if (!screen)
        screen = &app_.CreateForm<SampleScreen>(calls_);
    screen->Show();
}

// Searches the application's forms each time and keeps no pointer that could outlive the screen.
// Gives null when there is none, which the callers check.
SampleScreen* SampleHost::Screen() const {
    for (ui::Form* form : app_.Forms()) {
        if (auto* screen = dynamic_cast<SampleScreen*>(form))
            return screen;
    }
    return nullptr;
}

std::vector<data::ClientDataSet*> SampleHost::DataSets() {
    SampleScreen* screen = Screen();
    if (!screen)
        return {};
    // cdsVazio is left out, so scenarios cannot name it; the message for an unknown dataset lists
    // just these two, in this order.
    return {&screen->cdsEmpresa, &screen->cdsItens};
}

data::ClientDataSet* SampleHost::CurrentDataSet() {
    SampleScreen* screen = Screen();
    // dtsPadrao is given no dataset here, so the result is null even with the screen open, and
    // "expect current none" holds.
    return screen ? screen->dtsPadrao.DataSet() : nullptr;
}

void SampleHost::RunSql(const QString& statement) {
    // The error is thrown before the statement is stored, so a refused statement does not show up
    // in statements.
    if (statement.startsWith(QLatin1String("BAD")))
        throw Error(QStringLiteral("near \"BAD\": syntax error"));
    statements << statement;
}

void SampleHost::SetToday(const QDate& date) {
    Clock::SetToday(date);
}

} // namespace zeb::scenario::test
