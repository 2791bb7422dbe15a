#pragma once

#include "ui/Edit.h"

#include <QStringList>

namespace zeb::ui {

// A multi-line edit: Enter types a line break ("\n"), counted by MaxLength.
class Memo : public Edit {
public:
    Memo(Form& owner, const QString& name)
        : Edit(owner, name) {
        SetMultiLine(true);
    }

    ComponentKind Kind() const override { return ComponentKind::Memo; }

    QStringList Lines() const { return Text().split(QLatin1Char('\n')); }
};

} // namespace zeb::ui
