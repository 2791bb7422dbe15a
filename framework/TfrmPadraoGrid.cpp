/*
 * Runs the shared behaviour of the grid screens: it loads the base design, binds the events and
 * keeps the record commands in step with the dataset. A click on a menu item is passed to its
 * button, whose handler acts on the dataset of dtsPadrao. State changes of dtsPadrao come back
 * through dtsPadraoStateChange to EnableRecordCommands, which sets the buttons and menu items
 * together. The base design has to be loaded before the component references are initialised, and
 * a derived design goes over it later through LoadDesign.
 */
#include "TfrmPadraoGrid.h"

#include "FrameworkDesign.h"
#include "Pesquisa.h"
#include "core/Error.h"
#include "dataset/ClientDataSet.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/Label.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/SpeedButton.h"
#include "ui/TabSheet.h"

#include <QFile>

using zeb::data::DataSetState;

namespace {

// The design is a resource built into the program, so a failure to open it is raised as an error
// and the screen's construction stops there.
QString baseDesign() {
    QFile file(QStringLiteral(":/framework/TfrmPadraoGrid.form.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw zeb::Error(QStringLiteral("O desenho da tela base TfrmPadraoGrid não está no "
                                        "programa."));
    return QString::fromUtf8(file.readAll());
}

} // namespace

TfrmPadraoGrid& TfrmPadraoGrid::WithBaseDesign(TfrmPadraoGrid& form) {
    // The design refers to the data source by the name dtsPadrao; this entry ties that name to the
    // form's own member, which is already constructed because it is declared before the component
    // references.
    zeb::ui::FormDesign::Load(form, baseDesign(), {{QStringLiteral("dtsPadrao"), &form.dtsPadrao}});
    return form;
}

