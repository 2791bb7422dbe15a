/*
 * Writes a snapshot of the host to the transcript without changing it on purpose: first the
 * control tree of each form in play, then the name of the current dataset, then every dataset the
 * host lists. Controls are walked recursively, parents before children, with one transcript event
 * per control.
 */
#include "scenario/Dump.h"

#include "dataset/ClientDataSet.h"
#include "scenario/ScenarioHost.h"
#include "scenario/Screens.h"
#include "scenario/StateName.h"
#include "scenario/Transcript.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <QStringList>

namespace zeb::scenario {

namespace {

// Indents by two spaces a level, so a grandchild of the form (depth 2) starts after four.
void WriteControl(const ui::Component& control, int depth, Transcript& transcript) {
    QStringList marks;
    const QString text = Screens::Text(control);
    if (!text.isEmpty())
        marks << QStringLiteral("\"%1\"").arg(text);
    if (!control.Enabled())
        marks << QStringLiteral("disabled");
    if (!control.Visible())
        marks << QStringLiteral("hidden");
    if (control.Focused())
        marks << QStringLiteral("focused");
    // The description goes in front of the marks gathered above, giving a line such as:
    // description "text" disabled focused.
    marks.prepend(Screens::Describe(control));
    transcript.Event(QString(depth * 2, u' ') + marks.join(u' '));
    for (const ui::Component* child : control.Children())
        WriteControl(*child, depth + 1, transcript);
}

void WriteDataSet(const data::ClientDataSet& dataSet, Transcript& transcript) {
    QString line = QStringLiteral("dataset %1: %2").arg(dataSet.Name(), StateName(dataSet.State()));
    if (dataSet.Active())
        line += QStringLiteral(", %1 rows, row %2").arg(dataSet.RecordCount()).arg(dataSet.RecNo());
    transcript.Event(line);
    // A closed or empty dataset has no row to print. Insert is the exception: the row being
    // entered has field values even while the dataset still counts as empty.
    if (!dataSet.Active() || (dataSet.IsEmpty() && dataSet.State() != data::DataSetState::Insert))
        return;
    for (const data::Field* field : dataSet.Fields())
        transcript.Event(
            QStringLiteral("  %1 = \"%2\"").arg(field->FieldName(), field->DisplayText()));
}

} // namespace

void Dump::Write(ScenarioHost& host, Transcript& transcript) {
    const Screens screens(host.App());
    const std::vector<ui::Form*> forms = screens.InPlay();
    if (forms.empty())
        transcript.Event(QStringLiteral("no screen is open"));
    for (const ui::Form* form : forms)
        WriteControl(*form, 0, transcript);
    const data::ClientDataSet* current = host.CurrentDataSet();
    transcript.Event(QStringLiteral("current dataset: %1")
                         .arg(current ? current->Name() : QStringLiteral("none")));
    for (const data::ClientDataSet* dataSet : host.DataSets())
        WriteDataSet(*dataSet, transcript);
}

} // namespace zeb::scenario
