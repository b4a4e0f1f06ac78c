#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// vantorel-cli run as a child process, as a user runs it.
struct CliResult
{
    int exitCode = -1;
    QString errorOutput;
    QString output;
};

// Returns void because ASSERT_TRUE needs that. childSetup runs in the child before the program is
// executed.
inline void startCli(QProcess &process, const QStringList &arguments,
                     const std::function<void()> &childSetup = {})
{
    process.setProgram(QStringLiteral(VANTOREL_CLI_PATH));
    process.setArguments(arguments);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start();
    ASSERT_TRUE(process.waitForStarted());
}

inline CliResult finishCli(QProcess &process)
{
    EXPECT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

inline CliResult runCli(const QStringList &arguments, const std::function<void()> &childSetup = {})
{
    QProcess process;
    startCli(process, arguments, childSetup);
    return finishCli(process);
}

// The same with the environment given.
inline CliResult runCliIn(const QProcessEnvironment &environment, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    startCli(process, arguments);
    return finishCli(process);
}
