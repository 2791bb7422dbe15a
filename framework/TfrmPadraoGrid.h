#pragma once

#include "TMessages.h"
#include "dataset/DataSource.h"
#include "ui/Form.h"
#include "ui/FormDesign.h"
#include "ui/FormTypes.h"

namespace zeb::ui {
class DBGrid;
class Label;
class MainMenu;
class MenuItem;
class PageControl;
class Panel;
class SpeedButton;
class TabSheet;
} // namespace zeb::ui

// The base of the grid-and-form screens: a toolbar with the seven record
// commands (each with its twin in the maintenance menu) acting on the dataset
// of the current data source dtsPadrao, the outer page control with the grid
// page, the navigator panel and the message table. Its design
// (TfrmPadraoGrid.form.json) is loaded first; a derived screen loads its own
// over it with LoadDesign. The handlers are virtual: a screen's handler of
// the same name calls the base one where it wants it; OnCreate, OnClose and
// the components' events are bound to them here and stay so.
class TfrmPadraoGrid : public zeb::ui::Form {
public:
    static constexpr const char* kDesignName = "TfrmPadraoGrid";

    TfrmPadraoGrid(zeb::ui::Application& application, const QString& name);

    // The derived screen's design: it may add components, name the inherited
    // ones with "inherited": true to change them, and use the framework's
    // kinds (FrameworkDesign). dtsPadrao is among its data sources.
    void LoadDesign(const QString& json, zeb::ui::FormDesign::DataSources dataSources = {});

    // Declared before the components: the inherited design binds them to it.
    zeb::data::DataSource dtsPadrao;
    TMessages msgPadrao;

    zeb::ui::Panel& panMenu;
    zeb::ui::SpeedButton& sbtIncluir;
    zeb::ui::SpeedButton& sbtAlterar;
    zeb::ui::SpeedButton& sbtExcluir;
    zeb::ui::SpeedButton& sbtProcurar;
    zeb::ui::SpeedButton& sbtVerificar;
    zeb::ui::SpeedButton& sbtConfirmar;
    zeb::ui::SpeedButton& sbtCancelar;
    zeb::ui::SpeedButton& sbtOrdenar;
    zeb::ui::SpeedButton& sbtImprimir;
    zeb::ui::SpeedButton& sbtAjuda;
    zeb::ui::SpeedButton& sbtFechar;
    zeb::ui::Label& lblCodTela;
    zeb::ui::MainMenu& mnuMenu;
    zeb::ui::MenuItem& mnuOperacao;
    zeb::ui::MenuItem& mnuListagem;
    zeb::ui::MenuItem& mnuConfigImpressora;
    zeb::ui::MenuItem& mnuLinha2;
    zeb::ui::MenuItem& mnuSair;
    zeb::ui::MenuItem& mnuManutencao;
    zeb::ui::MenuItem& mnuIncluir;
    zeb::ui::MenuItem& mnuAlterar;
    zeb::ui::MenuItem& mnuExcluir;
    zeb::ui::MenuItem& mnuProcurar;
    zeb::ui::MenuItem& mnuVerificar;
    zeb::ui::MenuItem& mnuConfirmar;
    zeb::ui::MenuItem& mnuCancelar;
    zeb::ui::Panel& panNavigator;
    zeb::ui::PageControl& pgcPadrao;
    zeb::ui::TabSheet& tshPadrao;
    zeb::ui::DBGrid& dbgPadrao;

    // Selects the grid page, shows the screen code and opens the record
    // commands for the (absent) current dataset.
    virtual void FormCreate(zeb::ui::Form& sender);
    // Releases the screen.
    virtual void FormClose(zeb::ui::Form& sender, zeb::ui::CloseAction& action);
    // Appends a row to the current dataset.
    virtual void sbtIncluirClick(zeb::ui::Component& sender);
    virtual void sbtAlterarClick(zeb::ui::Component& sender);
    // Asks for confirmation, then deletes the current row.
    virtual void sbtExcluirClick(zeb::ui::Component& sender);
    // The pick list over the current dataset.
    virtual void sbtProcurarClick(zeb::ui::Component& sender);
    // Recomputes the record commands (the rows are the screen's to reload).
    virtual void sbtVerificarClick(zeb::ui::Component& sender);
    virtual void sbtConfirmarClick(zeb::ui::Component& sender);
    virtual void sbtCancelarClick(zeb::ui::Component& sender);
    virtual void sbtFecharClick(zeb::ui::Component& sender);
    // Enter on the list opens the next page (as a click on its tab, so the
    // page control's own reactions run) when that page is open; other keys
    // pass unchanged.
    virtual void dbgPadraoKeyPress(zeb::ui::Component& sender, QChar& key);
    // Opens the record commands by the current dataset's state.
    virtual void dtsPadraoStateChange(zeb::data::DataSource& sender);

protected:
    // Loads the inherited design, before the components are looked up.
    static TfrmPadraoGrid& WithBaseDesign(TfrmPadraoGrid& form);
    // What the base opens: insert in browse, edit, delete and search on a
    // row, refresh outside editing, confirm and cancel while editing.
    void EnableRecordCommands();
    // The framework's own messages (confirmations, empty lists).
    static const TMessages& BaseMessages();
};
