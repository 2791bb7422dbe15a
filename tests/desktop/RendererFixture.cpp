/*
 * Builds the form, data and input helpers that the renderer tests share. The constructor fills the
 * data set, then a test class calls Load with its design, hooks its events and calls Show, after
 * which input can be sent.
 */
#include "RendererFixture.h"

#include "desktop/FormView.h"

#include "ui/FormDesign.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace zeb::desktop::test {

RendererTest::RendererTest() {
    cds.SetFieldDefs({
        {QStringLiteral("CDTIPOOPERBEM"), data::FieldType::String, 6, QStringLiteral("Código")},
        {QStringLiteral("NMTIPOOPERBEM"), data::FieldType::String, 40, QStringLiteral("Nome")},
        {QStringLiteral("DTBAIXA"), data::FieldType::DateTime, 0, {}, false},
        {QStringLiteral("VRTIPO"),
         data::FieldType::Float,
         0,
         {},
         false,
         QStringLiteral("#,##0.00")},
    });
    cds.CreateDataSet();
    // The parts follow the field order; DTBAIXA is filled in the second row alone, which sets that
    // row apart in the drawing tests.
    const QStringList rows{"000001|Venda||1234,5", "000002|Doação|01/03/2026|10",
                           "000003|Sucata||0"};
    for (const QString& row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        cds.Append();
        for (int i = 0; i < parts.size(); ++i)
            cds.Fields()[i]->SetAsString(parts[i]);
        cds.Post();
    }
    cds.MergeChangeLog();
    // Appending ends on the third row, while the tests count on starting at the first.
    cds.First();
}

RendererTest::~RendererTest() {
    // The form is released in the destructor body, while the members it works with still exist.
    form.Release();
    app.ProcessReleases();
}

void RendererTest::Load(const QString& design) {
    ui::FormDesign::Load(form, design, {{QStringLiteral("dts"), &dts}});
}

void RendererTest::Show() {
    form.Show();
    QWidget* window = renderer.FormViewOf(form)->Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The focus is synchronised after activation because Qt gives keyboard focus to widgets of the
    // active window.
    renderer.SyncFocus();
}

void RendererTest::TypeInto(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // The key code is unknown and no release follows, so the receiver has to work from the
        // event's text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

QWidget* RendererTest::WidgetOf(const QString& name) const {
    return renderer.WidgetOf(form.FindComponent(name));
}

} // namespace zeb::desktop::test
