#pragma once

#include "ui/Component.h"
#include "ui/FieldLink.h"

#include "dataset/DataSource.h"
#include "dataset/Field.h"

#include <optional>

namespace zeb::ui {

// What makes an edit data-aware (DBEdit, DBMemo, DBDateEdit): it shows its
// field's display text in browse state and the edit text while the dataset
// is edited or inserted; the user's first change puts the dataset into edit
// through the data source; the typed text is written into the field when the
// control is left (before its exit handler runs) and when the dataset posts.
// Any assignment of the field refreshes the control, dropping what the user
// typed and had not yet written. The exact rule: docs/component-model.md.
template <class Base> class DataBoundEdit : public Base {
public:
    DataBoundEdit(Form& owner, const QString& name)
        : Base(owner, name)
        , link_([this] { Refresh(); }, [this] { WritePending(); }) {}

    data::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(data::DataSource* source) {
        link_.SetDataSource(source);
        Refresh();
    }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& fieldName) {
        link_.SetFieldName(fieldName);
        Refresh();
    }
    data::Field* GetField() const { return link_.BoundField(); }
    // The user changed the text and it is not yet in the field.
    bool Modified() const { return modified_; }

protected:
    virtual QString FieldText(const data::Field& field, bool editing) const {
        return editing ? field.Text() : field.DisplayText();
    }
    virtual void StoreText(data::Field& field, const QString& text) { field.SetText(text); }
    // The mask the control takes from its field; nullopt keeps its own.
    virtual std::optional<QString> FieldMask(const data::Field& field) const {
        return field.EditMask();
    }

    bool BeginUserChange() override { return link_.CanModify() && link_.Edit(); }
    void UserChanged() override { modified_ = true; }
    void Revert() override {
        if (modified_)
            Refresh();
    }
    void Leaving() override { WritePending(); }
    bool FocusField(const data::Field& field) override {
        if (GetField() != &field || !this->CanFocus())
            return false;
        this->SetFocus();
        return true;
    }

private:
    void Refresh() {
        if (this->EventsBlocked())
            return;
        modified_ = false;
        const data::Field* field = GetField();
        if (!field || !link_.Active()) {
            this->ShowValue(QString(), std::nullopt, 0);
            return;
        }
        const int sizeLimit = field->DataType() == data::FieldType::String ? field->Size() : 0;
        this->ShowValue(FieldText(*field, link_.Editing()), FieldMask(*field), sizeLimit);
    }

    void WritePending() {
        data::Field* field = GetField();
        if (!modified_ || !field || !link_.Editing())
            return;
        StoreText(*field, this->Text());
        modified_ = false;
    }

    FieldLink link_;
    bool modified_ = false;
};

} // namespace zeb::ui
