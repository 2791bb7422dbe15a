#pragma once

#include <QFlags>
#include <QString>

namespace zeb::data {
class DataSource;
}

// Checks a typed code before it is looked up.
namespace Tabvalid {

enum TValidOption {
    // The code is a row of the source's dataset: its first field (the
    // dataset is then on that row).
    vdExiste = 0x1,
    // The code fits the code mask of the picture kind (Morvane::DBPict):
    // one accepted character per mask position, typed with or without the
    // mask's literals.
    vdMascara = 0x2,
};
Q_DECLARE_FLAGS(TValidOptions, TValidOption)

// Runs the checks of options on code. A rejected code raises message (or, when
// it is empty, a text naming the code and the rule it broke): shown by
// Consiste::MensErro with the abort when showError is set, else thrown as
// zeb::Error. Returns normally for an accepted code.
void ValidEx(zeb::data::DataSource* source, int pictureKind, const QString& code,
             TValidOptions options, const QString& message, bool showError);

} // namespace Tabvalid

Q_DECLARE_OPERATORS_FOR_FLAGS(Tabvalid::TValidOptions)
