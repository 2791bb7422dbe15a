#pragma once

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/ScriptedDialogs.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace zeb::ui::test {

// One application and one form per test, and a log of the events a test
// tracks ("enter edtA", "exit panB", "change edtA", ...).
class UiTest : public ::testing::Test {
protected:
    template <class T> T& Make(const QString& name, Component* parent = nullptr) {
        return form.Create<T>(name, parent ? parent : &form);
    }
    // Logs enter, exit and click of the component.
    void Track(Component& component);
    void TrackAll();
    void Log(const QString& entry) { log << entry; }

    ScriptedDialogs dialogs;
    Application app{dialogs};
    Form& form = app.CreateForm<Form>(QStringLiteral("frmTeste"));
    QStringList log;
};

} // namespace zeb::ui::test
