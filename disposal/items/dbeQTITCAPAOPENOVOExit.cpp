#include "disposal/TfrmBaixaBem.h"

#include "core/Abort.h"
#include "core/Error.h"
#include "framework/Consiste.h"
#include "ui/DBEdit.h"
#include "ui/MaskedEdit.h"

namespace {

using zeb::data::DataSetState;

[[noreturn]] void RefuseQuantity(TfrmBaixaBem& screen, const zeb::data::Field& quantity,
                                 const QString& message) {
    screen.FocusField(quantity);
    Consiste::MensErro(message);
    throw zeb::Abort();
}

int WholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw zeb::Error(QStringLiteral("'%1' não é um valor inteiro válido.").arg(text));
    return value;
}

// The product first, then the division, in extended precision.
double Share(double whole, double quantity, double current) {
    return double(static_cast<long double>(whole) * quantity / current);
}

} // namespace

// The quantity written off against the asset's current quantity, then the
// asset's whole values scaled to the units that leave.
void TfrmBaixaBem::dbeQTITCAPAOPENOVOExit(Component& sender) {
    DataSet& items = *cdsItCapaOperaBem;
    if (items.State() != DataSetState::Insert && items.State() != DataSetState::Edit)
        return;
    const Field& current = items.FieldByName(QStringLiteral("QTITCAPAOPEANTE"));
    const Field& quantity = items.FieldByName(QStringLiteral("QTITCAPAOPENOVO"));
    if (current.AsFloat() < quantity.AsFloat())
        RefuseQuantity(
            *this, quantity,
            TMessages::Format(msgPadrao.Msg(QStringLiteral("QT_N_MAIOR")), {current.AsString()}));
    if (quantity.AsString() == QLatin1String("0"))
        RefuseQuantity(*this, quantity, msgPadrao.Msg(QStringLiteral("QT_MAIOR")));
    if (Consiste::EmptyString(quantity.AsString()))
        RefuseQuantity(*this, quantity, msgPadrao.Msg(QStringLiteral("QT_INF")));
    if (WholeNumber(dbeQTITCAPAOPENOVO->Text()) <= 0)
        return;
    Server().BemAtivo(medCdEmpresa->Text(),
                      items.FieldByName(QStringLiteral("CDPATRIBEMATIVO")).AsString(),
                      QStringLiteral("1"), QString());
    const double units = quantity.AsFloat();
    const double whole = items.FieldByName(QStringLiteral("QTATUABEMATIVO")).AsFloat();
    // Nothing to scale from: no asset answered, or an item without a current
    // quantity (the values would not be numbers).
    if (qryBemAtivo->IsEmpty() || whole == 0)
        return;
    for (const char* name : {"VRAQUIBEMATIVO", "VRINIDEPBEM", "VRJADEPBEMATIVO", "VRFALTADEPBEM"}) {
        const QLatin1String field(name);
        items.FieldByName(field).SetAsFloat(
            Share(qryBemAtivo->FieldByName(field).AsFloat(), units, whole));
    }
}
