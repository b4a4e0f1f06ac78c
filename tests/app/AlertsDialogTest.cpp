// The Alerts… dialog: it edits [ALERTS] and keeps a file with a webhook to its owner, refuses
// settings with a problem, and "Send a test" lists each channel's outcome, sent through real servers.
#include "AlertsDialog.h"
#include "LocalHttpServer.h"
#include "TestWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString token = u"T0KEN-b7e1c9"_s;

DeliveryEnvironment testEnvironment()
{
    DeliveryEnvironment environment;
    environment.proxy = ProxySetting::direct();
    environment.busAddress = u"unix:path=/nonexistent/vantorel-test-bus"_s;
    return environment;
}

QString settingsFile(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(u"vantorel.ini"_s);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

TEST(AlertsDialogTest, EditsTheAlertsSectionAndRefusesASettingWithAProblem)
{
    const QTemporaryDir dir;
    const QString file =
        settingsFile(dir, "[SETTINGS]\nProxy=none\n[ALERTS]\nMailTo=ann@example.org, bob@example.org\n"
                          "SmtpServer=smtp://mail.example:587\n");
    AlertsDialog dialog(file, testEnvironment());
    EXPECT_EQ(child<QLineEdit>(dialog, u"AlertsMailToEdit"_s).text(), u"ann@example.org, bob@example.org"_s);
    EXPECT_FALSE(child<QCheckBox>(dialog, u"AlertsDesktopCheck"_s).isChecked()) << "no session bus here";
    QPushButton &ok = *child<QDialogButtonBox>(dialog, {}).button(QDialogButtonBox::Ok);
    const QLabel &problems = child<QLabel>(dialog, u"AlertsProblemsLabel"_s);
    EXPECT_FALSE(ok.isEnabled());
    EXPECT_EQ(problems.text(), u"An e-mail needs MailFrom in [ALERTS]."_s);

    child<QLineEdit>(dialog, u"AlertsMailFromEdit"_s).setText(u"vantorel@example.org"_s);
    child<QLineEdit>(dialog, u"AlertsWebhookEdit"_s).setText(u"http://hooks.example/services/"_s + token);
    EXPECT_FALSE(ok.isEnabled());
    EXPECT_EQ(problems.text(),
              u"The webhook at hooks.example must be an https address: http goes only to this machine."_s);
    child<QLineEdit>(dialog, u"AlertsWebhookEdit"_s).setText(u"https://hooks.example/services/"_s + token);
    child<QLineEdit>(dialog, u"AlertsSmtpUserEdit"_s).setText(u"ann"_s);
    QCheckBox &attach = child<QCheckBox>(dialog, u"AlertsAttachReportCheck"_s);
    EXPECT_FALSE(attach.isChecked());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&attach)->text(QAccessible::Name),
              u"Attach the run's report to the e-mail (PDF)"_s)
        << "a screen reader names it by its caption";
    attach.setChecked(true);
    ASSERT_TRUE(ok.isEnabled());
    ok.click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    AlertSettings expected;
    expected.desktop = false;
    expected.webhook = u"https://hooks.example/services/"_s + token;
    expected.mailTo = {u"ann@example.org"_s, u"bob@example.org"_s};
    expected.mailFrom = u"vantorel@example.org"_s;
    expected.smtpServer = u"smtp://mail.example:587"_s;
    expected.smtpUser = u"ann"_s;
    expected.attachReport = true;
    EXPECT_EQ(AlertSettings::readFile(file), expected);
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(u"SETTINGS/Proxy"_s).toString(), u"none"_s);
    struct stat status
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777U, 0600U);
}

TEST(AlertsDialogTest, SendATestListsEachChannelsOutcomeAndKeepsNothing)
{
    LocalHttpServer webhook;
    std::string received;
    webhook.routes().Post(
        "/hooks/" + token.toStdString(),
        [&received](const httplib::Request &request, httplib::Response &) { received = request.body; });
    const QTemporaryDir dir;
    const QString file = settingsFile(dir, "[SETTINGS]\nProxy=none\n");
    AlertsDialog dialog(file, testEnvironment());
    child<QCheckBox>(dialog, u"AlertsDesktopCheck"_s).setChecked(true);
    child<QLineEdit>(dialog, u"AlertsWebhookEdit"_s).setText(webhook.url(u"/hooks/"_s + token));
    child<QLineEdit>(dialog, u"AlertsMailToEdit"_s).setText(u"ann@example.org"_s);
    child<QLineEdit>(dialog, u"AlertsMailFromEdit"_s).setText(u"vantorel@example.org"_s);
    child<QLineEdit>(dialog, u"AlertsSmtpServerEdit"_s).setText(u"smtp://127.0.0.1:%1"_s.arg(closedPort()));
    QPushButton &sendTest = child<QPushButton>(dialog, u"AlertsSendTestButton"_s);
    const QLabel &outcomes = child<QLabel>(dialog, u"AlertsTestOutcomesLabel"_s);

    sendTest.click();
    EXPECT_FALSE(sendTest.isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&sendTest] { return sendTest.isEnabled(); }, 15000));

    EXPECT_EQ(
        outcomes.text(),
        u"Desktop notification: skipped. There is no session bus for a desktop notification.\n"
        u"Webhook: sent.\n"
        u"E-mail: failed. The mail server 127.0.0.1 could not be reached: Couldn't connect to server."_s);
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(received)).object();
    EXPECT_EQ(body.value(u"text"_s).toString(), u"1 alert for a test of Vantorel's alerts"_s);
    EXPECT_FALSE(outcomes.text().contains(token));
    EXPECT_EQ(AlertSettings::readFile(file), AlertSettings{}) << "a test keeps no setting";

    child<QLineEdit>(dialog, u"AlertsWebhookEdit"_s).clear();
    child<QLineEdit>(dialog, u"AlertsMailToEdit"_s).clear();
    child<QLineEdit>(dialog, u"AlertsMailFromEdit"_s).clear();
    child<QLineEdit>(dialog, u"AlertsSmtpServerEdit"_s).clear();
    child<QCheckBox>(dialog, u"AlertsDesktopCheck"_s).setChecked(false);
    sendTest.click();
    ASSERT_TRUE(QTest::qWaitFor([&sendTest] { return sendTest.isEnabled(); }, 15000));
    EXPECT_EQ(outcomes.text(), u"No channel is configured."_s);
}

} // namespace
