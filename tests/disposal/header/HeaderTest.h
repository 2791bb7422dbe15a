#pragma once

#include "module/support/ModuleTest.h"

#include "disposal/TfrmBaixaBem.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <ostream>

// Readable failure output for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace zeb::test {

// The disposal screen open on the demo data, as the host opens it; the focus
// is in the company panel and nothing is loaded.
class HeaderTest : public ModuleTest {
protected:
    void SetUp() override;

    static TfrmBaixaBem& S();
    static data::ClientDataSet& Headers() { return *S().cdsCapaOperaBem; }
    static data::Field& F(const char* name);

    // Runs a user action as the event loop does (a failed check ends it
    // silently); the error boxes shown meanwhile, taken.
    QStringList Act(const std::function<void()>& action);
    // The user types the company and leaves the panel for the header list.
    QStringList LeaveCompanyPanel(const QString& company);
    // The user puts the focus in the control, its whole text selected, and
    // types text, key by key.
    static void Type(ui::Component& control, const QString& text);
    // The user opens the form page (the header panel shows).
    QStringList ShowFormPage();
    // Shows the form page and starts a new header with the focus on its date.
    QStringList StartNewHeader();
    // Date, type, reason and responsible typed into the header panel, each
    // edit left for the next; the focus ends on the date.
    QStringList FillHeader(const QString& date, const QString& type, const QString& reason,
                           const QString& responsible);

    QStringList Errors();
    // The name of the focused control ("" for none).
    static QString Focused();
    // Statements and single values on the company database the server holds.
    static void Sql(const QString& statement);
    static QVariant SqlValue(const QString& statement);
};

} // namespace zeb::test
