#pragma once

class TfrmBaixaBem;

namespace zeb::data {
class ClientDataSet;
}

namespace state {

// The dataset the record commands act on: the one of the screen's current
// data source dtsPadrao, which the focus moves between the four.
enum class CurrentData { None, Headers, Items, Specifications, Entries };

// zeb::Error when dtsPadrao points at a dataset that is none of the four.
CurrentData Current(const TfrmBaixaBem& screen);

// Points dtsPadrao at dataSet unless it already does, so an assignment that
// changes nothing raises no state change.
void MakeCurrent(TfrmBaixaBem& screen, zeb::data::ClientDataSet* dataSet);

} // namespace state
