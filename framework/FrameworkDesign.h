#pragma once

#include "ui/FormDesign.h"

#include <QString>

namespace zeb::ui {
class Form;
}

// Loads a screen's design (docs/component-model.md) with what the framework
// adds to the component model's format:
// - the kinds "TDateEditPlus", "TDBDateEditPlus", "TBtnPesquisa" and
//   "TButtonFlat" build the framework's date edits, lookup button and flat
//   toolbar button;
// - a root "inherits" names the base screen whose design the form already
//   holds (inherited components are then named with "inherited": true);
// - menu items follow the order the design lists them in (inherited items
//   the design does not list stay first).
// Everything the component model checks is checked first; a design error
// leaves the form as it was.
class FrameworkDesign {
public:
    // base: the name of the design the form already holds ("" for none).
    static void Load(zeb::ui::Form& form, const QString& json,
                     const zeb::ui::FormDesign::DataSources& dataSources = {},
                     const QString& base = {});
    static void LoadFile(zeb::ui::Form& form, const QString& path,
                         const zeb::ui::FormDesign::DataSources& dataSources = {},
                         const QString& base = {});
};
