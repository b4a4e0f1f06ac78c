// Starts the real program under an X server of its own and reads what the window manager is given:
// Qt may add to a window's title on its way there, which windowTitle() does not show.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/prctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int startSeconds = 15;
constexpr int windowSeconds = 90;
constexpr int stopSeconds = 10;

// Children die with the test, even when it is killed, and each leads a process group of its own
// so that what it starts ends with it.
void ownGroupDyingWithParent()
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Signals go to the group only while its leader lives: after that its number may be reused.
void stopGroup(QProcess &process)
{
    if (process.state() != QProcess::Running)
        return;
    const auto group = static_cast<pid_t>(-process.processId());
    ::kill(group, SIGTERM);
    if (!process.waitForFinished(stopSeconds * 1000)) {
        ::kill(group, SIGKILL);
        process.waitForFinished(stopSeconds * 1000);
    }
}

struct TopWindow
{
    QString id;
    QSize size;
};

class WindowCaptionTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        stopGroup(m_program);
        stopGroup(m_server);
    }

    // An Xvfb on a free display, which it picks and reports itself.
    void startServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        ASSERT_FALSE(xvfb.isEmpty()) << "Xvfb is missing (scripts/install-deps.sh installs it)";
        m_server.setProgram(xvfb);
        m_server.setArguments(
            {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
        m_server.setChildProcessModifier(ownGroupDyingWithParent);
        m_server.start();
        ASSERT_TRUE(m_server.waitForStarted(startSeconds * 1000));
        const QDeadlineTimer deadline(startSeconds * 1000);
        QByteArray out;
        while (!out.contains('\n') && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
            m_server.waitForReadyRead(200);
            out += m_server.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        ASSERT_TRUE(ok) << "Xvfb reported no display: " << m_server.readAllStandardError().toStdString();
        m_display = u':' + QString::number(number);
    }

    // The program from a folder of its own, where it writes its INI and layout files.
    void startProgram()
    {
        const QString copy = m_dir.filePath(u"vantorel"_s);
        if (::link(VANTOREL_PATH, QFile::encodeName(copy).constData()) != 0) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOREL_PATH), copy));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, m_display);
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"QTWEBENGINE_CHROMIUM_FLAGS"_s, u"--disable-gpu"_s);
        m_program.setProcessEnvironment(env);
        // A file, not a pipe: a pipe nobody reads fills up and stops the program.
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.setStandardOutputFile(m_dir.filePath(u"output.txt"_s));
        m_program.setProgram(copy);
        m_program.setArguments({u"--demo"_s, u"--no-version-check"_s});
        m_program.setChildProcessModifier(ownGroupDyingWithParent);
        m_program.start();
        ASSERT_TRUE(m_program.waitForStarted(startSeconds * 1000));
    }

    QString runTool(const QString &name, const QStringList &arguments) const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        tool.setProcessEnvironment(env);
        tool.start(name, QStringList{u"-display"_s, m_display} + arguments);
        if (!tool.waitForFinished(stopSeconds * 1000)) {
            tool.kill();
            tool.waitForFinished();
            return QString();
        }
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    // The program's top-level window: the one with its WM_CLASS.
    std::optional<TopWindow> findTopWindow() const
    {
        static const QRegularExpression line(
            uR"re(^\s*(0x[0-9a-fA-F]+) .*\("vantorel" "Vantorel"\)\s+(\d+)x(\d+)[+-])re"_s,
            QRegularExpression::MultilineOption);
        const auto match = line.match(runTool(u"xwininfo"_s, {u"-root"_s, u"-tree"_s}));
        if (!match.hasMatch())
            return std::nullopt;
        return TopWindow{match.captured(1), QSize(match.captured(2).toInt(), match.captured(3).toInt())};
    }

    // A text property as xprop prints it: NAME(TYPE) = "value".
    QString property(const QString &windowId, const QString &name) const
    {
        const QRegularExpression line(u"^"_s + QRegularExpression::escape(name) +
                                          uR"re(\([^)]*\) = "(.*)"$)re"_s,
                                      QRegularExpression::MultilineOption);
        return line.match(runTool(u"xprop"_s, {u"-id"_s, windowId, name})).captured(1);
    }

    QString programOutput() const
    {
        QFile file(m_dir.filePath(u"output.txt"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_program;
    QString m_display;
};

TEST_F(WindowCaptionTest, TheWindowManagerGetsTheCaptionAlone)
{
    for (const QString &tool : {u"xwininfo"_s, u"xprop"_s})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
            << tool.toStdString() << " is missing (scripts/install-deps.sh installs x11-utils)";
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_NO_FATAL_FAILURE(startServer());
    ASSERT_NO_FATAL_FAILURE(startProgram());

    // Before its caption is set, a native window made early may carry the program's name alone.
    const QString expected = u"Vantorel ( Version "_s + QStringLiteral(VANTOREL_VERSION) + u" )"_s;
    std::optional<TopWindow> window;
    QString caption;
    const QDeadlineTimer deadline(windowSeconds * 1000);
    while (caption != expected && !deadline.hasExpired() && m_program.state() == QProcess::Running) {
        QThread::msleep(200);
        window = findTopWindow();
        if (window)
            caption = property(window->id, u"_NET_WM_NAME"_s);
    }
    ASSERT_TRUE(window.has_value()) << "no window on " << m_display.toStdString() << ", program "
                                    << (m_program.state() == QProcess::Running ? "running" : "ended")
                                    << "; windows:\n"
                                    << runTool(u"xwininfo"_s, {u"-root"_s, u"-tree"_s}).toStdString()
                                    << "the program wrote:\n"
                                    << programOutput().toStdString();

    EXPECT_EQ(caption, expected);
    EXPECT_EQ(property(window->id, u"WM_NAME"_s), expected);
    // No window manager here, so the window is the client area: the first start's size.
    EXPECT_EQ(window->size, QSize(784, 562));
}

} // namespace
