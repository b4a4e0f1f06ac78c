#include "WatchDialog.h"

#include "AlertRules.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "Watch.h"
#include "WindowTexts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The rules' grammar for the kind, beside the rules.
QLabel *grammarLabel(TableKind kind)
{
    QStringList lines;
    for (const AlertRuleType &type : AlertRuleType::all())
        lines.append(u"<b>%1</b> (%2): %3"_s.arg(
            type.grammar, type.example,
            QCoreApplication::translate("AlertRules", type.firesWhen.toUtf8().constData()).toHtmlEscaped()));
    lines.append(u"<b>COUNT</b>: "_s + AlertRules::countWords(kind).join(u", "_s));
    auto *label = new QLabel(lines.join(u"<br>"_s));
    label->setObjectName(u"WatchRulesGrammarLabel"_s);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setMinimumWidth(300);
    return label;
}

QSpinBox *spinBox(const QString &objectName, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox;
    box->setObjectName(objectName);
    // The range is set before the value because a new spin box ends at 99 and would cut larger
    // values. A value outside the range is pulled to its edge: a maximum of 10 results opens as
    // 16.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace

WatchDialog::WatchDialog(const Watch &watch, const QString &caption, QWidget *parent)
    : QDialog(parent), m_original(watch), m_name(new QLineEdit(watch.name)), m_nameRule(new QLabel),
      m_every(spinBox(u"WatchEverySpin"_s, 0, 3650, watch.everyDays)),
      m_maxResults(spinBox(u"WatchMaxResultsSpin"_s, 16, std::numeric_limits<int>::max(), watch.maxResults)),
      m_parallel(spinBox(u"WatchParallelSpin"_s, RunOptions::MinParallelRequests,
                         RunOptions::MaxParallelRequests, watch.parallel)),
      m_rules(new QPlainTextEdit(watch.alertRules.join(u'\n'))), m_rulesProblem(new QLabel),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setObjectName(u"WatchDialog"_s);
    setWindowTitle(caption);
    m_name->setObjectName(u"WatchNameEdit"_s);
    m_name->setMinimumWidth(320);
    m_every->setSpecialValueText(tr("only when asked"));
    //: After the number of days; keep the space in front.
    m_every->setSuffix(tr(" days"));
    m_maxResults->setSingleStep(16);
    m_nameRule->setObjectName(u"WatchNameRule"_s);
    m_nameRule->setWordWrap(true);
    auto *form = new QFormLayout(this);
    // Never smaller than the wrapped grammar beside the rules.
    form->setSizeConstraint(QLayout::SetMinimumSize);
    form->addRow(tr("&Name:"), m_name);
    form->addRow(QString(), m_nameRule);
    form->addRow(tr("Kind:"), new QLabel(WindowTexts::ofKinds(KindDescription::of(watch.kind).tableName)));
    // A search's phrases are edited below.
    auto *query = new QLabel(watch.query.text());
    query->setWordWrap(true);
    form->addRow(tr("Query:"), query);
    if (KindDescription::of(watch.kind).query.phrase) {
        m_phrases = new QPlainTextEdit(watch.phrases.join(u'\n'));
        m_phrases->setObjectName(u"WatchPhrasesEdit"_s);
        m_phrases->setPlaceholderText(tr("One search phrase a line"));
        m_phrases->setTabChangesFocus(true);
        form->addRow(tr("&Phrases:"), m_phrases);
        connect(m_phrases, &QPlainTextEdit::textChanged, this, &WatchDialog::updateOkButton);
    }
    form->addRow(tr("&Every:"), m_every);
    form->addRow(tr("&Max Results:"), m_maxResults);
    form->addRow(tr("P&arallel:"), m_parallel);
    m_rules->setObjectName(u"WatchRulesEdit"_s);
    m_rules->setPlaceholderText(tr("One rule a line, e.g. repins+20%"));
    m_rules->setTabChangesFocus(true);
    auto *rules = new QHBoxLayout;
    rules->addWidget(m_rules, 1);
    rules->addWidget(grammarLabel(watch.kind), 1);
    auto *rulesCaption = new QLabel(tr("Alert &rules:"));
    rulesCaption->setBuddy(m_rules);
    form->addRow(rulesCaption, rules);
    m_rulesProblem->setObjectName(u"WatchRulesProblemLabel"_s);
    m_rulesProblem->setWordWrap(true);
    m_rulesProblem->setStyleSheet(u"color: #b00020;"_s);
    // Room for a problem from the start: the dialog does not jump as one comes and goes.
    m_rulesProblem->setMinimumHeight(2 * m_rulesProblem->fontMetrics().lineSpacing());
    form->addRow(m_rulesProblem);
    form->addRow(m_buttons);
    connect(m_rules, &QPlainTextEdit::textChanged, this, &WatchDialog::updateOkButton);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_name, &QLineEdit::textChanged, this, &WatchDialog::updateOkButton);
    updateOkButton();
}

QStringList WatchDialog::phrases() const
{
    if (!m_phrases)
        return m_original.phrases;
    QStringList lines = m_phrases->toPlainText().split(u'\n');
    // Blank lines are dropped, but the phrases kept are not trimmed: "a", "  " and " b" give "a"
    // and " b".
    lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    return lines;
}

QStringList WatchDialog::ruleLines() const
{
    QStringList lines = m_rules->toPlainText().split(u'\n');
    lines.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    return lines;
}

void WatchDialog::updateOkButton()
{
    const std::optional<Problem> badName = Watch::nameProblem(m_name->text());
    m_nameRule->setText(badName ? translatedProblemText(*badName) : QString());
    m_nameRule->setVisible(badName.has_value());
    const Result<QList<AlertRule>> rules = AlertRules::readAll(ruleLines(), m_original.kind);
    m_rulesProblem->setText(rules ? QString() : translatedProblemText(rules.error()));
    // A watch needs a name by the rule, a search something to search for, and rules that read.
    const bool complete = !badName && (!m_phrases || !phrases().isEmpty()) && rules;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(complete);
}

Watch WatchDialog::watch() const
{
    Watch edited = m_original;
    edited.name = m_name->text().trimmed();
    edited.everyDays = m_every->value();
    edited.maxResults = m_maxResults->value();
    edited.parallel = m_parallel->value();
    edited.phrases = phrases();
    edited.alertRules.clear();
    for (const AlertRule &rule :
         AlertRules::readAll(ruleLines(), m_original.kind).value_or(QList<AlertRule>{}))
        edited.alertRules.append(rule.text);
    return edited;
}

bool WatchDialogEditor::edit(Watch &watch, const QString &caption)
{
    WatchDialog dialog(watch, caption, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's watch is written only after OK; cancelling leaves it untouched.
    watch = dialog.watch();
    return true;
}
