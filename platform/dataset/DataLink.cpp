/*
 * Connects a control to at most one source and reaches the dataset through it on each call, so
 * nothing is cached and a null source reads as inactive.
 */
#include "dataset/DataLink.h"

#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"

namespace zeb::data {

DataLink::~DataLink() {
    if (source_)
        source_->Detach(this);
}

void DataLink::SetDataSource(zeb::data::DataSource* source) {
    if (source == source_)
        return;
    if (source_)
        source_->Detach(this);
    // Set before Attach and ActiveChanged, so an override of ActiveChanged already reads the new
    // dataset; with a null source it finds none.
    source_ = source;
    if (source_)
        source_->Attach(this);
    ActiveChanged();
}

ClientDataSet* DataLink::DataSet() const {
    return source_ ? source_->DataSet() : nullptr;
}

bool DataLink::Active() const {
    const ClientDataSet* dataSet = DataSet();
    return dataSet && dataSet->Active();
}

bool DataLink::Editing() const {
    const ClientDataSet* dataSet = DataSet();
    return dataSet &&
           (dataSet->State() == DataSetState::Edit || dataSet->State() == DataSetState::Insert);
}

bool DataLink::Edit() {
    if (source_)
        source_->Edit();
    return Editing();
}

Field* DataLink::BoundField() const {
    const ClientDataSet* dataSet = DataSet();
    return dataSet && !fieldName_.isEmpty() ? dataSet->FindField(fieldName_) : nullptr;
}

} // namespace zeb::data
