#pragma once

#include <QString>
#include <QtGlobal>

namespace zeb::data {
class ClientDataSet;
}
namespace zeb::ui {
class Form;
}

// For hosts and drivers that load the package at run time and reach the
// screens only as forms: a dataset or query of one of the package's screens
// by name (case ignored), also those no control shows. nullptr for a form of
// another kind or an unknown name. Resolved by this plain name.
extern "C" Q_DECL_EXPORT zeb::data::ClientDataSet* FindScreenDataSet(const zeb::ui::Form* form,
                                                                     const QString* name);