// Members are initialised in the order of their declaration, not of this list. panMenu is the
// first component reference, so the call to WithBaseDesign in its initialiser creates the
// components that the following lookups need. A component reference declared ahead of panMenu
// would be looked up in a form that is still empty.
TfrmPadraoGrid::TfrmPadraoGrid(zeb::ui::Application& application, const QString& name)
    : Form(application, name)
    , panMenu(WithBaseDesign(*this).FindComponent<zeb::ui::Panel>("panMenu"))
    , sbtIncluir(FindComponent<zeb::ui::SpeedButton>("sbtIncluir"))
    , sbtAlterar(FindComponent<zeb::ui::SpeedButton>("sbtAlterar"))
    , sbtExcluir(FindComponent<zeb::ui::SpeedButton>("sbtExcluir"))
    , sbtProcurar(FindComponent<zeb::ui::SpeedButton>("sbtProcurar"))
    , sbtVerificar(FindComponent<zeb::ui::SpeedButton>("sbtVerificar"))
    , sbtConfirmar(FindComponent<zeb::ui::SpeedButton>("sbtConfirmar"))
    , sbtCancelar(FindComponent<zeb::ui::SpeedButton>("sbtCancelar"))
    , sbtOrdenar(FindComponent<zeb::ui::SpeedButton>("sbtOrdenar"))
    , sbtImprimir(FindComponent<zeb::ui::SpeedButton>("sbtImprimir"))
    , sbtAjuda(FindComponent<zeb::ui::SpeedButton>("sbtAjuda"))
    , sbtFechar(FindComponent<zeb::ui::SpeedButton>("sbtFechar"))
    , lblCodTela(FindComponent<zeb::ui::Label>("lblCodTela"))
    , mnuMenu(FindComponent<zeb::ui::MainMenu>("mnuMenu"))
    , mnuOperacao(FindComponent<zeb::ui::MenuItem>("mnuOperacao"))
    , mnuListagem(FindComponent<zeb::ui::MenuItem>("mnuListagem"))
    , mnuConfigImpressora(FindComponent<zeb::ui::MenuItem>("mnuConfigImpressora"))
    , mnuLinha2(FindComponent<zeb::ui::MenuItem>("mnuLinha2"))
    , mnuSair(FindComponent<zeb::ui::MenuItem>("mnuSair"))
    , mnuManutencao(FindComponent<zeb::ui::MenuItem>("mnuManutencao"))
    , mnuIncluir(FindComponent<zeb::ui::MenuItem>("mnuIncluir"))
    , mnuAlterar(FindComponent<zeb::ui::MenuItem>("mnuAlterar"))
    , mnuExcluir(FindComponent<zeb::ui::MenuItem>("mnuExcluir"))
    , mnuProcurar(FindComponent<zeb::ui::MenuItem>("mnuProcurar"))
    , mnuVerificar(FindComponent<zeb::ui::MenuItem>("mnuVerificar"))
    , mnuConfirmar(FindComponent<zeb::ui::MenuItem>("mnuConfirmar"))
    , mnuCancelar(FindComponent<zeb::ui::MenuItem>("mnuCancelar"))
    , panNavigator(FindComponent<zeb::ui::Panel>("panNavigator"))
    , pgcPadrao(FindComponent<zeb::ui::PageControl>("pgcPadrao"))
    , tshPadrao(FindComponent<zeb::ui::TabSheet>("tshPadrao"))
    , dbgPadrao(FindComponent<zeb::ui::DBGrid>("dbgPadrao")) {
    // The events call the virtual methods through this, so an override in a derived screen runs
    // without binding the event again.
    OnCreate = [this](Form& sender) {
        FormCreate(sender);
    };
    OnClose = [this](Form& sender, zeb::ui::CloseAction& action) {
        FormClose(sender, action);
    };
    dtsPadrao.OnStateChange = [this](zeb::data::DataSource& source) {
        dtsPadraoStateChange(source);
    };
    dbgPadrao.OnKeyPress = [this](zeb::ui::Component& sender, QChar& key) {
        dbgPadraoKeyPress(sender, key);
    };
    // A call through a pointer to a virtual member still picks the override, so this table serves
    // derived screens too. sbtOrdenar, sbtImprimir and sbtAjuda get no handler here.
    const std::pair<zeb::ui::SpeedButton*, void (TfrmPadraoGrid::*)(zeb::ui::Component&)>
        commands[] = {
            {&sbtIncluir, &TfrmPadraoGrid::sbtIncluirClick},
            {&sbtAlterar, &TfrmPadraoGrid::sbtAlterarClick},
            {&sbtExcluir, &TfrmPadraoGrid::sbtExcluirClick},
            {&sbtProcurar, &TfrmPadraoGrid::sbtProcurarClick},
            {&sbtVerificar, &TfrmPadraoGrid::sbtVerificarClick},
            {&sbtConfirmar, &TfrmPadraoGrid::sbtConfirmarClick},
            {&sbtCancelar, &TfrmPadraoGrid::sbtCancelarClick},
            {&sbtFechar, &TfrmPadraoGrid::sbtFecharClick},
        };
    // The lambda copies the member pointer, so it does not depend on the local table after the
    // constructor ends.
    for (const auto& [button, handler] : commands)
        button->OnClick = [this, handler](zeb::ui::Component& sender) {
            (this->*handler)(sender);
        };
    // A menu item clicks its button instead of calling the handler itself, so a button given
    // another OnClick takes its menu item along.
    const std::pair<zeb::ui::MenuItem*, zeb::ui::SpeedButton*> twins[] = {
        {&mnuIncluir, &sbtIncluir},     {&mnuAlterar, &sbtAlterar},
        {&mnuExcluir, &sbtExcluir},     {&mnuProcurar, &sbtProcurar},
        {&mnuVerificar, &sbtVerificar}, {&mnuConfirmar, &sbtConfirmar},
        {&mnuCancelar, &sbtCancelar},   {&mnuSair, &sbtFechar},
    };
    for (const auto& [item, button] : twins)
        item->OnClick = [button](zeb::ui::Component&) {
            button->PerformClick();
        };
}

void TfrmPadraoGrid::LoadDesign(const QString& json, zeb::ui::FormDesign::DataSources dataSources) {
    // The map was taken by value, so adding the base's own source leaves the caller's map
    // unchanged.
    dataSources.emplace(QStringLiteral("dtsPadrao"), &dtsPadrao);
    FrameworkDesign::Load(*this, json, dataSources, QString::fromLatin1(kDesignName));
}

const TMessages& TfrmPadraoGrid::BaseMessages() {
    // Built on the first call and shared by all the screens of this base. Each line is a key, a
    // bar and the text.
    static const TMessages messages({
        QStringLiteral("CONFIRMA_EXCLUSAO|Confirma a exclusão do registro?"),
        QStringLiteral("SEM_REGISTROS|Não há registros."),
    });
    return messages;
}

