/*
 * Edits the alert delivery settings and lets the user try them before they are saved. The
 * constructor reads the file into the widgets; from then on the widgets hold the state, and
 * settings() rebuilds the values from them for the problem check, the test and the save. Each
 * change of a text field runs showProblems, which decides whether OK is enabled. sendTest works on
 * a worker with copies, and showTestOutcomes lists the results and unlocks the buttons.
 */
#include "AlertsDialog.h"

#include "ChannelDelivery.h"
#include "DesktopChannel.h"
#include "ProblemText.h"
#include "WindowTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Made without a parent: the dialog becomes the owner when the form's layout is added to its own.
QLineEdit *lineEdit(const QString &objectName, const QString &text, const QString &placeholder)
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(objectName);
    edit->setPlaceholderText(placeholder);
    edit->setMinimumWidth(360);
    return edit;
}

QLabel *wrappedLabel(const QString &objectName, const QString &text = {})
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    // Problems and failure reasons can hold any characters; as plain text a "<" is shown as it is
    // and not read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Makes one line for a channel, e.g. "Webhook: sent.". A free function has no tr(), so the texts
// name the dialog's translation context themselves.
QString outcomeText(const ChannelOutcome &outcome)
{
    const QString caption =
        WindowTexts::ofAlertChannels(AlertChannelDescription::of(outcome.channel).caption);
    //: %1 is the channel, e.g. "Webhook"; %2 the reason, which may be English.
    switch (outcome.end) {
    case ChannelOutcome::End::Delivered:
        return QCoreApplication::translate("AlertsDialog", "%1: sent.").arg(caption);
    case ChannelOutcome::End::Skipped:
        // The two-argument arg() fills both places in one pass, so a "%2" inside the caption would
        // not be taken for the place of the reason.
        return QCoreApplication::translate("AlertsDialog", "%1: skipped. %2").arg(caption, outcome.reason);
    case ChannelOutcome::End::Failed:
        return QCoreApplication::translate("AlertsDialog", "%1: failed. %2").arg(caption, outcome.reason);
    }
    // The switch has no default, which lets a compiler warn about an end without a case; such an
    // end shows the caption alone.
    return caption;
}

} // namespace

AlertsDialog::AlertsDialog(QString settingsFile, DeliveryEnvironment environment, QWidget *parent)
    : QDialog(parent), m_settingsFile(std::move(settingsFile)), m_environment(std::move(environment))
{
    const AlertSettings shown = AlertSettings::readFile(m_settingsFile);
    setObjectName(u"AlertsDialog"_s);
    setWindowTitle(tr("Alerts"));
    m_desktop = new QCheckBox(tr("Show a &desktop notification"));
    m_desktop->setObjectName(u"AlertsDesktopCheck"_s);
    // Without a stored choice the box starts checked when a desktop bus is present. Once saved,
    // the choice is definite, as settings() always sets it.
    m_desktop->setChecked(shown.desktop.value_or(DesktopChannel::busPresent(m_environment.busAddress)));
    m_webhook = lineEdit(u"AlertsWebhookEdit"_s, shown.webhook, u"https://hooks.example/services/…"_s);
    // The address carries the webhook's token: it shows only while it is edited.
    m_webhook->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    // Joined with commas, which settings() splits again, so the list survives being shown and read
    // back.
    m_mailTo =
        lineEdit(u"AlertsMailToEdit"_s, shown.mailTo.join(u", "_s), u"ann@example.org, bob@example.org"_s);
    m_mailFrom = lineEdit(u"AlertsMailFromEdit"_s, shown.mailFrom, u"vantorel@example.org"_s);
    m_smtpServer = lineEdit(u"AlertsSmtpServerEdit"_s, shown.smtpServer, u"smtp://mail.example:587"_s);
    m_smtpUser = lineEdit(u"AlertsSmtpUserEdit"_s, shown.smtpUser, tr("the login at the server"));
    // Its caption is its accessible name too.
    m_attachReport = new QCheckBox(tr("Attach the run's &report to the e-mail (PDF)"));
    m_attachReport->setObjectName(u"AlertsAttachReportCheck"_s);
    m_attachReport->setChecked(shown.attachReport);
    m_problems = wrappedLabel(u"AlertsProblemsLabel"_s);
    m_problems->setStyleSheet(u"color: #b00020;"_s);
    m_sendTest = new QPushButton(tr("Send a &test"));
    m_sendTest->setObjectName(u"AlertsSendTestButton"_s);
    m_testOutcomes = wrappedLabel(u"AlertsTestOutcomesLabel"_s);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The action role emits neither accepted nor rejected, so a test does not close the dialog.
    // Being in the box, the button is disabled together with OK and Cancel.
    m_buttons->addButton(m_sendTest, QDialogButtonBox::ActionRole);

    auto *form = new QFormLayout;
    form->addRow(m_desktop);
    form->addRow(tr("&Webhook:"), m_webhook);
    form->addRow(tr("Mail &to:"), m_mailTo);
    form->addRow(tr("Mail &from:"), m_mailFrom);
    form->addRow(tr("SMTP &server:"), m_smtpServer);
    form->addRow(tr("SMTP &user:"), m_smtpUser);
    form->addRow(m_attachReport);
    // The wrapped texts below the form grow the dialog as they change, rather than overlap.
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(form);
    layout->addWidget(
        wrappedLabel(u"AlertsPasswordLabel"_s,
                     tr("The SMTP password comes from the system keyring (service \"Vantorel\", key "
                        "\"USER@SERVER\") or from ~/.netrc, never from the settings file. smtp:// to "
                        "another machine goes only over STARTTLS.")));
    layout->addWidget(m_problems);
    layout->addWidget(m_testOutcomes);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &AlertsDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_sendTest, &QPushButton::clicked, this, &AlertsDialog::sendTest);
    for (QLineEdit *edit : {m_webhook, m_mailTo, m_mailFrom, m_smtpServer, m_smtpUser})
        connect(edit, &QLineEdit::textChanged, this, &AlertsDialog::showProblems);
    // Checks the settings as read, so that a problem already in the file shows at once and OK
    // starts in the right state.
    showProblems();
}

