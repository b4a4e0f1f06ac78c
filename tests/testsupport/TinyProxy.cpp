/*
 * Runs tinyproxy as a child process with a configuration file written for each try. Its log file
 * is the only channel back: startOnFreePort polls it to learn that the proxy is listening, and
 * requests() picks the request lines out of it. start() repeats the whole try on a new port, and
 * m_error keeps the reason of the last failure.
 */
#include "TinyProxy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr int StartTries = 3;
// Counted for each try, so three silent tries wait about 30 seconds for the log.
constexpr int StartSeconds = 10;

} // namespace

TinyProxy::TinyProxy(const QString &user, const QString &password) : m_user(user), m_password(password) {}

TinyProxy::~TinyProxy()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks first and kills after five seconds; the last wait gives a killed process time to end
    // before m_process and then m_dir are destroyed.
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

bool TinyProxy::start()
{
    if (QStandardPaths::findExecutable(u"tinyproxy"_s).isEmpty()) {
        m_error = u"tinyproxy is missing (scripts/install-deps.sh installs it)"_s;
        return false;
    }
    // Another program may take the free port before tinyproxy does.
    for (int attempt = 0; attempt < StartTries; ++attempt) {
        if (startOnFreePort())
            return true;
    }
    return false;
}

bool TinyProxy::startOnFreePort()
{
    m_port = freeLoopbackPort();
    QFile config(m_dir.filePath(u"tinyproxy.conf"_s));
    if (!config.open(QIODevice::WriteOnly)) {
        m_error = u"cannot write "_s + config.fileName();
        return false;
    }
    // A log left by an earlier start could already hold the line that the loop below waits for.
    QFile::remove(m_dir.filePath(u"tinyproxy.log"_s));
    QString text = u"Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 32\nAllow 127.0.0.1\n"
                   u"DisableViaHeader Yes\nLogLevel Info\nLogFile \"%2\"\n"_s.arg(m_port)
                       .arg(m_dir.filePath(u"tinyproxy.log"_s));
    // One arg call fills in both values, so a user name that contains "%2" is not itself replaced.
    if (!m_user.isEmpty())
        text += u"BasicAuth %1 %2\n"_s.arg(m_user, m_password);
    config.write(text.toUtf8());
    config.close();

    m_process.setProgram(u"tinyproxy"_s);
    // The -d keeps tinyproxy in the foreground; as a daemon it would leave this process, and
    // m_process could neither watch nor stop it.
    m_process.setArguments({u"-d"_s, u"-c"_s, config.fileName()});
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start();
    if (!m_process.waitForStarted()) {
        m_error = m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(StartSeconds * 1000);
    while (!deadline.hasExpired()) {
        if (logText().contains(u"Accepting connections"_s))
            return true;
        // Serves as the pause between two looks at the log and also notices an early exit, for
        // instance when the port was taken, without waiting out the deadline.
        if (m_process.waitForFinished(20))
            break;
    }
    m_error = u"tinyproxy did not listen on port %1: "_s.arg(m_port) +
              QString::fromLocal8Bit(m_process.readAll()) + logText();
    // The process must be gone before the next try, as a QProcess cannot be started while it is
    // running.
    m_process.kill();
    m_process.waitForFinished(5000);
    return false;
}

QString TinyProxy::address() const
{
    return u"http://127.0.0.1:%1"_s.arg(m_port);
}

QStringList TinyProxy::requests() const
{
    static const QString marker = u"]: Request (file descriptor "_s;
    QStringList lines;
    for (const QString &line : logText().split(u'\n')) {
        const qsizetype at = line.indexOf(marker);
        // From "[12]: Request (file descriptor 7): GET / HTTP/1.1" this keeps "GET / HTTP/1.1":
        // the search for "): " starts at the marker, and 3 skips those characters.
        if (at >= 0)
            lines.append(line.mid(line.indexOf(u"): "_s, at) + 3));
    }
    return lines;
}

QString TinyProxy::logText() const
{
    // A log that does not exist yet reads as empty, so the start loop simply goes on waiting.
    QFile log(m_dir.filePath(u"tinyproxy.log"_s));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
