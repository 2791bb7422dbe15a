#include "disposal/TfrmBaixaBem.h"

namespace {

// The value fields shown grouped with two decimals while browsing.
const char* const kValueFields[] = {"VRAQUIBEMATIVO",  "VRTAXDEPITCANTE", "VRTAXANODEPBEM",
                                    "VRTAXDEPITCNOVO", "VRITCAPAOPERA",   "VRINIDEPBEM",
                                    "VRJADEPBEMATIVO", "VRFALTADEPBEM",   "PROPROCIONAL"};

} // namespace

// While an item is typed, its values show every digit they hold, without
// grouping, as the user types them. A source whose dataset is going away (the
// screen closing) has nothing left to format.
void TfrmBaixaBem::dtsItCapaOperaBemStateChange(zeb::data::DataSource& sender) {
    DataSet* items = sender.DataSet();
    if (!items)
        return;
    const QString format =
        sender.State() == zeb::data::DataSetState::Browse ? QStringLiteral("#,##0.00") : QString();
    for (const char* name : kValueFields)
        items->FieldByName(QLatin1String(name)).SetDisplayFormat(format);
}