void TfrmPadraoGrid::EnableRecordCommands() {
    const zeb::data::ClientDataSet* dataSet = dtsPadrao.DataSet();
    // Without a dataset the state counts as Inactive, which leaves sbtVerificar and mnuVerificar
    // as the only enabled commands of the table.
    const DataSetState state = dataSet ? dataSet->State() : DataSetState::Inactive;
    const bool browse = state == DataSetState::Browse;
    const bool editing = state == DataSetState::Edit || state == DataSetState::Insert;
    // browse is false when there is no dataset, so the short circuit keeps IsEmpty from being
    // called on null. An open dataset with no rows gives browse true and onRow false: insert and
    // refresh are enabled, the other commands are not.
    const bool onRow = browse && !dataSet->IsEmpty();
    // A button and its menu item must have the same condition here; a command added to the screen
    // needs both entries.
    const std::pair<zeb::ui::Component*, bool> rules[] = {
        {&sbtIncluir, browse},    {&sbtAlterar, onRow},      {&sbtExcluir, onRow},
        {&sbtProcurar, onRow},    {&sbtVerificar, !editing}, {&sbtConfirmar, editing},
        {&sbtCancelar, editing},  {&mnuIncluir, browse},     {&mnuAlterar, onRow},
        {&mnuExcluir, onRow},     {&mnuProcurar, onRow},     {&mnuVerificar, !editing},
        {&mnuConfirmar, editing}, {&mnuCancelar, editing},
    };
    for (const auto& [control, enabled] : rules)
        control->SetEnabled(enabled);
}

void TfrmPadraoGrid::FormCreate(zeb::ui::Form&) {
    pgcPadrao.SetActivePage(&tshPadrao);
    // A caption set by the design is kept; the screen code fills in only an empty one.
    if (lblCodTela.Caption().isEmpty())
        lblCodTela.SetCaption(ScreenCode());
    // Sets the commands once at the start, without waiting for a first state change.
    EnableRecordCommands();
}

void TfrmPadraoGrid::FormClose(zeb::ui::Form&, zeb::ui::CloseAction& action) {
    action = zeb::ui::CloseAction::Free;
}

// Does nothing without an open dataset. The handler leaves the buttons alone, since they follow
// the dataset's state through dtsPadraoStateChange.
void TfrmPadraoGrid::sbtIncluirClick(zeb::ui::Component&) {
    if (zeb::data::ClientDataSet* dataSet = dtsPadrao.DataSet(); dataSet && dataSet->Active())
        dataSet->Append();
}

void TfrmPadraoGrid::sbtAlterarClick(zeb::ui::Component&) {
    if (zeb::data::ClientDataSet* dataSet = dtsPadrao.DataSet(); dataSet && dataSet->Active())
        dataSet->Edit();
}

void TfrmPadraoGrid::sbtExcluirClick(zeb::ui::Component&) {
    zeb::data::ClientDataSet* dataSet = dtsPadrao.DataSet();
    // Tested before the question, so the user is not asked to confirm a deletion when there is no
    // row.
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return;
    if (App().GetDialogs().Confirm(BaseMessages().Msg(QStringLiteral("CONFIRMA_EXCLUSAO"))))
        dataSet->Delete();
}

void TfrmPadraoGrid::sbtProcurarClick(zeb::ui::Component&) {
    // Title and empty-list text travel in one string parted by a bar: a screen captioned "Bens"
    // passes "Bens|Não há registros.".
    Pesquisa::Pesquisar(&dtsPadrao, Caption() + QLatin1Char('|') +
                                        BaseMessages().Msg(QStringLiteral("SEM_REGISTROS")));
}

void TfrmPadraoGrid::sbtVerificarClick(zeb::ui::Component&) {
    EnableRecordCommands();
}

void TfrmPadraoGrid::sbtConfirmarClick(zeb::ui::Component&) {
    if (zeb::data::ClientDataSet* dataSet = dtsPadrao.DataSet(); dataSet && dataSet->Active())
        dataSet->Post();
}

void TfrmPadraoGrid::sbtCancelarClick(zeb::ui::Component&) {
    if (zeb::data::ClientDataSet* dataSet = dtsPadrao.DataSet(); dataSet && dataSet->Active())
        dataSet->Cancel();
}

void TfrmPadraoGrid::sbtFecharClick(zeb::ui::Component&) {
    Close();
}

void TfrmPadraoGrid::dbgPadraoKeyPress(zeb::ui::Component&, QChar& key) {
    if (key != zeb::ui::kEnter)
        return;
    const int next = tshPadrao.PageIndex() + 1;
    // With the grid page at index 0 and a single page, next is 1 and equals the count, so Enter
    // stays as it was.
    if (next >= pgcPadrao.PageCount())
        return;
    zeb::ui::TabSheet& page = *pgcPadrao.Pages()[std::size_t(next)];
    // The key is cleared, and so used up, only when the page control accepts the click; if it
    // refuses, Enter goes on as usual.
    if (pgcPadrao.ClickTab(page))
        key = QChar();
}

void TfrmPadraoGrid::dtsPadraoStateChange(zeb::data::DataSource&) {
    EnableRecordCommands();
}
