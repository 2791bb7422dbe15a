#pragma once

#include <vector>

namespace zeb::data {
class ClientDataSet;
}

namespace zeb::ui {
class Application;
}

namespace zeb::scenario {

// The datasets behind the controls of every form alive (grids, data-aware
// edits and labels, navigators, lookup buttons), each once, in the order the
// controls were created: the datasets a user can see.
std::vector<data::ClientDataSet*> BoundDataSets(const ui::Application& app);

} // namespace zeb::scenario
