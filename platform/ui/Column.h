#pragma once

#include <QString>
#include <QStringList>

namespace zeb::data {
class Field;
}

namespace zeb::ui {

class DBGrid;

// Auto shows a drop-down when the column has a pick list.
enum class ButtonStyle { Auto, Ellipsis, None };

// A grid column bound to a field by name.
class Column {
public:
    Column(DBGrid& grid, const QString& fieldName)
        : grid_(grid)
        , fieldName_(fieldName) {}
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;

    DBGrid& Grid() const { return grid_; }
    int Index() const;
    const QString& FieldName() const { return fieldName_; }
    // The field of the grid's dataset with that name, or nullptr.
    data::Field* Field() const;

    // The title set, else the field's display label, else the field name.
    QString Title() const;
    void SetTitle(const QString& title);
    // The width set, else 64.
    int Width() const { return width_ > 0 ? width_ : 64; }
    void SetWidth(int width);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    ButtonStyle GetButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(ButtonStyle style);
    const QStringList& PickList() const { return pickList_; }
    void SetPickList(const QStringList& items);

    bool HasEllipsis() const { return buttonStyle_ == ButtonStyle::Ellipsis; }
    bool HasPickList() const { return buttonStyle_ == ButtonStyle::Auto && !pickList_.isEmpty(); }

private:
    void Changed();

    DBGrid& grid_;
    QString fieldName_;
    QString title_;
    int width_ = 0;
    bool readOnly_ = false;
    ButtonStyle buttonStyle_ = ButtonStyle::Auto;
    QStringList pickList_;
};

} // namespace zeb::ui
