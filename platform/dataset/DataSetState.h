/*
 * Lists the dataset's states; everything except Inactive counts as open.
 */
#pragma once

namespace zeb::data {

enum class DataSetState { Inactive, Browse, Edit, Insert };

} // namespace zeb::data
