#pragma once

#include "KindDescription.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

// One harvesting tab: the query strip with its Go button, the table's grid and
// the row of Preview, Reset, Clear, Save and Load. A command button stays
// disabled until a command is connected to it.
class HarvestTab : public QWidget
{
    Q_OBJECT

public:
    HarvestTab(const KindDescription &kind, QWidget *grid, QWidget *parent = nullptr);

    const KindDescription &kind() const { return m_kind; }

    // Query controls; nullptr where the tab has none.
    QLineEdit *keywordEdit() const { return m_keywordEdit; }
    QComboBox *categoryList() const { return m_categoryList; }
    QComboBox *sortByList() const { return m_sortByList; }
    QComboBox *periodList() const { return m_periodList; }
    QComboBox *totalList() const { return m_totalList; }

    QPushButton *goButton() const { return m_goButton; }
    QPushButton *previewButton() const { return m_previewButton; }
    QPushButton *resetButton() const { return m_resetButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *loadButton() const { return m_loadButton; }
    // Go, Preview, Reset, Clear, Save and Load.
    QList<QPushButton *> commandButtons() const;

    // Makes the button run command when clicked, and enables it unless the tab is locked.
    void connectCommand(QPushButton *button, std::function<void()> command);
    // While locked every command button is disabled; unlocking enables those with a command.
    void setLocked(bool locked);

protected:
    // Enter in a query control starts the harvest, as Go does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildQueryStrip();
    QWidget *buildButtonStrip();
    QComboBox *addList(QWidget *strip, const QString &objectName, const QString &label,
                       const QStringList &items, int width);
    QPushButton *commandButton(const QString &objectName, const QString &caption, const QString &iconPath);
    void updateButtonStates();

    const KindDescription &m_kind;
    QLineEdit *m_keywordEdit = nullptr;
    QComboBox *m_categoryList = nullptr;
    QComboBox *m_sortByList = nullptr;
    QComboBox *m_periodList = nullptr;
    QComboBox *m_totalList = nullptr;
    QPushButton *m_goButton = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_loadButton = nullptr;
    QList<QPushButton *> m_connectedButtons;
    bool m_locked = false;
};
