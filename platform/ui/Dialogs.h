#pragma once

#include "ui/Cursor.h"

#include <QString>

namespace zeb::data {
class DataSource;
}

namespace zeb::ui {

// Everything a screen asks that only a person can answer, or shows only to a
// person. The desktop front end and the scenario driver each implement it.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Offers the rows of source's dataset (its visible fields as columns).
    // True when the user chose a row; the dataset is then on that row. With
    // no row to offer it shows emptyText instead and returns false.
    virtual bool PickList(data::DataSource& source, const QString& title,
                          const QString& emptyText) = 0;
    // Lets the user mark any number of rows. True when the user confirmed;
    // list then holds the marked rows' keyField values joined by "_". With no
    // row to offer it shows emptyText and returns false, list untouched.
    virtual bool MultiPickList(data::DataSource& source, const QString& keyField,
                               const QString& title, const QString& emptyText, QString& list) = 0;
    virtual void ErrorBox(const QString& text) = 0;
    virtual void InfoBox(const QString& text) = 0;
    // A yes/no question such as a delete confirmation; true for yes.
    virtual bool Confirm(const QString& text) = 0;
    // The busy animation of the given kind, switched on or off.
    virtual void SetBusy(int kind, bool on) = 0;
    virtual void SetCursor(Cursor cursor) = 0;
};

// The question before a row is deleted by a grid or a navigator.
inline QString DeleteRecordQuestion() {
    return QStringLiteral("Excluir o registro?");
}

} // namespace zeb::ui
