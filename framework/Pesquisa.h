#pragma once

#include <QString>

namespace zeb::data {
class DataSource;
}

// The pick list over a data source's rows (its visible fields as columns).
namespace Pesquisa {

// titles is "Title|Empty-list text". True when the user chose a row; the
// dataset is then on it. With no row (or a closed dataset) the empty-list
// text is shown, when showEmpty is set, and the answer is false.
// chooseSingle takes a lone row without asking. zeb::Error for a null source.
// The screens call it with (false, true).
bool Pesquisar(zeb::data::DataSource* source, const QString& titles, bool chooseSingle = false,
               bool showEmpty = true);

} // namespace Pesquisa
