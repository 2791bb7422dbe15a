/*
 * Turns a command line into an exit code. All scenario files are read first, then one session, one
 * application and one package host are built, and a single Player runs the files in order over
 * them. Later objects hold references to earlier ones, so the order in which Play builds them is
 * also what makes their destruction, in reverse, work. Errors before playing go to stderr, the
 * transcript and the totals to stdout.
 */
#include "scenario/Driver.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "scenario/CallLog.h"
#include "scenario/DriverOptions.h"
#include "scenario/PackageHost.h"
#include "scenario/Player.h"
#include "scenario/ScenarioDialogs.h"
#include "scenario/Session.h"
#include "scenario/Transcript.h"
#include "ui/Application.h"

#include <QCoreApplication>
#include <QTextStream>

namespace zeb::scenario {

namespace {

constexpr int kFailed = 1;
constexpr int kCannotStart = 2;

QTextStream& Err() {
    static QTextStream stream(stderr);
    return stream;
}

void ReportCannotStart(const std::exception& error) {
    const auto* known = dynamic_cast<const Error*>(&error);
    Err() << "zeb-script: " << (known ? known->message() : QString::fromUtf8(error.what()))
          << Qt::endl;
}

// --today, else the first `today` line of the first scenario, so that a file
// plays on demo data of its own date.
QDate DemoDay(const DriverOptions& options, const std::vector<Scenario>& scenarios) {
    if (options.today)
        return *options.today;
    // Only the first scenario is searched, even when a later one has a `today` line. front() needs
    // a non-empty list, which holds because DriverOptions::Parse refuses a command line without
    // files.
    for (const Step& step : scenarios.front().Steps()) {
        if (step.kind == StepKind::Today)
            return step.date;
    }
    return {};
}

int Play(const DriverOptions& options, const std::vector<Scenario>& scenarios) {
    QTextStream out(stdout);
    Transcript transcript([&out](const QString& line) { out << line << Qt::endl; });
    ScenarioDialogs dialogs(transcript);
    CallLog calls([&transcript](const QString& text) { transcript.Event(text); });
    const QString programDir = QCoreApplication::applicationDirPath();
    // Only --today sets the clock here. A `today` line reaches the clock when its step runs,
    // although DemoDay has already used its date for the session.
    if (options.today)
        Clock::SetToday(*options.today);
    std::unique_ptr<Session> session;
    try {
        session =
            std::make_unique<Session>(options, DemoDay(options, scenarios), calls, programDir);
    } catch (const std::exception& error) {
        ReportCannotStart(error);
        return kCannotStart;
    }
    // The screens (and their connections) end before the session they use.
    ui::Application app(dialogs);
    std::unique_ptr<PackageHost> host;
    try {
        host = std::make_unique<PackageHost>(
            app, *session, PackageHost::FindPackage(options.packagePath, programDir));
    } catch (const std::exception& error) {
        ReportCannotStart(error);
        return kCannotStart;
    }
    PlayResult total;
    {
        // The inner block ends the player while the host and app still live, because its
        // destructor calls back into the app.
        Player player(*host, transcript, dialogs, calls);
        for (const Scenario& scenario : scenarios)
            total += player.Play(scenario);
    }
    for (const QString& failure : total.failures)
        transcript.Plain(failure);
    transcript.Plain(QStringLiteral("%1 passed, %2 failed").arg(total.passed).arg(total.failed));
    return total.Succeeded() ? 0 : kFailed;
}

} // namespace

int Driver::Run(const QStringList& arguments) {
    DriverOptions options;
    std::vector<Scenario> scenarios;
    try {
        bool help = false;
        options = DriverOptions::Parse(arguments, &help);
        if (help) {
            QTextStream(stdout) << DriverOptions::Usage();
            return 0;
        }
        // An unreadable file throws and ends the run before anything plays. Lines outside the
        // language don't throw: they stay in the Scenario for Player to report.
        for (const QString& file : options.files)
            scenarios.push_back(Scenario::Load(file));
    } catch (const Error& error) {
        Err() << "zeb-script: " << error.message() << Qt::endl << DriverOptions::Usage();
        return kCannotStart;
    }
    return Play(options, scenarios);
}

} // namespace zeb::scenario
