#pragma once

#include <QString>

#include <map>

namespace zeb::data {
class DataSource;
}

namespace zeb::ui {

class Form;

// Builds a form's components from its design, a JSON text (format in
// docs/component-model.md). Events are bound by the screen's code afterwards.
// The whole design is checked before anything is built: on any error (naming
// the component and property) the form is left exactly as it was.
class FormDesign {
public:
    // Data sources the design may name, by name (case ignored).
    using DataSources = std::map<QString, data::DataSource*>;

    static void Load(Form& form, const QString& json, const DataSources& dataSources = {});
    // Reads the design from a file (or a Qt resource, ":/...").
    static void LoadFile(Form& form, const QString& path, const DataSources& dataSources = {});
};

} // namespace zeb::ui
