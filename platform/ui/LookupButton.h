#pragma once

#include "ui/SpeedButton.h"

namespace zeb::data {
class DataSource;
}

namespace zeb::ui {

// A button that offers a pick list over its data source: OnBeforePesq, the
// pick list titled Title (EmptyError shown when there is no row), then
// OnAfterPesq once a row was chosen. An assigned OnClick replaces all this.
// Like a toolbar button it never takes the focus.
class LookupButton : public SpeedButton {
public:
    LookupButton(Form& owner, const QString& name)
        : SpeedButton(owner, name) {}

    ComponentKind Kind() const override { return ComponentKind::LookupButton; }

    // The control the lookup fills.
    Component* Associate() const { return associate_; }
    void SetAssociate(Component* control) { associate_ = control; }
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    data::DataSource* DataSource() const { return dataSource_; }
    void SetDataSource(data::DataSource* source) { dataSource_ = source; }
    const QString& EmptyError() const { return emptyError_; }
    void SetEmptyError(const QString& text) { emptyError_ = text; }

    bool Click() override;

    Event OnBeforePesq;
    Event OnAfterPesq;

protected:
    // The built-in behaviour; zeb::Error without a data source.
    virtual void Lookup();

private:
    Component* associate_ = nullptr;
    data::DataSource* dataSource_ = nullptr;
    QString title_;
    QString emptyError_;
};

} // namespace zeb::ui
