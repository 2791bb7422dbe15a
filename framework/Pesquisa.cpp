/*
 * Settles the simple cases of a row choice by itself, no rows or a lone row, and leaves the rest
 * to the application's pick list dialog.
 */
#include "Pesquisa.h"

#include "PickTitle.h"
#include "core/Error.h"
#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace Pesquisa {

bool Pesquisar(zeb::data::DataSource* source, const QString& titles, bool chooseSingle,
               bool showEmpty) {
    const PickTitle parsed = PickTitle::Parse(titles);
    if (!source)
        throw zeb::Error(
            QStringLiteral("A pesquisa \"%1\" não tem fonte de dados.").arg(parsed.title));
    zeb::data::ClientDataSet* dataSet = source->DataSet();
    // A missing or closed dataset counts as empty, which also keeps the calls below off a null
    // pointer.
    const bool empty = !dataSet || !dataSet->Active() || dataSet->IsEmpty();
    if (empty && !showEmpty)
        return false;
    if (!empty && chooseSingle && dataSet->RecordCount() == 1) {
        // Moves to the lone row, since callers read the choice from the dataset's position.
        dataSet->First();
        return true;
    }
    return zeb::ui::Application::Instance().GetDialogs().PickList(*source, parsed.title,
                                                                  parsed.emptyText);
}

} // namespace Pesquisa
