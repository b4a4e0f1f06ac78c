/*
 * Sends alert e-mails through ChannelDelivery to an SMTP server on this machine and compares the
 * outcome, and the mail as the server parsed it, with what the settings ask for. A test that needs
 * the server starts it first, because its address holds a port only after start(). It then puts
 * the certificate and a netrc file or keyring into a DeliveryEnvironment and delivers a made-up
 * run. The results come back on two paths: the RunDelivery tells how the channel ended and why,
 * and server.mails() tells what really arrived.
 */
#include "AlertMessage.h"
#include "ChannelDelivery.h"
#include "DeliveryTesting.h"
#include "LocalHttpServer.h"
#include "SmtpTestServer.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DeliveryTesting;

namespace {

const QString user = u"alice"_s;
// The ö makes the login depend on its encoding: the netrc file holds it as UTF-8, and the server
// must receive the same text. It is also distinctive enough to be searched for in failure reasons.
const QString password = u"pa55-Wörd-9f3k"_s;

// Writes the text as UTF-8 to a file with a fixed name in the directory and returns its path.
// WriteOnly truncates, so a second call with the same directory replaces the text behind the path
// returned before. The file is closed on return, so the text is on disk before a delivery reads
// it.
QString netrcWith(const QTemporaryDir &dir, const QString &text)
{
    const QString path = dir.filePath(u"netrc"_s);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

// Starts from noChannels() so that mail is the one channel with an outcome, which lets the tests
// expect exactly one. The password is not part of the settings: it has to come from the netrc file
// or the keyring.
AlertSettings mailSettings(const QString &server)
{
    AlertSettings settings = noChannels();
    settings.mailTo = {u"ann@example.org"_s, u"bob@example.org"_s};
    settings.mailFrom = u"vantorel@example.org"_s;
    settings.smtpServer = server;
    settings.smtpUser = user;
    return settings;
}

// Delivers over the channels that the settings configure, with a ChannelDelivery made new for each
// call. No report function is passed, so tests of attachments build their own.
RunDelivery deliverMail(const AlertSettings &settings, const DeliveryEnvironment &environment,
                        const RunAlerts &run)
{
    ChannelDelivery delivery(settings, environment);
    return delivery.deliver(run, delivery.channels());
}

TEST(MailDeliveryTest, AMailGoesOverTlsWithTheLoginOfTheNetrcFile)
{
    const QTemporaryDir dir;
    // Both ways to TLS must give the same mail. Each pass has its own server, so its list of mails
    // starts empty.
    for (const SmtpTestServer::Tls tls : {SmtpTestServer::Tls::StartTls, SmtpTestServer::Tls::Implicit}) {
        SmtpTestServer server(tls, user, password);
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        DeliveryEnvironment environment = testEnvironment();
        // The server's certificate is self-signed, so the client must be given it as an authority
        // or it would refuse the connection.
        environment.certificateAuthorities = server.certificate();
        // One entry over several lines here, while the other tests write it on a single line: both
        // layouts have to be read. The machine is the host without its port.
        environment.netrcFile =
            netrcWith(dir, u"machine 127.0.0.1\nlogin %1\npassword %2\n"_s.arg(user, password));
        // The name has a letter beyond ASCII and an ampersand, so the subject shows whether it is
        // encoded for the header and decoded to the same text, with & left as it is.
        const RunAlerts run = runOf(12, u"Gâteaux & tartes"_s);

        const RunDelivery delivered = deliverMail(mailSettings(server.address()), environment, run);

        // Asserted, not just expected, because front() on an empty list is undefined.
        ASSERT_EQ(delivered.outcomes.size(), 1);
        EXPECT_EQ(delivered.outcomes.front().end, ChannelOutcome::End::Delivered)
            << delivered.outcomes.front().reason.toStdString();
        const QList<QJsonObject> mails = server.mails();
        ASSERT_EQ(mails.size(), 1);
        const QJsonObject &mail = mails.front();
        EXPECT_TRUE(mail.value(u"tls"_s).toBool());
        EXPECT_EQ(mail.value(u"login"_s).toString(), user);
        EXPECT_EQ(mail.value(u"mail_from"_s).toString(), u"vantorel@example.org"_s);
        // These are the recipients of the SMTP dialogue, not of the To header checked next: one
        // mail carries both. The extra parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        EXPECT_EQ(mail.value(u"rcpt_tos"_s).toArray(),
                  (QJsonArray{u"ann@example.org"_s, u"bob@example.org"_s}));
        EXPECT_EQ(mail.value(u"to"_s).toString(), u"ann@example.org, bob@example.org"_s);
        EXPECT_EQ(mail.value(u"subject"_s).toString(), u"12 alerts for Gâteaux & tartes"_s);
        EXPECT_FALSE(mail.value(u"date"_s).toString().isEmpty());
        // The text is one part of a multipart message, so that a report can be another.
        EXPECT_EQ(mail.value(u"content_type"_s).toString(), u"multipart/mixed"_s);
        // Trimmed because line ends around the text may come from the mail format and are no part
        // of the message.
        EXPECT_EQ(mail.value(u"text"_s).toString().trimmed(), AlertMessage::of(run)->body());
    }
}

// Runs four cases against one server, each with a report function that returns what the case
// prescribes and notes which run it was asked for.
TEST(MailDeliveryTest, AttachReportSendsTheRunsReportAsANamedAttachmentAndAReportNotMadeNeverStopsTheMail)
{
    const QTemporaryDir dir;
    SmtpTestServer server(SmtpTestServer::Tls::StartTls, user, password);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    DeliveryEnvironment environment = testEnvironment();
    environment.certificateAuthorities = server.certificate();
    environment.netrcFile = netrcWith(dir, u"machine 127.0.0.1 login alice password %1\n"_s.arg(password));
    // Bytes that no text encoding would keep as they are.
    QByteArray pdf = "%PDF-1.4\r\n";
    // Adds each of the 256 byte values once, among them NUL, bare line ends and bytes above 127.
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte)
        pdf += char(byte);
    struct Case
    {
        QString name;
        bool attachReport;
        // Either the attachment or the reason why there is none.
        tl::expected<AlertAttachment, QString> report;
        QString disposition; // the attachment's Content-Disposition; none when empty
        QString fileName;    // as the mail reader decodes it
        // What the outcome adds to a mail that did go; empty when nothing is missing from it.
        QString note;
    };
    // A plain ASCII name is quoted as it is, while one beyond ASCII takes the filename* form with
    // its UTF-8 bytes in percent escapes: â is C3 A2, so Gâteaux becomes G%C3%A2teaux. In the last
    // case the mail is still delivered, and the report's error becomes the note.
    const QList<Case> cases = {
        {u"attached"_s,
         true,
         AlertAttachment{u"Cakes-2027-01-04.pdf"_s, "application/pdf", pdf},
         u"attachment; filename=\"Cakes-2027-01-04.pdf\""_s,
         u"Cakes-2027-01-04.pdf"_s,
         {}},
        {u"a name beyond ASCII"_s,
         true,
         AlertAttachment{u"Gâteaux-2027-01-04.pdf"_s, "application/pdf", pdf},
         u"attachment; filename*=UTF-8''G%C3%A2teaux-2027-01-04.pdf"_s,
         u"Gâteaux-2027-01-04.pdf"_s,
         {}},
        {u"AttachReport=false"_s,
         false,
         AlertAttachment{u"Cakes-2027-01-04.pdf"_s, "application/pdf", pdf},
         {},
         {},
         {}},
        {u"a report that cannot be made"_s,
         true,
         tl::unexpected(u"There is no run 42."_s),
         {},
         {},
         u"went without the run's report: There is no run 42."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        AlertSettings settings = mailSettings(server.address());
        settings.attachReport = c.attachReport;
        // Declared before the delivery, whose report function keeps a reference to it.
        QList<qint64> asked;
        ChannelDelivery delivery(settings, environment, [&](qint64 run) {
            asked.append(run);
            return c.report;
        });
        // The server lives through all the cases and its mails add up, so each case counts from
        // here.
        const qsizetype before = server.mails().size();

        const RunDelivery delivered = delivery.deliver(runOf(3), delivery.channels());

        ASSERT_EQ(delivered.outcomes.size(), 1);
        EXPECT_EQ(delivered.outcomes.front().end, ChannelOutcome::End::Delivered)
            << delivered.outcomes.front().reason.toStdString();
        EXPECT_EQ(delivered.outcomes.front().note, c.note);
        // With AttachReport off the report must not even be asked for, as making one would be
        // wasted work. Otherwise it is asked for once, with the run's id, which is 42 for runOf().
        EXPECT_EQ(asked, c.attachReport ? QList<qint64>{42} : QList<qint64>{});
        const QList<QJsonObject> mails = server.mails();
        ASSERT_EQ(mails.size(), before + 1);
        const QJsonObject &mail = mails.back();
        EXPECT_EQ(mail.value(u"content_type"_s).toString(), u"multipart/mixed"_s);
        EXPECT_EQ(mail.value(u"text"_s).toString().trimmed(), AlertMessage::of(runOf(3))->body());
        const QJsonArray attachments = mail.value(u"attachments"_s).toArray();
        // No disposition means that no attachment may be there, and the checks below would have
        // nothing to look at.
        if (c.disposition.isEmpty()) {
            EXPECT_TRUE(attachments.isEmpty());
            continue;
        }
        ASSERT_EQ(attachments.size(), 1);
        const QJsonObject attachment = attachments.at(0).toObject();
        EXPECT_EQ(attachment.value(u"disposition"_s).toString(), c.disposition);
        EXPECT_EQ(attachment.value(u"filename"_s).toString(), c.fileName);
        EXPECT_EQ(attachment.value(u"content_type"_s).toString(), u"application/pdf"_s);
        // Comparing the decoded bytes shows that neither line ends nor high bytes were changed on
        // the way.
        EXPECT_EQ(QByteArray::fromBase64(attachment.value(u"base64"_s).toString().toLatin1()), pdf);
    }
}

// The netrc file holds a wrong password on purpose: the server accepts the mail only if the
// keyring's was used.
TEST(MailDeliveryTest, APasswordInTheKeyringComesBeforeTheNetrcFile)
{
    const QTemporaryDir dir;
    SmtpTestServer server(SmtpTestServer::Tls::StartTls, user, password);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    DeliveryEnvironment environment = testEnvironment();
    environment.certificateAuthorities = server.certificate();
    environment.netrcFile = netrcWith(dir, u"machine 127.0.0.1 login alice password wrong\n"_s);
    QString askedFor;
    environment.keyring = [&askedFor](const QString &key) {
        askedFor = key;
        return std::optional<QString>(password);
    };

    const RunDelivery delivered = deliverMail(mailSettings(server.address()), environment, runOf(1));

    EXPECT_EQ(delivered.outcomes.front().end, ChannelOutcome::End::Delivered)
        << delivered.outcomes.front().reason.toStdString();
    EXPECT_EQ(askedFor, u"alice@"_s + server.address());
    EXPECT_EQ(server.mails().size(), 1);
}

// Each case breaks one thing between the settings and the server, and expects a failed outcome
// whose reason names the host and the cause.
TEST(MailDeliveryTest, AMailThatCannotGoIsAFailureWithItsReasonAndNeverThePassword)
{
    const QTemporaryDir dir;
    SmtpTestServer server(SmtpTestServer::Tls::StartTls, user, password);
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    SilentListener silent;
    const QString rightLogin = netrcWith(dir, u"machine 127.0.0.1 login alice password %1\n"_s.arg(password));
    struct Case
    {
        QString name;
        QString server;
        QString netrc; // the netrc file's text; the right login when empty
        bool trusted;  // the server's certificate given as trusted
        // How the reason starts. Where it ends in a colon, further text follows that the test does
        // not fix.
        QString reason;
    };
    // The right password with one letter more, so the search for the password below would also
    // find this one if a reason quoted it.
    const QString wrongPassword = password + u"x"_s;
    const QList<Case> cases = {
        {u"wrong password"_s, server.address(),
         u"machine 127.0.0.1 login alice password %1\n"_s.arg(wrongPassword), true,
         u"The mail server 127.0.0.1 refused the login (535)."_s},
        {u"no login for the server"_s, server.address(), u"machine mail.example login alice password x\n"_s,
         true, u"The mail server 127.0.0.1 refused the e-mail (530): "_s},
        {u"untrusted certificate"_s,
         server.address(),
         {},
         false,
         u"The mail server 127.0.0.1 showed a certificate that is not trusted."_s},
        {u"server away"_s,
         u"smtp://127.0.0.1:%1"_s.arg(closedPort()),
         {},
         true,
         u"The mail server 127.0.0.1 could not be reached: "_s},
        {u"never answers"_s,
         u"smtp://127.0.0.1:%1"_s.arg(silent.port()),
         {},
         true,
         u"The mail server 127.0.0.1 did not answer within 0.5 s."_s},
        {u"a login in the address"_s,
         u"smtp://alice:%1@127.0.0.1:25"_s.arg(password),
         {},
         true,
         u"The SMTP server must be smtp://HOST:PORT or smtps://HOST:PORT, without a login."_s},
    };
    for (const Case &c : cases) {
        DeliveryEnvironment environment = testEnvironment();
        // Keeps the case that never gets an answer short. The 0.5 s in its expected reason is this
        // value, so the two change together.
        environment.timeout = std::chrono::milliseconds(500);
        environment.netrcFile = c.netrc.isEmpty() ? rightLogin : netrcWith(dir, c.netrc);
        // The certificate is self-signed, so without this line nothing the client knows vouches
        // for it.
        if (c.trusted)
            environment.certificateAuthorities = server.certificate(); // else only the system's
        const RunDelivery delivered = deliverMail(mailSettings(c.server), environment, runOf(2));
        ASSERT_EQ(delivered.outcomes.size(), 1) << c.name.toStdString();
        const ChannelOutcome &outcome = delivered.outcomes.front();
        EXPECT_EQ(outcome.end, ChannelOutcome::End::Failed) << c.name.toStdString();
        EXPECT_TRUE(outcome.reason.startsWith(c.reason))
            << c.name.toStdString() << ": " << outcome.reason.toStdString();
        EXPECT_FALSE(outcome.reason.contains(password)) << outcome.reason.toStdString();
    }
    // None of the cases may have let a mail through to the server that did run.
    EXPECT_TRUE(server.mails().isEmpty());
}

// The recipients stay set, so mail still counts as a configured channel and gives a failed outcome
// instead of none. Both missing settings are named in one reason, so the user need not find them
// one at a time.
TEST(MailDeliveryTest, AnIncompleteMailSettingIsAFailureThatNamesWhatIsMissing)
{
    AlertSettings settings = mailSettings(u"smtp://127.0.0.1:25"_s);
    settings.mailFrom.clear();
    settings.smtpServer.clear();
    const RunDelivery delivered = deliverMail(settings, testEnvironment(), runOf(1));
    EXPECT_EQ(delivered.outcomes,
              (QList<ChannelOutcome>{{AlertChannel::Mail, ChannelOutcome::End::Failed,
                                      u"An e-mail needs MailFrom, SmtpServer in [ALERTS]."_s}}));
}

} // namespace
