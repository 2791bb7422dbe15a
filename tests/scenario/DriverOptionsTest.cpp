/*
 * Checks how the words of a command line become DriverOptions, and which message a wrong line
 * gives. The tests mostly pass their words through a local helper that puts the program name in
 * front, as a real argument list has it, and then compare the fields of the result. An error
 * thrown by the parser leaves the helper unchanged, so the test of wrong lines catches it at the
 * call.
 */
#include "Printers.h"

#include "core/Error.h"
#include "scenario/DriverOptions.h"

#include <gtest/gtest.h>

using zeb::scenario::DriverOptions;

namespace {

DriverOptions Parse(std::initializer_list<const char*> words) {
    QStringList arguments{QStringLiteral("zeb-script")};
    for (const char* word : words)
        arguments << QString::fromUtf8(word);
    return DriverOptions::Parse(arguments);
}

} // namespace

TEST(DriverOptions, DefaultsStartAServerOfItsOwn) {
    const DriverOptions options = Parse({"a.zeb", "b.zeb"});
    EXPECT_EQ(options.files, QStringList({QStringLiteral("a.zeb"), QStringLiteral("b.zeb")}));
    EXPECT_TRUE(options.UsesOwnServer());
    EXPECT_TRUE(options.databaseUrl.isEmpty());
    EXPECT_EQ(options.operatorCode, QStringLiteral("000000000001"));
    EXPECT_FALSE(options.today.has_value());
}

TEST(DriverOptions, ReadsEveryOption) {
    const DriverOptions options =
        Parse({"--server", "10.0.0.5:8211", "--database", "sqlite:/tmp/x.db", "--operator",
               "000000000002", "--today", "2026-12-01", "--package", "/p/lib.so", "--appserver",
               "/p/zeb-appserver", "s.zeb"});
    EXPECT_FALSE(options.UsesOwnServer());
    EXPECT_EQ(options.serverHost, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(options.serverPort, 8211);
    EXPECT_EQ(options.databaseUrl, QStringLiteral("sqlite:/tmp/x.db"));
    EXPECT_EQ(options.operatorCode, QStringLiteral("000000000002"));
    EXPECT_EQ(options.today, QDate(2026, 12, 1));
    EXPECT_EQ(options.packagePath, QStringLiteral("/p/lib.so"));
    EXPECT_EQ(options.appServerPath, QStringLiteral("/p/zeb-appserver"));
}

// Calls DriverOptions::Parse itself, since the helper has no way to pass the flag. The line names
// no scenario file, which would be an error without --help.
TEST(DriverOptions, HelpNeedsNothingElse) {
    bool help = false;
    DriverOptions::Parse({QStringLiteral("zeb-script"), QStringLiteral("--help")}, &help);
    EXPECT_TRUE(help);
}

TEST(DriverOptions, WrongCommandLinesSayWhy) {
    // For HOST:PORT the faults are a missing colon, port 0 and an empty host. An option in last
    // place has no word left to be its value.
    const struct {
        std::initializer_list<const char*> words;
        const char* message;
    } cases[] = {
        {{}, "no scenario file given"},
        {{"--verbose", "a.zeb"}, "unknown option --verbose"},
        {{"a.zeb", "--server"}, "--server needs a value"},
        {{"--server", "localhost", "a.zeb"}, "--server wants HOST:PORT, not \"localhost\""},
        {{"--server", "h:0", "a.zeb"}, "--server wants HOST:PORT, not \"h:0\""},
        {{"--server", ":80", "a.zeb"}, "--server wants HOST:PORT, not \":80\""},
        {{"--today", "1/12/2026", "a.zeb"},
         "--today wants a date as YYYY-MM-DD, not \"1/12/2026\""},
        {{"--operator", "", "a.zeb"}, "--operator wants an operator code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            Parse(c.words);
            // Reached only when the parser accepts the line. It records the failure without
            // throwing, so the later cases still run.
            ADD_FAILURE() << "no error";
        } catch (const zeb::Error& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
    }
}
