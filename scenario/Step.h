#pragma once

#include "dataset/DataSetState.h"
#include "ui/Key.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <variant>

namespace zeb::scenario {

enum class StepKind {
    Open,
    Close,
    Focus,
    Type,
    Key,
    Set,
    Click,
    GridColumn,
    GridRow,
    GridEdit,
    GridButton,
    PickRow,
    PickMatch,
    PickNone,
    PickList,
    PickListNone,
    Confirm,
    Sql,
    Today,
    Operator,
    Server,
    ExpectMessage,
    ExpectInfo,
    ExpectNoMessage,
    ExpectNoCall,
    ExpectEnabled,
    ExpectText,
    ExpectFocus,
    ExpectPage,
    ExpectCurrent,
    ExpectState,
    ExpectCount,
    ExpectField,
    ExpectCall,
    ExpectScreens,
    TraceCalls,
    Dump,
};

// A key of the `key` line: a typed character, or a key that types none.
using KeyStroke = std::variant<QChar, ui::Key>;

// One parsed line. Which members a kind uses is listed beside each.
struct Step {
    StepKind kind = StepKind::Dump;
    int line = 0;
    QString source; // the line as written, without comment and outer blanks

    QString target;    // control, grid, page control, dataset ("" for none), method
    QString name;      // field, tab sheet, pick field
    QString text;      // the quoted text; the operator code
    bool like = false; // the expected text is a pattern: "*" stands for any run of characters
    int number = 0;    // grid row, pick row, record count
    bool flag = false; // yes/on/up
    KeyStroke key = QChar();
    data::DataSetState state = data::DataSetState::Inactive;
    QDate date;
    QStringList arguments; // expected call arguments

    // True for the lines that count as checks.
    bool IsCheck() const;

    bool operator==(const Step&) const = default;
};

} // namespace zeb::scenario
