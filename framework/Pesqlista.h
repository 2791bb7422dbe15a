#pragma once

#include <QString>

namespace zeb::data {
class DataSource;
}

// The multi-select pick list.
namespace Pesqlista {

// titles is "Title|Empty-list text". When the user confirms, list becomes the
// keyField values of the marked rows joined by "_" ("01_02"; "" when none
// is marked; in the order the dialog gives them) and the answer is true; with allAsT set,
// marking every row gives "T" instead. Cancelling, or an empty or closed
// dataset (its text shown), leaves list unchanged and answers false.
// zeb::Error for a null source or a key field the dataset lacks.
bool PesquisaLista(zeb::data::DataSource* source, const QString& keyField, const QString& titles,
                   bool allAsT, QString& list);

} // namespace Pesqlista
