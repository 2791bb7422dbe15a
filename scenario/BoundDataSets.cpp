/*
 * Collects the datasets behind the data-aware controls of the application's forms. For each
 * component SourceOf tries the listed control types by dynamic_cast and yields a data source or
 * null; the dataset behind it is then added if it is not yet in the list.
 */
#include "scenario/BoundDataSets.h"

#include "dataset/DataSource.h"
#include "ui/Application.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DBNavigator.h"
#include "ui/DBText.h"
#include "ui/Form.h"
#include "ui/LookupButton.h"

#include <algorithm>

namespace zeb::scenario {

namespace {

// The data source of the first of the kinds that the component is.
template <class... Kinds> data::DataSource* SourceOf(const ui::Component& component) {
    // The fold over || stops at the first kind that yields a non-null source; if none does, source
    // ends up null.
    data::DataSource* source = nullptr;
    (void)((source = [&]() -> data::DataSource* {
               const auto* typed = dynamic_cast<const Kinds*>(&component);
               return typed ? typed->DataSource() : nullptr;
           }()) ||
           ...);
    return source;
}

} // namespace

std::vector<data::ClientDataSet*> BoundDataSets(const ui::Application& app) {
    std::vector<data::ClientDataSet*> dataSets;
    for (const ui::Form* form : app.Forms()) {
        for (const ui::Component* component : form->Components()) {
            const data::DataSource* source =
                SourceOf<ui::DBGrid, ui::DBEdit, ui::DBDateEdit, ui::DBMemo, ui::DBText,
                         ui::DBNavigator, ui::LookupButton>(*component);
            data::ClientDataSet* dataSet = source ? source->DataSet() : nullptr;
            // A linear search keeps first-seen order, which a sorted set would lose.
            if (dataSet && std::find(dataSets.begin(), dataSets.end(), dataSet) == dataSets.end())
                dataSets.push_back(dataSet);
        }
    }
    return dataSets;
}

} // namespace zeb::scenario
