#pragma once

#include "desktop/Renderer.h"

#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/ScriptedDialogs.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace zeb::desktop::test {

// One application with a rendered form per test, built from a design; the
// data source "dts" shows a small dataset of operation types (CDTIPOOPERBEM,
// NMTIPOOPERBEM, DTBAIXA, VRTIPO "#,##0.00") with three rows.
class RendererTest : public ::testing::Test {
protected:
    RendererTest();
    ~RendererTest() override;

    void Load(const QString& design);
    // Shows the form and waits until its window is active.
    void Show();
    QWidget* WidgetOf(const QString& name) const;
    // Types each character as a key press carrying it (accented ones too).
    static void TypeInto(QWidget* widget, const QString& text);
    template <class W> W* Widget(const QString& name) const {
        auto* widget = qobject_cast<W*>(WidgetOf(name));
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    template <class T> T& Model(const QString& name) const { return form.FindComponent<T>(name); }
    ui::Component& Model(const QString& name) const { return form.FindComponent(name); }

    data::ClientDataSet cds{QStringLiteral("cdsTipo")};
    data::DataSource dts{&cds};
    ui::ScriptedDialogs dialogs;
    ui::Application app{dialogs};
    Renderer renderer{app};
    ui::Form& form = app.CreateForm<ui::Form>(QStringLiteral("frmTeste"));
    QStringList log;
};

} // namespace zeb::desktop::test
