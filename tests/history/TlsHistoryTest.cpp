// A history on a PostgreSQL server that takes TLS: a certificate authority and the server's certificate
// for "localhost" made with openssl, and addresses that ask for each sslmode. verify-full connects only
// to the name the certificate was made for, and only with the authority that signed it.
#include "HistoryConnection.h"
#include "HistoryParts.h"
#include "PostgresServer.h"
#include "SqlStatement.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs openssl in the folder; its output when it fails, else nothing.
QString openssl(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    // Lets the arguments, and openssl itself, use bare file names such as ca.crt and names.ext.
    process.setWorkingDirectory(folder);
    // openssl writes its complaints to the error channel; merged, they are part of what readAll
    // gives below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(u"openssl"_s, arguments);
    // Not started, still running after 30 seconds, crashed or ended with another code than 0 all
    // count as failures. The exit code means something only after a normal exit, so that is asked
    // first.
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return {};
    return u"openssl "_s + arguments.join(u' ') + u": "_s + process.errorString() + u'\n' +
           QString::fromLocal8Bit(process.readAll());
}

// Arguments for a new elliptic curve key, shared by the authorities and the server. With -nodes
// the key is stored without a passphrase, so nothing stops to ask for one.
QStringList newKey()
{
    return {u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s};
}

// Two certificate authorities, ca.crt and other-ca.crt, and server.crt for "localhost" (its key
// server.key), signed by the first; what went wrong, else nothing.
QString makeCertificates(const QString &folder)
{
    // Holds the first failure. Each later openssl step runs only while it is empty, so the message
    // returned is about the step that broke and not about those that lacked its files.
    QString failed;
    // Each authority signs itself with a key of its own. The second signs nothing else; it exists
    // to be the wrong root in one of the cases.
    for (const QString &authority : {u"ca"_s, u"other-ca"_s}) {
        if (failed.isEmpty())
            failed = openssl(folder, QStringList{u"req"_s, u"-x509"_s} + newKey() +
                                         QStringList{u"-keyout"_s, authority + u".key"_s, u"-out"_s,
                                                     authority + u".crt"_s, u"-days"_s, u"2"_s, u"-subj"_s,
                                                     u"/CN=Vantorel test "_s + authority});
    }
    // Gives the certificate its name for verification, the DNS name localhost; the signing step
    // reads it through -extfile.
    QFile names(folder + u"/names.ext"_s);
    if (!names.open(QIODevice::WriteOnly) || names.write("subjectAltName=DNS:localhost\n") < 0)
        return failed + names.errorString();
    // Closing writes out what is still buffered, before openssl reads the file.
    names.close();
    if (failed.isEmpty())
        failed = openssl(folder, QStringList{u"req"_s} + newKey() +
                                     QStringList{u"-keyout"_s, u"server.key"_s, u"-out"_s, u"server.csr"_s,
                                                 u"-subj"_s, u"/CN=localhost"_s});
    if (failed.isEmpty())
        failed = openssl(folder, {u"x509"_s, u"-req"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.crt"_s,
                                  u"-CAkey"_s, u"ca.key"_s, u"-CAcreateserial"_s, u"-out"_s, u"server.crt"_s,
                                  u"-days"_s, u"2"_s, u"-extfile"_s, u"names.ext"_s});
    return failed;
}

// One address to try: a host and options for the same server and database, with the outcome
// expected.
struct TlsCase
{
    const char *what;
    QString host;
    QString options;     // {folder} is where the certificates are
    QStringList refusal; // what the refusal says; empty where it connects
};

TEST(TlsHistoryTest, VerifyFullConnectsOnlyToTheCertificatesNameWithItsAuthorityAndRequireToAny)
{
    // Declared before the server, so the certificate files outlive it.
    QTemporaryDir certificates;
    ASSERT_TRUE(certificates.isValid());
    ASSERT_EQ(makeCertificates(certificates.path()), QString());
    // A server of this test's own, not the shared one other tests use, because TLS is switched on
    // for it.
    PostgresServer server;
    ASSERT_TRUE(server.useTls(certificates.filePath(u"server.crt"_s), certificates.filePath(u"server.key"_s)))
        << server.error().toStdString();
    const QString database = server.createDatabase();
    ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();

    // Both parts must appear, each looked for by itself, so the words between them are left open.
    const QStringList mismatch = {u"server certificate for \"localhost\""_s,
                                  u"does not match host name \"127.0.0.1\""_s};
    for (const TlsCase &tlsCase : {
             TlsCase{"verify-full to the certificate's name",
                     u"localhost"_s,
                     u"sslmode=verify-full&sslrootcert={folder}/ca.crt"_s,
                     {}},
             TlsCase{"verify-full to another name", u"127.0.0.1"_s,
                     u"sslmode=verify-full&sslrootcert={folder}/ca.crt"_s, mismatch},
             TlsCase{"verify-full with an authority that did not sign the certificate",
                     u"localhost"_s,
                     u"sslmode=verify-full&sslrootcert={folder}/other-ca.crt"_s,
                     {u"certificate verify failed"_s}},
             TlsCase{"require without a root certificate", u"127.0.0.1"_s, u"sslmode=require"_s, {}},
         }) {
        SCOPED_TRACE(tlsCase.what);
        // The values go in with one call to arg, so a percent sign in the folder's path is not
        // taken for a place marker. The options are copied first, as replace changes the string it
        // is called on.
        const QString address = u"postgresql://postgres@%1:%2/%3?%4"_s.arg(
            tlsCase.host, QString::number(server.port()), database,
            QString(tlsCase.options).replace(u"{folder}"_s, certificates.path()));
        const Result<std::unique_ptr<HistoryConnection>> opened =
            HistoryConnection::open(address, HistoryConnection::systemClock);
        if (!tlsCase.refusal.isEmpty()) {
            ASSERT_FALSE(opened);
            // The refusal has to name the database, host and port it tried.
            const QString shown = database + u" on "_s + tlsCase.host + u':' + QString::number(server.port());
            EXPECT_TRUE(problemText(opened.error()).startsWith(u"Cannot use "_s + shown + u": "_s))
                << problemText(opened.error()).toStdString();
            for (const QString &words : tlsCase.refusal)
                EXPECT_TRUE(problemText(opened.error()).contains(words))
                    << problemText(opened.error()).toStdString();
            // There is no connection to question after a refusal.
            continue;
        }
        ASSERT_TRUE(opened) << problemText(opened.error()).toStdString();
        // Asks the server about this very connection, since having connected does not by itself
        // show that TLS was used.
        SqlStatement encrypted =
            (*opened)->statement(u"SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"_s);
        ASSERT_TRUE(encrypted.next()) << worded(encrypted.outcome()).toStdString();
        EXPECT_TRUE(encrypted.value(0).toBool()) << "the connection is encrypted";
    }
}

} // namespace
