/*
 * Passes a dataset's changes on to the attached links and then to the source's own event handler,
 * and passes a link's edit request the other way. The links are plain pointers that the source
 * does not own; Attach and Detach maintain their list. A pointer is updated before the links are
 * told, since they look up the dataset through this source.
 */
#include "dataset/DataSource.h"

#include "dataset/ClientDataSet.h"
#include "dataset/DataLink.h"

#include <algorithm>

namespace zeb::data {

namespace {

// A link may detach itself, or be destroyed, while it is told.
template <typename Notify> void ForEachLink(const std::vector<DataLink*>& links, Notify notify) {
    // The copy keeps the loop valid while callbacks change the list. A link attached meanwhile is
    // not in the copy and is not told this time.
    const std::vector<DataLink*> snapshot = links;
    for (DataLink* link : snapshot) {
        if (std::find(links.begin(), links.end(), link) != links.end())
            notify(*link);
    }
}

} // namespace

DataSource::DataSource(ClientDataSet* dataSet) {
    SetDataSet(dataSet);
}

DataSource::~DataSource() {
    if (dataSet_)
        dataSet_->Detach(this);
    // Each link loses its pointer before it is told, so its DataSet() gives nullptr and its
    // destructor does not call Detach on this source.
    const std::vector<DataLink*> links = links_;
    links_.clear();
    for (DataLink* link : links) {
        link->source_ = nullptr;
        link->ActiveChanged();
    }
}

void DataSource::SetDataSet(ClientDataSet* dataSet) {
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->Detach(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->Attach(this);
    ForEachLink(links_, [](DataLink& link) { link.ActiveChanged(); });
    if (OnStateChange)
        OnStateChange(*this);
}

DataSetState DataSource::State() const {
    return dataSet_ ? dataSet_->State() : DataSetState::Inactive;
}

void DataSource::Edit() {
    if (dataSet_ && autoEdit_ && dataSet_->State() == DataSetState::Browse)
        dataSet_->Edit();
}

void DataSource::StateChanged(bool activeChanged, bool editingChanged) {
    ForEachLink(links_, [&](DataLink& link) {
        if (activeChanged)
            link.ActiveChanged();
        if (editingChanged)
            link.EditingChanged();
    });
    if (OnStateChange)
        OnStateChange(*this);
}

void DataSource::DataSetChanged() {
    ForEachLink(links_, [](DataLink& link) { link.DataSetChanged(); });
    if (OnDataChange)
        OnDataChange(*this, nullptr);
}

void DataSource::FieldChanged(Field* field) {
    ForEachLink(links_, [field](DataLink& link) { link.RecordChanged(field); });
    if (OnDataChange)
        OnDataChange(*this, field);
}

void DataSource::UpdateData() {
    ForEachLink(links_, [](DataLink& link) { link.UpdateData(); });
}

void DataSource::DataSetDestroyed() {
    // Cleared without calling Detach, because the dataset itself is going away.
    dataSet_ = nullptr;
    ForEachLink(links_, [](DataLink& link) { link.ActiveChanged(); });
    if (OnStateChange)
        OnStateChange(*this);
}

void DataSource::Attach(DataLink* link) {
    links_.push_back(link);
}

void DataSource::Detach(DataLink* link) {
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

} // namespace zeb::data
