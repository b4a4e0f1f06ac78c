/*
 * Checks how alert settings pass through an ini file and how their addresses are judged. The file
 * tests work in a temporary directory each, then read the result back through
 * AlertSettings::readFile, QSettings or stat. The address tests touch no file: they run tables of
 * inputs through problems() and SmtpServer::parse. One token string is built into the addresses,
 * so that a message repeating it can be found by a plain search.
 */
#include "AlertSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString token = u"T0KEN-b7e1c9"_s;

// The local QFile closes and flushes on return, so the path can be read at once. The directory
// removes the file when it is destroyed, so it must outlive the path's use.
QString writeText(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(u"vantorel.ini"_s);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// The file's permission bits, as ls shows them.
unsigned modeOf(const QString &file)
{
    struct stat status
    {
    };
    // A failed stat gives 0, which equals neither 0600 nor 0644, so a missing file fails the
    // expectations below. The mask drops the file type: 0100600 becomes 0600.
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_mode & 0777U : 0U;
}

// desktop is false rather than unset, so a round trip must keep the two apart. The = and & in the
// webhook's query and the two recipients must survive it as well.
AlertSettings everyKey()
{
    AlertSettings settings;
    settings.desktop = false;
    settings.webhook = u"https://hooks.example/services/"_s + token + u"?a=1&b=2"_s;
    settings.mailTo = {u"ann@example.org"_s, u"bob@example.org"_s};
    settings.mailFrom = u"vantorel@example.org"_s;
    settings.smtpServer = u"smtp://mail.example:587"_s;
    settings.smtpUser = u"ann"_s;
    settings.attachReport = true;
    return settings;
}

TEST(AlertSettingsTest, TheSectionIsReadAsWrittenAndLeavesTheOtherSectionsAlone)
{
    const QTemporaryDir dir;
    const QString file = writeText(dir, "[SETTINGS]\nProxy=none\n");
    ASSERT_TRUE(writeAlertSettings(file, everyKey()));

    EXPECT_EQ(AlertSettings::readFile(file), everyKey());
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(u"SETTINGS/Proxy"_s).toString(), u"none"_s);
    // Emptied keys go; an unset Desktop is the default again.
    ASSERT_TRUE(writeAlertSettings(file, AlertSettings{}));
    EXPECT_EQ(AlertSettings::readFile(file), AlertSettings{});
    for (const QString &key : {u"ALERTS/Webhook"_s, u"ALERTS/AttachReport"_s})
        EXPECT_FALSE(QSettings(file, QSettings::IniFormat).contains(key)) << key.toStdString();
    // A file that does not exist reads as the defaults.
    EXPECT_EQ(AlertSettings::readFile(dir.filePath(u"missing.ini"_s)), AlertSettings{});
}

TEST(AlertSettingsTest, MailToTakesAddressesSeparatedByCommasAsAUserWritesThem)
{
    const QTemporaryDir dir;
    // Four fields between commas must give three addresses: the space before bob is trimmed and
    // the empty field after him dropped.
    const QString file =
        writeText(dir, "[ALERTS]\nMailTo=ann@example.org, bob@example.org,,carl@example.org\n"
                       "Desktop=true\n");
    const AlertSettings settings = AlertSettings::readFile(file);
    EXPECT_EQ(settings.mailTo,
              (QStringList{u"ann@example.org"_s, u"bob@example.org"_s, u"carl@example.org"_s}));
    EXPECT_EQ(settings.desktop, true);
}

TEST(AlertSettingsTest, AFileThatHoldsAWebhookIsReadableByItsOwnerOnly)
{
    const QTemporaryDir dir;
    // The mode is set to 0644 explicitly, so the result does not depend on the umask.
    const QString file = writeText(dir, "[SETTINGS]\nProxy=none\n");
    ::chmod(QFile::encodeName(file).constData(), 0644);

    AlertSettings withoutWebhook = everyKey();
    withoutWebhook.webhook.clear();
    ASSERT_TRUE(writeAlertSettings(file, withoutWebhook));
    EXPECT_EQ(modeOf(file), 0644U);

    ASSERT_TRUE(writeAlertSettings(file, everyKey()));
    EXPECT_EQ(modeOf(file), 0600U);
    // The window writes its other settings through QSettings too; the file stays the owner's.
    {
        // QSettings writes pending changes in its destructor, so the block must end before the
        // mode is checked.
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(u"SETTINGS/ParallelRequests"_s, 4);
    }
    EXPECT_EQ(modeOf(file), 0600U);
    // A new file is the owner's from the start.
    const QString fresh = dir.filePath(u"fresh.ini"_s);
    ASSERT_TRUE(writeAlertSettings(fresh, everyKey()));
    EXPECT_EQ(modeOf(fresh), 0600U);
}

