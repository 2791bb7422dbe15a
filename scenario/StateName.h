#pragma once

#include "dataset/DataSetState.h"

#include <QString>

namespace zeb::scenario {

// "inactive", "browse", "edit", "insert": the words of `expect state`.
QString StateName(data::DataSetState state);

} // namespace zeb::scenario
