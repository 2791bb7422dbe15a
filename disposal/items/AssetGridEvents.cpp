/*
 * Controls typing and drawing in the asset grid. A cell can be edited only in the CDPATRIBEMATIVO
 * column, and leaving that column during an edit checks the code against the server. The colours
 * show the selection and the assets written off in full.
 */
#include "disposal/TfrmBaixaBem.h"

#include "ui/Canvas.h"

namespace {

const QString kPatrimony = QStringLiteral("CDPATRIBEMATIVO");

bool Pending(const TfrmBaixaBem& screen) {
    // Active is tested first, because the company panel closes the headers and the field is then
    // not to be read.
    return screen.cdsCapaOperaBem->Active() &&
           screen.cdsCapaOperaBem->FieldByName(QStringLiteral("IDSITCAPAOPER")).AsString() ==
               QLatin1String("1");
}

bool WrittenOffInFull(const TfrmBaixaBem::DataSet& items) {
    // The date alone marks a full write-off; a null date means the item is still open to change.
    return items.Active() && !items.FieldByName(QStringLiteral("DTBAIXATOTABEMA")).IsNull();
}

bool OnPatrimony(const zeb::ui::DBGrid& grid) {
    // The grid may have no selected column, which counts as not being on the code.
    const zeb::ui::Column* column = grid.SelectedColumn();
    return column != nullptr && column->FieldName().compare(kPatrimony, Qt::CaseInsensitive) == 0;
}

} // namespace

// Only the code is typed in the grid; quantity and value have their own tab.
void TfrmBaixaBem::dbgBemColEnter(Component& sender) {
    const bool editing =
        OnPatrimony(*dbgBem) && Pending(*this) && !WrittenOffInFull(*cdsItCapaOperaBem);
    // The scroll handler of the headers sets this same option from the situation alone, so
    // whichever ran last decides.
    dbgBem->SetOption(zeb::ui::GridOption::Editing, editing);
}

void TfrmBaixaBem::dbgBemColExit(Component& sender) {
    const zeb::data::DataSetState state = cdsItCapaOperaBem->State();
    if (OnPatrimony(*dbgBem) &&
        (state == zeb::data::DataSetState::Insert || state == zeb::data::DataSetState::Edit))
        Vd_BemAtivoGRID();
}

void TfrmBaixaBem::dbgBemKeyPress(Component& sender, QChar& key) {
    if (Pending(*this))
        return;
    if (key.unicode() < 37 || key.unicode() > 40)
        key = QChar(0);
}

void TfrmBaixaBem::dbgBemDrawColumnCell(zeb::ui::DBGrid& sender, zeb::ui::Canvas& canvas,
                                        const zeb::ui::Rect& rect, int dataCol,
                                        zeb::ui::Column& column, zeb::ui::DrawState state) {
    if (state.testFlag(zeb::ui::DrawStateFlag::Selected)) {
        canvas.Brush.color = zeb::ui::clHighlight;
        canvas.Font.color = zeb::ui::clHighlightText;
    } else {
        canvas.Brush.color = zeb::ui::clInfoBk;
        // Reads the current item, so it relies on the grid having the dataset on the row being
        // drawn. A selected cell ignores the write-off colour.
        canvas.Font.color = WrittenOffInFull(*cdsItCapaOperaBem) ? zeb::ui::clInactiveCaptionText
                                                                 : zeb::ui::clBlack;
    }
    canvas.FillRect(rect);
    const Field* field = cdsItCapaOperaBem->FindField(column.FieldName());
    // A column without a matching field draws as an empty cell.
    canvas.TextOut(rect.left + 3, rect.top + 3, field ? field->DisplayText() : QString());
}
