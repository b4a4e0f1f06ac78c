/*
 * Runs a Python SMTP server as a child process and shares one temporary folder with it. start()
 * first makes a key and certificate there with openssl, then launches the script and waits for the
 * port it prints, which address() needs. The script leaves each received mail in the folder as a
 * numbered JSON file, which mails() reads back. SilentListener stands apart from this: a bare
 * listening socket for testing timeouts.
 */
#include "SmtpTestServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Bounds the openssl call and the wait for the server's port separately, not their sum.
constexpr int StartMs = 10000;

QString serverScript()
{
    // The macro must be a string literal, because QStringLiteral takes nothing else.
    return QStringLiteral(VANTOREL_DELIVERY_TESTS_DIR) + u"/smtp_server.py"_s;
}

} // namespace

SmtpTestServer::SmtpTestServer(Tls tls, QString user, QString password)
    : m_tls(tls), m_user(std::move(user)), m_password(std::move(password))
{
}

SmtpTestServer::~SmtpTestServer()
{
    // Covers a server that was never started as well as one that has already exited.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel(); // the server stops when its input closes
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    // Collects the process after a kill, and returns at once if it has already finished. The
    // folder goes after the process, since m_dir is declared before it.
    m_process.waitForFinished(5000);
}

bool SmtpTestServer::makeCertificate()
{
    QProcess openssl;
    // Puts openssl's error output into readAll(), from which the error text is made.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(u"openssl"_s,
                  {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                   u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s, u"-days"_s, u"2"_s, u"-subj"_s,
                   u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1,DNS:localhost"_s,
                   u"-keyout"_s, m_dir.filePath(u"key.pem"_s), u"-out"_s, certificate()});
    if (!openssl.waitForFinished(StartMs) || openssl.exitCode() != 0) {
        m_error = u"openssl could not make a certificate: "_s + QString::fromLocal8Bit(openssl.readAll());
        return false;
    }
    return true;
}

bool SmtpTestServer::start()
{
    if (!makeCertificate())
        return false;
    m_process.setProgram(u"/usr/bin/python3"_s);
    QStringList arguments = {serverScript(),
                             u"--folder"_s,
                             m_dir.path(),
                             u"--cert"_s,
                             certificate(),
                             u"--key"_s,
                             m_dir.filePath(u"key.pem"_s),
                             u"--user"_s,
                             m_user,
                             u"--password"_s,
                             m_password};
    // StartTls adds no flag: it is what the script does without one.
    if (m_tls == Tls::Implicit)
        arguments << u"--smtps"_s;
    if (m_tls == Tls::None)
        arguments << u"--plain"_s;
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    const QDeadlineTimer deadline(StartMs);
    QByteArray said;
    // The line may arrive in pieces, so the output is gathered until it ends in a line break:
    // "port 40123\n" gives 40123. If the process exits early the loop ends at once, without using
    // up the deadline.
    while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        said += m_process.readAllStandardOutput();
        if (said.startsWith("port ") && said.endsWith('\n')) {
            m_port = said.mid(5).trimmed().toInt();
            return m_port > 0;
        }
    }
    m_error = u"the SMTP server did not start: "_s +
              QString::fromLocal8Bit(said + m_process.readAllStandardError());
    return false;
}

QString SmtpTestServer::address() const
{
    return (m_tls == Tls::Implicit ? u"smtps://127.0.0.1:%1"_s : u"smtp://127.0.0.1:%1"_s).arg(m_port);
}

QString SmtpTestServer::certificate() const
{
    return m_dir.filePath(u"cert.pem"_s);
}

// Reads mail-1.json, mail-2.json and so on until a number is missing, so the order is that of the
// numbers and a server without mails gives an empty list. The files are read anew at each call.
QList<QJsonObject> SmtpTestServer::mails() const
{
    QList<QJsonObject> received;
    for (int number = 1;; ++number) {
        QFile file(m_dir.filePath(u"mail-%1.json"_s.arg(number)));
        if (!file.open(QIODevice::ReadOnly))
            return received;
        received.append(QJsonDocument::fromJson(file.readAll()).object());
    }
}

SilentListener::SilentListener() : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
{
    // Zeroed, so the port is 0 and the kernel picks a free one, which getsockname then reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::listen(m_socket, 8) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        throw std::runtime_error("no listening socket on 127.0.0.1");
    m_port = ntohs(address.sin_port);
}

SilentListener::~SilentListener()
{
    ::close(m_socket);
}
