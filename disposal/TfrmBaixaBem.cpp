/*
 * Sets up and tears down a grid screen built from two design resources, one for its data and one
 * for its form. The constructor loads both and prepares the remote server object; FormCreate then
 * binds the events, connects and sets the opening state, and FormClose disconnects. Cli_zeb00500
 * holds a global pointer to the screen and a flag, which closing and destruction must keep true to
 * its state.
 */
#include "TfrmBaixaBem.h"

#include "module/Cli_zeb00500.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "framework/Consiste.h"
#include "framework/Morvane.h"
#include "framework/TDateEditPlus.h"
#include "ui/MaskedEdit.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

#include <QFile>

namespace {

const QString kDataDesign = QStringLiteral(":/disposal/TfrmBaixaBem.data.json");
const QString kFormDesign = QStringLiteral(":/disposal/TfrmBaixaBem.form.json");

} // namespace

TfrmBaixaBem::TfrmBaixaBem(zeb::ui::Application& application)
    : TfrmPadraoGrid(application, QStringLiteral("frmBaixaBem"))
    , data_(DataDesign::FromFile(kDataDesign)) {
    QFile design(kFormDesign);
    if (!design.open(QIODevice::ReadOnly))
        throw zeb::Error(QStringLiteral("O desenho %1 não está no pacote.").arg(kFormDesign));
    // The form design is handed the data sources of data_, which is why data_ is loaded first, in
    // the initializer list.
    LoadDesign(QString::fromUtf8(design.readAll()), data_.NamedSources());
    FindComponents();
    FindData();
    msgPadrao = TMessages(data_.MessageLines());

    netBaixaBem.ServerName = QStringLiteral("Zeb00500.rdmBaixaBem");
    netBaixaBem.ServerGUID = Morvane::ServerGUID();
    netBaixaBem.ThrowException = false;
    // Remote calls name their datasets, and the lambda finds each name in data_. It holds this, so
    // it must not outlive the screen.
    server_ = std::make_unique<Zeb00500::rdmBaixaBem>(Zeb00500::RemoteCall(
        netBaixaBem, [this](const QString& name) -> DataSet& { return data_.DataSet(name); }));
}

// A screen destroyed without being closed (the host ending) leaves no
// dangling pointer and no flag saying it exists. Its handlers are unhooked
// first: each dataset tells its data sources as it goes, and a handler run
// then would read datasets already freed.
TfrmBaixaBem::~TfrmBaixaBem() {
    for (zeb::data::DataSource* source : data_.Sources()) {
        source->OnStateChange = nullptr;
        source->OnDataChange = nullptr;
    }
    dtsPadrao.OnStateChange = nullptr;
    dtsPadrao.OnDataChange = nullptr;
    dtsPadrao.SetDataSet(nullptr);
    // The globals are cleared only while they still point at this screen, so another instance
    // registered since keeps its own.
    if (Cli_zeb00500::frmBaixaBem != this)
        return;
    Cli_zeb00500::frmBaixaBem = nullptr;
    Cli_zeb00500::boIdCriado = false;
}

void TfrmBaixaBem::BindEvents() {
    BindShellEvents();
    BindHeaderEvents();
    BindStateEvents();
    BindItemEvents();
    BindAssetEvents();
    BindProcessingEvents();
}

void TfrmBaixaBem::BindShellEvents() {
    netBaixaBem.BeforeConnect = [this](TNetConnection& sender) {
        netBaixaBemBeforeConnect(sender);
    };
}

void TfrmBaixaBem::FormCreate(zeb::ui::Form& sender) {
    // Bound before connecting, since the BeforeConnect handler supplies the host and port that
    // SetConnected(true) needs.
    BindEvents();
    TfrmPadraoGrid::FormCreate(sender);
    netBaixaBem.SetConnected(true);
    pgcPadrao.SetActivePage(&tshPadrao);
    pgcBem->SetActivePage(tshBens);
    for (const char* field : {"DTINIDEPRECBEM", "DTULTDEPBEM"})
        qryBemAtivo->FieldByName(QLatin1String(field)).SetEditMask(Consiste::DateMask());
    // Read once, so both ends of the period rest on the same day. On 31 March it runs from 1 March
    // to 31 March.
    const QDate today = zeb::Clock::Today();
    depDtInicial->SetDate(today.addDays(-30));
    depDtFinal->SetDate(today);
    // Comes after the inherited FormCreate, so any dataset that left in the source is dropped.
    dtsPadrao.SetDataSet(nullptr);
    SetActiveControl(medCdEmpresa);
}

void TfrmBaixaBem::FormClose(zeb::ui::Form& sender, zeb::ui::CloseAction& action) {
    netBaixaBem.SetConnected(false);
    TfrmPadraoGrid::FormClose(sender, action);
    // The pointer is left to the destructor, because the form object still exists here.
    Cli_zeb00500::boIdCriado = false;
}

void TfrmBaixaBem::netBaixaBemBeforeConnect(TNetConnection& sender) {
    // Read at each connection, so changed server settings apply from the next one.
    sender.SetHost(Morvane::WebURL());
    sender.SetPort(Morvane::WebPort());
}
