/*
 * Keeps a caption in step with a field: the link's callback and both setters end in Refresh.
 */
#include "DBText.h"

#include "dataset/Field.h"

namespace zeb::ui {

DBText::DBText(Form& owner, const QString& name)
    : Component(owner, name)
    , link_([this] { Refresh(); }) {}

void DBText::SetDataSource(data::DataSource* source) {
    link_.SetDataSource(source);
    Refresh();
}

void DBText::SetDataField(const QString& fieldName) {
    link_.SetFieldName(fieldName);
    Refresh();
}

void DBText::Refresh() {
    if (EventsBlocked())
        return;
    const data::Field* field = link_.BoundField();
    // Without a bound field or an active link the caption is emptied.
    SetCaption(field && link_.Active() ? field->DisplayText() : QString());
}

} // namespace zeb::ui
