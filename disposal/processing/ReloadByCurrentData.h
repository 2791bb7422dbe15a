#pragma once

#include <QString>

class TfrmBaixaBem;

namespace processing {

// After a command the server changed the operation: reloads the headers and,
// down to the dataset the record commands act on, the rows under them.
void ReloadByCurrentData(TfrmBaixaBem& screen);

// The outcome of a command in the information box, by its message key.
void ShowSuccess(const TfrmBaixaBem& screen, const QString& key);

} // namespace processing