AlertSettings AlertsDialog::settings() const
{
    AlertSettings settings;
    settings.desktop = m_desktop->isChecked();
    settings.webhook = m_webhook->text().trimmed();
    for (const QString &address : m_mailTo->text().split(u',')) {
        if (!address.trimmed().isEmpty())
            settings.mailTo.append(address.trimmed());
    }
    settings.mailFrom = m_mailFrom->text().trimmed();
    settings.smtpServer = m_smtpServer->text().trimmed();
    settings.smtpUser = m_smtpUser->text().trimmed();
    settings.attachReport = m_attachReport->isChecked();
    return settings;
}

void AlertsDialog::showProblems()
{
    const QStringList problems = settings().problems(Wording::Translated);
    m_problems->setText(problems.join(u'\n'));
    // Hidden when there is nothing to tell, so that the empty label takes no room in the layout.
    m_problems->setVisible(!problems.isEmpty());
    // Only OK depends on the problems; Send a test stays available. During a test the whole box is
    // disabled, and the state set here shows once the box is enabled again.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(problems.isEmpty());
    fitTexts();
}

// A wrapped text's height follows its width, which the dialog's minimum size does not see.
void AlertsDialog::fitTexts()
{
    if (!isVisible())
        return; // showing sizes it from the texts as they are
    // Applies pending changes of text and visibility first, so that the height asked for next
    // belongs to the current contents.
    layout()->activate();
    // The dialog only grows: at a height of 420, texts that need 460 make it 460, while texts that
    // need 380 leave it at 420.
    resize(width(), std::max(height(), layout()->heightForWidth(width())));
}

// Writes before closing. If the write fails, the dialog stays open with the input kept, and the
// reason takes the place of the problems until the next text change runs showProblems.
void AlertsDialog::accept()
{
    if (const Result<> written = writeAlertSettings(m_settingsFile, settings()); !written) {
        m_problems->setText(translatedProblemText(written.error()));
        m_problems->setVisible(true);
        fitTexts();
        return;
    }
    QDialog::accept();
}

// Escape and the window's close button end up here too, so disabling Cancel would not be enough to
// keep the dialog open during a test.
void AlertsDialog::reject()
{
    // Closing during a test would wait for the test's end on the window's thread.
    if (!m_worker.isRunning())
        QDialog::reject();
}

void AlertsDialog::sendTest()
{
    // A test cannot be called back: OK and Cancel wait for its outcome, as Send a test does.
    m_buttons->setEnabled(false);
    m_testOutcomes->setText(tr("Sending a test …"));
    fitTexts();
    // The settings are taken from the widgets before the worker starts, because widgets may be
    // used on the window's thread only. Edits made during the test therefore do not change what it
    // sends.
    m_worker.run(
        [settings = settings(), environment = m_environment](WorkerThread &) {
            ChannelDelivery delivery(settings, environment);
            return delivery.deliver(testRunAlerts(QDateTime::currentDateTimeUtc()), delivery.channels());
        },
        [this](const RunDelivery &delivery) { showTestOutcomes(delivery); });
}

void AlertsDialog::showTestOutcomes(const RunDelivery &delivery)
{
    QStringList lines;
    for (const ChannelOutcome &outcome : delivery.outcomes)
        lines.append(outcomeText(outcome));
    // An empty list of outcomes means that no channel took part, which is told in words instead of
    // leaving the label blank.
    m_testOutcomes->setText(lines.isEmpty() ? tr("No channel is configured.") : lines.join(u'\n'));
    // Counterpart of the disabling in sendTest; without it the dialog could not be confirmed or
    // cancelled after a test.
    m_buttons->setEnabled(true);
    fitTexts();
}
