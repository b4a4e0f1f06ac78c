// The command lines stay English whatever the system's language: scripts read what they write,
// and the manual pages are made from their --help. Only the window is translated.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Output
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Every variable that chooses a language, set to German, or left to the C locale.
QProcessEnvironment environment(bool german, const QString &home)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s})
        variables.remove(name);
    if (german) {
        variables.insert(u"LANGUAGE"_s, u"de"_s);
        variables.insert(u"LANG"_s, u"de_DE.UTF-8"_s);
        variables.insert(u"LC_MESSAGES"_s, u"de_DE.UTF-8"_s);
    } else {
        variables.insert(u"LC_ALL"_s, u"C"_s);
    }
    // The window's program keeps its files there, whichever copy it takes itself for.
    variables.insert(u"HOME"_s, home);
    variables.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    variables.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
    variables.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return variables;
}

Output run(const QString &program, const QStringList &arguments, bool german, const QString &home)
{
    QProcess process;
    process.setProcessEnvironment(environment(german, home));
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(u' ').toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

struct Invocation
{
    const char *program;
    QStringList arguments;
};

class CommandLineLanguageTest : public ::testing::TestWithParam<Invocation>
{
};

TEST_P(CommandLineLanguageTest, WritesUnderGermanWhatItWritesUnderTheCLocale)
{
    const QString program = QString::fromUtf8(GetParam().program);
    // One home for both: the help names the default history in it.
    const QTemporaryDir home;
    const Output english = run(program, GetParam().arguments, false, home.path());
    const Output underGerman = run(program, GetParam().arguments, true, home.path());

    EXPECT_FALSE(english.out.isEmpty() && english.err.isEmpty());
    EXPECT_EQ(underGerman.exitCode, english.exitCode);
    EXPECT_EQ(underGerman.out, english.out);
    EXPECT_EQ(underGerman.err, english.err);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CommandLineLanguageTest,
    ::testing::Values(Invocation{VANTOREL_CLI_PATH, {u"--help"_s}},
                      Invocation{VANTOREL_CLI_PATH, {u"harvest"_s, u"--help"_s}},
                      Invocation{VANTOREL_CLI_PATH, {u"history"_s, u"--help"_s}},
                      Invocation{VANTOREL_CLI_PATH,
                                 {u"harvest"_s, u"pins"_s, u"--site"_s, u"http://127.0.0.1:1"_s, u"--max"_s,
                                  u"x"_s}},
                      Invocation{VANTOREL_CLI_PATH, {u"history"_s, u"chart"_s, u"sideways"_s}},
                      Invocation{VANTOREL_PATH, {u"--help"_s}},
                      Invocation{VANTOREL_PATH, {u"--language"_s, u"de"_s, u"--help"_s}},
                      Invocation{VANTOREL_PATH, {u"--language"_s, u"de"_s, u"--site"_s, u"ftp://x"_s}}));

} // namespace