TEST(AlertSettingsTest, TheProblemsOfTheAddressesNeverShowATokenOrPassword)
{
    struct Case
    {
        QString webhook;
        QString smtpServer;
        QString mailTo;
        QStringList problems;
    };
    const QString mailServerRule =
        u"The SMTP server must be smtp://HOST:PORT or smtps://HOST:PORT, without a login."_s;
    const QList<Case> cases = {
        {u"https://hooks.example/"_s + token, u"smtp://mail.example:587"_s, u"ann@example.org"_s, {}},
        {u"http://127.0.0.1:8080/"_s + token, u"smtps://mail.example"_s, u"ann@example.org"_s, {}},
        {u"http://localhost/"_s + token, u"smtp://127.0.0.1:25"_s, u"ann@example.org"_s, {}},
        {u"http://[::1]:9/"_s + token, u"smtp://localhost:2525"_s, u"ann@example.org"_s, {}},
        {u"http://hooks.example/"_s + token,
         u"smtp://ann:"_s + token + u"@mail.example:587"_s,
         u"ann@example.org"_s,
         {u"The webhook at hooks.example must be an https address: http goes only to this machine."_s,
          mailServerRule}},
        {u"http://127.0.0.2.evil.example/"_s + token,
         u"imap://mail.example"_s,
         u"ann@example.org"_s,
         {u"The webhook at 127.0.0.2.evil.example must be an https address: http goes only to this machine."_s,
          mailServerRule}},
        {u"ftp://hooks.example/"_s + token,
         u"smtp://mail.example/path"_s,
         u"ann@example.org"_s,
         {u"The webhook is not an http(s) address."_s, mailServerRule}},
        {{},
         u"smtp://mail.example"_s,
         u"ann at example.org"_s,
         {u"\"ann at example.org\" is not an e-mail address."_s}},
        {{},
         u"smtp://mail.example"_s,
         u"ann@example.org\r\nBcc: x@y"_s,
         {u"\"ann@example.org\r\nBcc: x@y\" is not an e-mail address."_s}},
    };
    for (const Case &c : cases) {
        // Starting from everyKey() keeps the remaining fields valid, so only the row's three
        // values can add problems.
        AlertSettings settings = everyKey();
        settings.webhook = c.webhook;
        settings.smtpServer = c.smtpServer;
        settings.mailTo = {c.mailTo};
        EXPECT_EQ(settings.problems(), c.problems) << c.webhook.toStdString();
        EXPECT_FALSE(settings.problems().join(u' ').contains(token));
    }
}

TEST(AlertSettingsTest, StartTlsIsRequiredExceptToThisMachine)
{
    struct Case
    {
        QString address;
        bool implicitTls;
        bool startTlsRequired;
    };
    const QList<Case> cases = {
        {u"smtp://mail.example:587"_s, false, true},  {u"SMTP://mail.example"_s, false, true},
        {u"smtp://127.0.0.1:25"_s, false, false},     {u"smtp://localhost:2525"_s, false, false},
        {u"smtps://mail.example:465"_s, true, false},
    };
    for (const Case &c : cases) {
        const std::optional<SmtpServer> server = SmtpServer::parse(c.address);
        // The assertion ends the test before an empty optional would be dereferenced.
        ASSERT_TRUE(server) << c.address.toStdString();
        EXPECT_EQ(server->implicitTls, c.implicitTls) << c.address.toStdString();
        EXPECT_EQ(server->startTlsRequired, c.startTlsRequired) << c.address.toStdString();
    }
}

} // namespace
