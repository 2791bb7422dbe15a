#pragma once

#include "dataset/DataSetState.h"

#include <functional>
#include <vector>

namespace zeb::data {

class ClientDataSet;
class DataLink;
class Field;

// Connects data-aware controls (through their DataLinks) to a ClientDataSet.
// Either side may be destroyed first.
class DataSource {
public:
    using StateChangeEvent = std::function<void(DataSource& source)>;
    // field is nullptr when the row changed (moved, reloaded, posted, cancelled).
    using DataChangeEvent = std::function<void(DataSource& source, Field* field)>;

    explicit DataSource(ClientDataSet* dataSet = nullptr);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    void SetDataSet(ClientDataSet* dataSet);
    ClientDataSet* DataSet() const { return dataSet_; }
    DataSetState State() const;
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }
    // Puts the dataset into edit state when it is browsing and AutoEdit is on.
    void Edit();

    StateChangeEvent OnStateChange;
    DataChangeEvent OnDataChange;

private:
    friend class ClientDataSet;
    friend class DataLink;

    void StateChanged(bool activeChanged, bool editingChanged);
    void DataSetChanged();
    void FieldChanged(Field* field);
    void UpdateData();
    void DataSetDestroyed();
    void Attach(DataLink* link);
    void Detach(DataLink* link);

    ClientDataSet* dataSet_ = nullptr;
    std::vector<DataLink*> links_;
    bool autoEdit_ = true;
};

} // namespace zeb::data
