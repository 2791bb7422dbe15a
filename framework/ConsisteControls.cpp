/*
 * Reads grid cells by field name and switches whole control trees on or off.
 */
#include "Consiste.h"

#include "core/Error.h"
#include "dataset/ClientDataSet.h"
#include "ui/Column.h"
#include "ui/DBGrid.h"

namespace Consiste {

// The field is looked up before anything else, so an unknown name throws even while the dataset is
// closed; a known one then gives an empty text.
QString GridText(const zeb::ui::DBGrid& grid, const QString& fieldName, bool typed) {
    const zeb::data::ClientDataSet* dataSet = grid.DataSet();
    const zeb::data::Field* field = dataSet ? dataSet->FindField(fieldName) : nullptr;
    if (!field)
        throw zeb::Error(
            QStringLiteral("A grade %1 não tem o campo %2.").arg(grid.Name(), fieldName));
    const zeb::ui::Column* selected = grid.SelectedColumn();
    if (typed && grid.EditorActive() && selected &&
        selected->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
        return grid.EditorText();
    return dataSet->Active() ? field->Text() : QString();
}

int IndiceCol(const zeb::ui::DBGrid& grid, const QString& fieldName) {
    return grid.ColumnOf(fieldName);
}

// Recurses through every level without exceptions, whereas SetChildEnabledNovo stops at direct
// children and skips some of them.
void SetChildEnabled(zeb::ui::Component& container, bool enabled) {
    for (zeb::ui::Component* child : container.Children()) {
        child->SetEnabled(enabled);
        SetChildEnabled(*child, enabled);
    }
}

} // namespace Consiste
