#pragma once

#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"
#include "scenario/CallLog.h"
#include "scenario/ScenarioHost.h"
#include "ui/Form.h"

#include <QStringList>

namespace zeb::scenario::test {

// A small screen with one control of each kind a scenario drives:
//   panEmpresa: medCdEmpresa (digits only; "99" is refused on exit with the
//     box "Empresa não cadastrada."), btnEmpresa (pick list over cdsEmpresa:
//     rows 01 "Matriz", 02 "Filial"), edtNmEmpresa (disabled), depDtInicial
//     (today − 30 at creation);
//   sbtProcessar: asks "Processar?"; on yes calls Processar("01") and shows
//     the information "Processado."; sbtBloqueado: disabled; sbtLento: leaves
//     the busy animation on; sbtAuto: shows frmAuto modally (btnFechar closes
//     it, edtAuto takes text);
//   pgcPadrao: tshPadrao, tshFormulario (disabled), tshOutra;
//   dbgItens over cdsItens (CDBEM, QTDE; two rows), whose ellipsis on CDBEM
//     offers cdsEmpresa and copies the chosen code;
//   mnuMenu: mnuFolha (selects tshPadrao), mnuDesligado (disabled);
//   sbtLista: the multi-select list "Empresas" over cdsEmpresa (key
//     CDEMPRESA) into edtLista; btnVazio: a lookup over the empty cdsVazio
//     ("Não há nada").
class SampleScreen : public ui::Form {
public:
    SampleScreen(ui::Application& app, CallLog& calls);
    ~SampleScreen() override;

    data::ClientDataSet cdsEmpresa{QStringLiteral("cdsEmpresa")};
    data::DataSource dtsEmpresa{&cdsEmpresa};
    data::ClientDataSet cdsItens{QStringLiteral("cdsItens")};
    data::DataSource dtsItens{&cdsItens};
    data::ClientDataSet cdsVazio{QStringLiteral("cdsVazio")};
    data::DataSource dtsVazio{&cdsVazio};
    data::DataSource dtsPadrao;

private:
    void Build(CallLog& calls);
};

// Opens SampleScreen once, as a host's menu would.
class SampleHost : public ScenarioHost {
public:
    SampleHost(ui::Application& app, CallLog& calls)
        : app_(app)
        , calls_(calls) {}

    ui::Application& App() override { return app_; }
    void Open() override;
    std::vector<data::ClientDataSet*> DataSets() override;
    data::ClientDataSet* CurrentDataSet() override;
    void RunSql(const QString& statement) override;
    void SetOperator(const QString& code) override { operatorCode = code; }
    void SetToday(const QDate& date) override;
    void SetServerUp(bool up) override { serverUp = up; }

    SampleScreen* Screen() const;

    QStringList statements;
    QString operatorCode;
    int opened = 0;
    bool serverUp = true;

private:
    ui::Application& app_;
    CallLog& calls_;
};

} // namespace zeb::scenario::test
