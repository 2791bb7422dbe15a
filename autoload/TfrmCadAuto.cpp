/*
 * Builds the screen from two designs in the Qt resources. The data design is read first, because
 * the form design is loaded against its named sources; FindComponents then points the public
 * members at the controls, queries and data sources of the same names. The global
 * Cli_zeb00510::frmCadAuto refers to the open screen, and both closing and destruction clear it.
 */
#include "TfrmCadAuto.h"

#include "module/Cli_zeb00510.h"

#include "core/Error.h"
#include "framework/TBtnPesquisa.h"
#include "ui/GroupBox.h"
#include "ui/Panel.h"
#include "ui/RadioButton.h"

#include <QFile>

namespace {

const QString kDataDesign = QStringLiteral(":/autoload/TfrmCadAuto.data.json");
const QString kFormDesign = QStringLiteral(":/autoload/TfrmCadAuto.form.json");

// T is deduced from the member's pointer type, so the lookup asks for exactly the component type
// the header declares.
template <class T> void Find(const zeb::ui::Form& form, T*& member, const char* name) {
    member = &form.FindComponent<T>(QLatin1String(name));
}

} // namespace

TfrmCadAuto::TfrmCadAuto(zeb::ui::Application& application)
    : TfrmRotiGeral(application, QStringLiteral("frmCadAuto"))
    , data_(DataDesign::FromFile(kDataDesign)) {
    QFile design(kFormDesign);
    if (!design.open(QIODevice::ReadOnly))
        throw zeb::Error(QStringLiteral("O desenho %1 não está no pacote.").arg(kFormDesign));
    LoadDesign(QString::fromUtf8(design.readAll()), data_.NamedSources());
    FindComponents();
    msgPadrao = TMessages(data_.MessageLines());
}

TfrmCadAuto::~TfrmCadAuto() {
    // The comparison keeps a late destruction from clearing the pointer when it already refers to
    // another screen.
    if (Cli_zeb00510::frmCadAuto == this)
        Cli_zeb00510::frmCadAuto = nullptr;
}

// Each member takes the component of its own name.
#define ZEB_FIND(member) Find(*this, member, #member)
// #member turns the member's name into the lookup key, so renaming a member means renaming the
// design's entry too.
#define ZEB_QUERY(member) member = &data_.Query(QStringLiteral(#member))
#define ZEB_SOURCE(member) member = &data_.Source(QStringLiteral(#member))

void TfrmCadAuto::FindComponents() {
    ZEB_FIND(panIntervalo);
    ZEB_FIND(grbIntervalo);
    ZEB_FIND(grbFilial);
    ZEB_FIND(rbtFilialTodos);
    ZEB_FIND(rbtFilialLista);
    ZEB_FIND(btpFilial);
    ZEB_FIND(grbCentCusto);
    ZEB_FIND(rbtCentCustoTodos);
    ZEB_FIND(rbtCentCusto);
    ZEB_FIND(btpCentCusto);
    ZEB_FIND(grbGrupoBem);
    ZEB_FIND(rbtGrupoBtodos);
    ZEB_FIND(rbtGrupoBLista);
    ZEB_FIND(btpGrupo);
    ZEB_FIND(grbBem);
    ZEB_FIND(rbtBemTodos);
    ZEB_FIND(rbtBemLista);
    ZEB_FIND(btpBem);
    ZEB_QUERY(qryFilial);
    ZEB_QUERY(qryCentCusto);
    ZEB_QUERY(qryPesqGrupoBem);
    ZEB_QUERY(qryBem);
    ZEB_QUERY(qryBensListados);
    ZEB_SOURCE(dtsFilial);
    ZEB_SOURCE(dtsCentCusto);
    ZEB_SOURCE(dtsPesqGrupo);
    ZEB_SOURCE(dtsBemAtivo);
}

#undef ZEB_FIND
#undef ZEB_QUERY
#undef ZEB_SOURCE

// Nothing is bound yet: the filters and the loading run bind theirs here.
void TfrmCadAuto::BindEvents() {}

void TfrmCadAuto::FormCreate(zeb::ui::Form& sender) {
    BindEvents();
    TfrmRotiGeral::FormCreate(sender);
}

void TfrmCadAuto::FormClose(zeb::ui::Form& sender, zeb::ui::CloseAction& action) {
    // Everything after the base close touches globals only, not members of this object, which the
    // base may already have released.
    TfrmRotiGeral::FormClose(sender, action);
    Cli_zeb00510::stListaGrupo.clear();
    Cli_zeb00510::stCDFilial.clear();
    Cli_zeb00510::frmCadAuto = nullptr;
}
