/*
 * Resolves the control names of a scenario against the forms now on show and reads back what a
 * control displays. Find and Front both build on InPlay, whose order decides which of two equally
 * named controls is used. Nothing is cached between calls, so a form opened or closed by the last
 * step counts at once.
 */
#include "scenario/Screens.h"

#include "dataset/Field.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/Edit.h"
#include "ui/Form.h"

#include <QStringList>

#include <algorithm>

namespace zeb::scenario {

std::vector<ui::Form*> Screens::InPlay() const {
    std::vector<ui::Form*> forms;
    if (ui::Form* modal = app_.ModalForm())
        forms.push_back(modal);
    const std::vector<ui::Form*>& all = app_.Forms();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        // The search keeps the modal form, already added above, from appearing twice.
        if ((*it)->Visible() && std::find(forms.begin(), forms.end(), *it) == forms.end())
            forms.push_back(*it);
    }
    return forms;
}

ui::Form* Screens::Front() const {
    const std::vector<ui::Form*> forms = InPlay();
    return forms.empty() ? nullptr : forms.front();
}

ui::Component& Screens::Find(const QString& name) const {
    const std::vector<ui::Form*> forms = InPlay();
    if (forms.empty())
        throw StepFailure(QStringLiteral("no screen is open, so there is no control %1").arg(name));
    QStringList names;
    for (ui::Form* form : forms) {
        // A form's own name wins over a control of the same name on it.
        if (form->Name().compare(name, Qt::CaseInsensitive) == 0)
            return *form;
        if (ui::Component* found = form->FindComponentOrNull(name))
            return *found;
        names << form->Name();
    }
    throw StepFailure(QStringLiteral("no control named %1 on the open screens (%2)")
                          .arg(name, names.join(QStringLiteral(", "))));
}

QString Screens::Text(const ui::Component& control) {
    if (auto* edit = dynamic_cast<const ui::Edit*>(&control))
        return edit->Text();
    if (auto* grid = dynamic_cast<const ui::DBGrid*>(&control)) {
        // While the cell editor is open its text counts, even though the field may still hold the
        // old value.
        if (grid->EditorActive())
            return grid->EditorText();
        // An empty grid has no current cell, so its text is empty rather than a failure.
        const data::Field* field = grid->RowCount() > 0 ? grid->SelectedField() : nullptr;
        return field ? field->DisplayText() : QString();
    }
    return control.Caption();
}

QString Screens::Describe(const ui::Component& control) {
    return QStringLiteral("%1 (%2)").arg(control.Name(), ui::KindName(control.Kind()));
}

void Screens::WrongKind(const ui::Component& found, const char* kindWanted) {
    throw StepFailure(
        QStringLiteral("%1 is not %2").arg(Describe(found), QLatin1String(kindWanted)));
}

} // namespace zeb::scenario
