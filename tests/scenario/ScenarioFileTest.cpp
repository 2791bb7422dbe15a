/*
 * Checks how scenario text is read into numbered steps and line errors, from a string and from
 * files on disk. A line that cannot be understood becomes an entry in Errors() and reading goes
 * on, while a file that cannot be read as text throws zeb::Error.
 */
#include "scenario/Scenario.h"

#include "Printers.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using zeb::scenario::LineError;
using zeb::scenario::Scenario;
using zeb::scenario::StepKind;

TEST(ScenarioFile, KeepsLineNumbersAndCollectsEveryBadLine) {
    const Scenario scenario = Scenario::Parse(QStringLiteral("# header\r\n"
                                                             "open\r\n"
                                                             "\n"
                                                             "clik x\n"
                                                             "expect focus medCdEmpresa\n"
                                                             "type x 1\n"),
                                              QStringLiteral("s.zeb"));
    EXPECT_EQ(scenario.Name(), QStringLiteral("s.zeb"));
    ASSERT_EQ(scenario.Steps().size(), 2u);
    EXPECT_EQ(scenario.Steps()[0].kind, StepKind::Open);
    EXPECT_EQ(scenario.Steps()[0].line, 2);
    EXPECT_EQ(scenario.Steps()[0].source, QStringLiteral("open"));
    EXPECT_EQ(scenario.Steps()[1].line, 5);
    const std::vector<LineError> errors = {
        {4, QStringLiteral(R"(unknown command "clik")")},
        {6, QStringLiteral("type: expected the text in double quotes, found 1")},
    };
    EXPECT_EQ(scenario.Errors(), errors);
}

TEST(ScenarioFile, UnreadableOrNonTextFilesAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString binary = dir.filePath(QStringLiteral("binary.zeb"));
    QFile file(binary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes FF and FE do not occur in valid UTF-8. The first line is good, so the whole file
    // is refused, not just the bad line.
    file.write("open\n\xff\xfe\n");
    // Closing writes out the buffered bytes, so that Load finds them on disk.
    file.close();
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.zeb")), QStringLiteral("cannot read the scenario")},
        {binary, QStringLiteral("the scenario is not UTF-8 text")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            Scenario::Load(c.path);
            ADD_FAILURE() << "no error";
        } catch (const zeb::Error& error) {
            // Only the start is compared, which leaves room for further detail after the message.
            EXPECT_TRUE(error.message().startsWith(c.path + QStringLiteral(": ") + c.message))
                << error.message().toStdString();
        }
    }
}

TEST(ScenarioFile, LoadsAFileAsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ok.zeb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // C3 A3 is the UTF-8 form of ã, written as bytes so that the test does not depend on the
    // encoding of this source.
    file.write("open\nexpect text edtNmEmpresa \"S\xc3\xa3o Paulo\"\n");
    file.close();
    const Scenario scenario = Scenario::Load(path);
    EXPECT_TRUE(scenario.Errors().empty());
    ASSERT_EQ(scenario.Steps().size(), 2u);
    EXPECT_EQ(scenario.Steps()[1].text, QStringLiteral("São Paulo"));
}
