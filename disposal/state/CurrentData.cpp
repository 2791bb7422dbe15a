/*
 * Maps the dataset behind dtsPadrao to a CurrentData value by comparing pointers with the screen's
 * four datasets, and moves dtsPadrao to another one.
 */
#include "CurrentData.h"

#include "disposal/TfrmBaixaBem.h"

#include "core/Error.h"

namespace state {

CurrentData Current(const TfrmBaixaBem& screen) {
    const zeb::data::ClientDataSet* current = screen.dtsPadrao.DataSet();
    // Tested first because the error below reads the dataset's name through this pointer.
    if (!current)
        return CurrentData::None;
    if (current == screen.cdsCapaOperaBem)
        return CurrentData::Headers;
    if (current == screen.cdsItCapaOperaBem)
        return CurrentData::Items;
    if (current == screen.cdsEspecItCapa)
        return CurrentData::Specifications;
    if (current == screen.cdsCtblItCapa)
        return CurrentData::Entries;
    // A foreign dataset must not pass as None, which callers treat as having nothing current.
    throw zeb::Error(
        QStringLiteral("A fonte de dados dtsPadrao aponta para %1, que não é um dos conjuntos "
                       "de dados dos comandos da tela.")
            .arg(current->Name()));
}

void MakeCurrent(TfrmBaixaBem& screen, zeb::data::ClientDataSet* dataSet) {
    if (screen.dtsPadrao.DataSet() != dataSet)
        screen.dtsPadrao.SetDataSet(dataSet);
}

} // namespace state
