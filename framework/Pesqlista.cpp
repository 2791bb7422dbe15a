/*
 * Checks the source and key field, lets the application's dialogs run a multiple choice, and turns
 * the joined keys into the caller's list.
 */
#include "Pesqlista.h"

#include "PickTitle.h"
#include "core/Error.h"
#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace Pesqlista {

bool PesquisaLista(zeb::data::DataSource* source, const QString& keyField, const QString& titles,
                   bool allAsT, QString& list) {
    const PickTitle parsed = PickTitle::Parse(titles);
    if (!source)
        throw zeb::Error(
            QStringLiteral("A pesquisa \"%1\" não tem fonte de dados.").arg(parsed.title));
    zeb::data::ClientDataSet* dataSet = source->DataSet();
    if (dataSet && !dataSet->FindField(keyField))
        throw zeb::Error(QStringLiteral("A pesquisa \"%1\" não tem o campo-chave %2.")
                             .arg(parsed.title, keyField));
    // Filled in place of list, so that a cancelled dialog leaves the caller's value alone.
    QString chosen;
    if (!zeb::ui::Application::Instance().GetDialogs().MultiPickList(
            *source, keyField, parsed.title, parsed.emptyText, chosen))
        return false;
    // Counts the keys in the answer: "01_02" gives 2, which becomes "T" under allAsT when the
    // dataset has two records.
    const int marked = int(chosen.split(QLatin1Char('_'), Qt::SkipEmptyParts).size());
    list = allAsT && marked == dataSet->RecordCount() ? QStringLiteral("T") : chosen;
    return true;
}

} // namespace Pesqlista
