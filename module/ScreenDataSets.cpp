/*
 * Finds which of the two screen classes a form is, and asks that screen's design for the dataset.
 */
#include "ScreenDataSets.h"

#include "autoload/TfrmCadAuto.h"
#include "disposal/TfrmBaixaBem.h"

extern "C" zeb::data::ClientDataSet* FindScreenDataSet(const zeb::ui::Form* form,
                                                       const QString* name) {
    if (!name)
        return nullptr;
    // A null form fails both casts and ends at nullptr.
    if (const auto* disposal = dynamic_cast<const TfrmBaixaBem*>(form))
        return disposal->Data().FindDataSet(*name);
    if (const auto* loading = dynamic_cast<const TfrmCadAuto*>(form))
        return loading->Data().FindDataSet(*name);
    return nullptr;
}
