#pragma once

#include "AlertDelivery.h"
#include "AlertSettings.h"
#include "DeliveryEnvironment.h"
#include "Worker.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The window's "Alerts…" dialog: edits the section [ALERTS] of the settings file, where the user's
// alert messages go, and "Send a test" sends a message of one alert through the channels as the
// dialog shows them and lists each channel's outcome. OK keeps the settings (a file that holds a
// webhook is then its owner's alone); it is refused while a setting has a problem.
class AlertsDialog : public QDialog
{
    Q_OBJECT

public:
    // settingsFile: the program's settings file; environment: where the test goes out
    // (DeliveryEnvironment::ofUser with the window's proxy).
    AlertsDialog(QString settingsFile, DeliveryEnvironment environment, QWidget *parent = nullptr);

    // The settings as the dialog shows them.
    AlertSettings settings() const;

    void accept() override;
    void reject() override;

private:
    void showProblems();
    void fitTexts();
    void sendTest();
    void showTestOutcomes(const RunDelivery &delivery);

    const QString m_settingsFile;
    const DeliveryEnvironment m_environment;
    QCheckBox *m_desktop;
    QLineEdit *m_webhook;
    QLineEdit *m_mailTo;
    QLineEdit *m_mailFrom;
    QLineEdit *m_smtpServer;
    QLineEdit *m_smtpUser;
    QCheckBox *m_attachReport;
    QLabel *m_problems;
    QPushButton *m_sendTest;
    QLabel *m_testOutcomes;
    QDialogButtonBox *m_buttons;
    Worker m_worker;
};
