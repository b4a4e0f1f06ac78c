#include "HistoryAddress.h"

#include "HistoryDialect.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// libpq's options an address may carry; anything else could change where or how it connects.
const QStringList AddressOptions = {
    u"sslmode"_s, u"sslrootcert"_s,     u"sslcert"_s,          u"sslkey"_s,
    u"sslcrl"_s,  u"connect_timeout"_s, u"application_name"_s, u"target_session_attrs"_s};

// What messages name a server by when its address cannot be read.
const QString UnreadableServer = u"the history's server"_s;

// A locked file is waited for this long before a statement fails.
constexpr int BusyTimeoutMs = 5000;

// An unreachable server is given up after 10 s, and a connection whose other end went silent
// (a laptop leaving the network) after about 30 s, not after the system's TCP time-outs.
const QStringList DefaultTimeouts = {u"connect_timeout=10"_s, u"keepalives_idle=10"_s,
                                     u"keepalives_interval=5"_s, u"keepalives_count=3"_s,
                                     u"tcp_user_timeout=30000"_s};

bool isPlainValue(const QString &value)
{
    // QPSQL passes options into libpq's connection string as they are: a space or a quote
    // would start another option.
    return !value.isEmpty() && std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.isSpace() || c == u'\'' || c == u'"' || c == u'\\' || c == u';';
    });
}

// The address after its "postgresql://".
QStringView afterScheme(const QString &text)
{
    return QStringView(text).sliced(text.indexOf(u"://"_s) + 3);
}

// Whether the address may hold a password, read from the text itself: a password may hold "/", "?",
// "#" or "@", any of which ends what QUrl takes for the user and password. A user part that ends at
// an "@" before any ":", "/", "?" and "#" holds none; otherwise a ":" anywhere before the last "@"
// may start one ("@" in an option's value is written %40).
bool holdsPassword(const QString &text)
{
    const QStringView rest = afterScheme(text);
    const qsizetype firstAt = rest.indexOf(u'@');
    if (firstAt < 0)
        return false;
    const QStringView user = rest.first(firstAt);
    if (std::none_of(user.begin(), user.end(),
                     [](QChar c) { return c == u':' || c == u'/' || c == u'?' || c == u'#'; }))
        return false;
    return rest.first(rest.lastIndexOf(u'@')).contains(u':');
}

// What messages name the server of an address that may hold a password by: what follows its last
// "@", which holds no part of the user or the password.
QString serverAfterPassword(const QString &text)
{
    const QStringView rest = afterScheme(text);
    const QUrl server(u"postgresql://"_s + rest.sliced(rest.lastIndexOf(u'@') + 1), QUrl::StrictMode);
    const QString database = server.path(QUrl::FullyDecoded).mid(1);
    if (!server.isValid() || server.host().isEmpty() || database.isEmpty())
        return UnreadableServer;
    return database + u" on "_s + server.host() + u':' + QString::number(server.port(5432));
}

Problem badAddress(const QString &shown, const QString &reason)
{
    return Problem{.what = Problem::What::BadHistoryAddress, .text = shown, .reason = reason};
}

} // namespace

bool HistoryAddress::isServerAddress(const QString &text)
{
    return text.startsWith(u"postgresql://"_s, Qt::CaseInsensitive) ||
           text.startsWith(u"postgres://"_s, Qt::CaseInsensitive);
}

QString HistoryAddress::shownOf(const QString &text)
{
    std::optional<Problem> problem;
    const std::optional<HistoryAddress> address = of(text, problem);
    if (address)
        return address->shown();
    return problem && !problem->text.isEmpty() ? problem->text : UnreadableServer;
}

std::optional<HistoryAddress> HistoryAddress::of(const QString &text, std::optional<Problem> &problem)
{
    HistoryAddress address;
    if (!isServerAddress(text)) {
        address.m_file = text;
        address.m_shown = text;
        return address;
    }
    const QUrl url(text, QUrl::StrictMode);
    const QUrlQuery query(url);
    address.m_engine = Engine::PostgreSQL;
    address.m_host = url.host().isEmpty() ? u"localhost"_s : url.host();
    address.m_port = url.port(5432);
    address.m_user = url.userName(QUrl::FullyDecoded);
    address.m_database = url.path(QUrl::FullyDecoded).mid(1);
    if (address.m_database.isEmpty())
        address.m_database = address.m_user;
    address.m_shown =
        address.m_database + u" on "_s + address.m_host + u':' + QString::number(address.m_port);
    if (holdsPassword(text)) {
        problem = Problem{.what = Problem::What::PasswordInHistoryAddress, .text = serverAfterPassword(text)};
        return std::nullopt;
    }
    if (query.hasQueryItem(u"password"_s)) {
        problem = Problem{.what = Problem::What::PasswordInHistoryAddress, .text = address.m_shown};
        return std::nullopt;
    }
    if (!url.isValid()) {
        // Its parts may be anything, a password's pieces included: none is shown.
        problem = badAddress(UnreadableServer, u"it is not of the form postgresql://user@host:port/dbname"_s);
        return std::nullopt;
    }
    if (address.m_user.isEmpty()) {
        problem = badAddress(address.m_shown, u"it is not of the form postgresql://user@host:port/dbname"_s);
        return std::nullopt;
    }
    QStringList options;
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!AddressOptions.contains(key) || !isPlainValue(value)) {
            problem = badAddress(address.m_shown, u"it has an option Vantorel does not pass on: "_s + key);
            return std::nullopt;
        }
        options.append(key + u'=' + value);
    }
    for (const QString &timeout : DefaultTimeouts) {
        if (!query.hasQueryItem(timeout.section(u'=', 0, 0)))
            options.append(timeout);
    }
    address.m_options = options.join(u';');
    return address;
}

QSqlDatabase HistoryAddress::addConnection(const QString &name, Mode mode) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(HistoryDialect::of(m_engine).driver, name);
    if (m_engine == Engine::SQLite) {
        QString options = u"QSQLITE_BUSY_TIMEOUT="_s + QString::number(BusyTimeoutMs);
        switch (mode) {
        case Mode::Write:
            db.setDatabaseName(m_file);
            break;
        case Mode::ReadOnly:
            db.setDatabaseName(m_file);
            options += u";QSQLITE_OPEN_READONLY"_s;
            break;
        case Mode::ReadUnchanging:
            db.setDatabaseName(
                QString::fromUtf8(
                    QUrl::fromLocalFile(QFileInfo(m_file).absoluteFilePath()).toEncoded(QUrl::FullyEncoded)) +
                u"?immutable=1"_s);
            options += u";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"_s;
            break;
        case Mode::OwnEmpty:
            db.setDatabaseName(u":memory:"_s);
            break;
        }
        db.setConnectOptions(options);
        return db;
    }
    // A server connection is made read-only, or given a schema of its own, by statements once open.
    db.setHostName(m_host);
    db.setPort(m_port);
    db.setUserName(m_user);
    db.setDatabaseName(m_database);
    db.setConnectOptions(m_options);
    return db;
}
