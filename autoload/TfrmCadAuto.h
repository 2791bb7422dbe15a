#pragma once

#include "module/DataDesign.h"

#include "framework/TADOIBQuery.h"
#include "framework/TfrmRotiGeral.h"

class TBtnPesquisa;

namespace zeb::ui {
class GroupBox;
class Panel;
class RadioButton;
} // namespace zeb::ui

// The automatic-loading screen "Cadastramento Automático" (ZEB00510), shown
// modally from the disposal screen while an item is being inserted. Its
// controls come from autoload/TfrmCadAuto.form.json, its queries, data
// sources and message table from autoload/TfrmCadAuto.data.json.
class TfrmCadAuto : public TfrmRotiGeral {
public:
    using Component = zeb::ui::Component;

    explicit TfrmCadAuto(zeb::ui::Application& application);
    ~TfrmCadAuto() override;

    const DataDesign& Data() const { return data_; }

    zeb::ui::Panel* panIntervalo = nullptr;
    zeb::ui::GroupBox* grbIntervalo = nullptr;
    zeb::ui::GroupBox* grbFilial = nullptr;
    zeb::ui::RadioButton* rbtFilialTodos = nullptr;
    zeb::ui::RadioButton* rbtFilialLista = nullptr;
    TBtnPesquisa* btpFilial = nullptr;
    zeb::ui::GroupBox* grbCentCusto = nullptr;
    zeb::ui::RadioButton* rbtCentCustoTodos = nullptr;
    zeb::ui::RadioButton* rbtCentCusto = nullptr;
    TBtnPesquisa* btpCentCusto = nullptr;
    zeb::ui::GroupBox* grbGrupoBem = nullptr;
    zeb::ui::RadioButton* rbtGrupoBtodos = nullptr;
    zeb::ui::RadioButton* rbtGrupoBLista = nullptr;
    TBtnPesquisa* btpGrupo = nullptr;
    zeb::ui::GroupBox* grbBem = nullptr;
    zeb::ui::RadioButton* rbtBemTodos = nullptr;
    zeb::ui::RadioButton* rbtBemLista = nullptr;
    TBtnPesquisa* btpBem = nullptr;

    TADOIBQuery* qryFilial = nullptr;
    TADOIBQuery* qryCentCusto = nullptr;
    TADOIBQuery* qryPesqGrupoBem = nullptr;
    TADOIBQuery* qryBem = nullptr;
    TADOIBQuery* qryBensListados = nullptr;
    zeb::data::DataSource* dtsFilial = nullptr;
    zeb::data::DataSource* dtsCentCusto = nullptr;
    zeb::data::DataSource* dtsPesqGrupo = nullptr;
    zeb::data::DataSource* dtsBemAtivo = nullptr;

    void FormCreate(zeb::ui::Form& sender) override;
    // The base close (which releases the screen), then the group and branch
    // lists and frmCadAuto are emptied: the next opening builds a new screen.
    void FormClose(zeb::ui::Form& sender, zeb::ui::CloseAction& action) override;

    // ---- Filters and their pick lists (autoload/).
    void rbtFilialTodosClick(Component& sender);
    void rbtFilialListaClick(Component& sender);
    void rbtCentCustoTodosClick(Component& sender);
    void rbtCentCustoClick(Component& sender);
    void rbtGrupoBtodosClick(Component& sender);
    void rbtGrupoBListaClick(Component& sender);
    void rbtBemTodosClick(Component& sender);
    void rbtBemListaClick(Component& sender);
    void btpFilialClick(Component& sender);
    void btpCentCustoClick(Component& sender);
    void btpGrupoClick(Component& sender);
    void btpBemClick(Component& sender);
    // ---- The loading run (autoload/). The confirm command's override
    // (sbtConfirmaClick) is declared with its body.

private:
    // The event bindings of the screen; run first in FormCreate.
    void BindEvents();
    void FindComponents();

    DataDesign data_;
};
