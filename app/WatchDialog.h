#pragma once

#include "WatchEditor.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// The dialog of a watch: its name, its interval in days, its Max Results and Parallel, a search's
// phrases, one a line, and its alert rules, one a line, with their grammar beside them. OK waits for
// a name, a phrase for a search, and rules that read.
class WatchDialog : public QDialog
{
    Q_OBJECT

public:
    WatchDialog(const Watch &watch, const QString &caption, QWidget *parent = nullptr);

    // The watch with the dialog's values.
    Watch watch() const;

private:
    void updateOkButton();
    QStringList phrases() const;
    QStringList ruleLines() const;

    const Watch &m_original;
    QLineEdit *m_name;
    QLabel *m_nameRule; // shown while the name breaks the rule
    QSpinBox *m_every;
    QSpinBox *m_maxResults;
    QSpinBox *m_parallel;
    QPlainTextEdit *m_phrases = nullptr;
    QPlainTextEdit *m_rules;
    QLabel *m_rulesProblem;
    QDialogButtonBox *m_buttons;
};

// Edits watches in a WatchDialog over the window.
class WatchDialogEditor : public WatchEditor
{
public:
    explicit WatchDialogEditor(QWidget *window) : m_window(window) {}
    bool edit(Watch &watch, const QString &caption) override;

private:
    QWidget *m_window;
};
