#pragma once

#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/ScriptedDialogs.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace fwtest {

using BoxKind = zeb::ui::ScriptedDialogs::BoxKind;

// One application with scripted dialogs and one shown form per test.
class FrameworkTest : public ::testing::Test {
protected:
    template <class T> T& Make(const QString& name, zeb::ui::Component* parent = nullptr) {
        return form.Create<T>(name, parent ? parent : &form);
    }
    QStringList Boxes(BoxKind kind) const { return dialogs.Texts(kind); }

    zeb::ui::ScriptedDialogs dialogs;
    zeb::ui::Application app{dialogs};
    zeb::ui::Form& form = app.CreateForm<zeb::ui::Form>(QStringLiteral("frmTeste"));
};

// A dataset of codes and names, open, in the given order.
std::unique_ptr<zeb::data::ClientDataSet> CodesDataSet(const QStringList& codes,
                                                       const QString& name = "cdsCodigos");

} // namespace fwtest
