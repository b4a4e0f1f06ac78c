// The watch dialog: what it gives back, and that it will not take a watch without a name, a
// search without a phrase, or rules that do not read.
#include "WatchDialog.h"
#include "TestWindow.h"
#include "Watch.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The OK button follows the fields as they change: it is off without a phrase, on with one, and
// off again once the name is only blanks. The edited watch is then read from the dialog without
// pressing OK.
TEST(WatchDialogTest, GivesBackTheEditedWatchAndRefusesOneWithoutNameOrPhrase)
{
    HarvestQuery search;
    search.kind = TableKind::KeywordSearch;
    const Watch original = Watch::of(u"cakes"_s, search, u"http://s.example"_s, RunOptions{3, 250, {}});
    WatchDialog dialog(original, u"Add watch"_s);
    // The empty name matches an object of any name, so this finds the dialog's button box by its
    // type alone.
    QPushButton &ok = *child<QDialogButtonBox>(dialog, {}).button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok.isEnabled()) << "a search needs a phrase";
    // Of the four lines the two blank ones are dropped. The last keeps its blanks, so the phrase
    // is "  garden ", while the name below is trimmed.
    child<QPlainTextEdit>(dialog, u"WatchPhrasesEdit"_s).setPlainText(u"chocolate cake\n\n  \n  garden "_s);
    EXPECT_TRUE(ok.isEnabled());
    child<QLineEdit>(dialog, u"WatchNameEdit"_s).setText(u"   "_s);
    EXPECT_FALSE(ok.isEnabled()) << "a watch needs a name";
    child<QLineEdit>(dialog, u"WatchNameEdit"_s).setText(u" cakes weekly "_s);
    child<QSpinBox>(dialog, u"WatchEverySpin"_s).setValue(0);
    child<QSpinBox>(dialog, u"WatchMaxResultsSpin"_s).setValue(48);
    child<QSpinBox>(dialog, u"WatchParallelSpin"_s).setValue(2);

    // Starting from the original means that whatever the test did not edit must come back
    // unchanged.
    Watch expected = original;
    expected.name = u"cakes weekly"_s;
    expected.phrases = {u"chocolate cake"_s, u"  garden "_s};
    expected.everyDays = 0;
    expected.maxResults = 48;
    expected.parallel = 2;
    EXPECT_EQ(dialog.watch(), expected);
}

// The rule for names is shown only while it is broken, and OK is off for as long.
TEST(WatchDialogTest, ANameAgainstTheRuleIsRefusedWithTheRuleShown)
{
    const Watch original = Watch::of(u"art"_s, HarvestQuery{}, u"http://s.example"_s, RunOptions{});
    WatchDialog dialog(original, u"Edit watch"_s);
    // isVisible() is true only for a widget whose parents are shown, so without this the rule
    // label would never count as visible.
    dialog.show();
    QPushButton &ok = *child<QDialogButtonBox>(dialog, {}).button(QDialogButtonBox::Ok);
    QLineEdit &name = child<QLineEdit>(dialog, u"WatchNameEdit"_s);
    const QLabel &rule = child<QLabel>(dialog, u"WatchNameRule"_s);
    EXPECT_TRUE(ok.isEnabled());
    EXPECT_FALSE(rule.isVisible());
    // A tab, a line break and a name one character over the limit: with the 100 that the rule
    // states, that is 101.
    for (const QString &refused : {u"a\tb"_s, u"two\nlines"_s, QString(Watch::LongestName + 1, u'x')}) {
        name.setText(refused);
        EXPECT_FALSE(ok.isEnabled());
        EXPECT_TRUE(rule.isVisible());
        EXPECT_TRUE(rule.text().contains(u"1 to 100 characters"_s)) << rule.text().toStdString();
    }
    // The length counts after trimming: 104 characters are typed, the four outer blanks go, and
    // the remaining 100 are just allowed.
    name.setText(u"  "_s + QString(Watch::LongestName, u'x') + u"  "_s);
    EXPECT_TRUE(ok.isEnabled());
    EXPECT_FALSE(rule.isVisible());
    EXPECT_EQ(dialog.watch().name, QString(Watch::LongestName, u'x'));
}

// The rules are edited as text, one to a line, and checked against the counts that the watch's
// kind of table has. For boards these are followers and pins.
TEST(WatchDialogTest, EditsTheAlertRulesBesideTheirGrammarAndRefusesOnesTheKindDoesNotTake)
{
    HarvestQuery boards;
    boards.kind = TableKind::PopularBoards;
    Watch original = Watch::of(u"boards"_s, boards, u"http://s.example"_s, RunOptions{});
    original.alertRules = {u"top:10"_s};
    WatchDialog dialog(original, u"Edit watch"_s);
    auto &rules = child<QPlainTextEdit>(dialog, u"WatchRulesEdit"_s);
    EXPECT_EQ(rules.toPlainText(), u"top:10"_s);
    const QString grammar = child<QLabel>(dialog, u"WatchRulesGrammarLabel"_s).text();
    for (const QString &shown : {u"COUNT+N%"_s, u"COUNT+N"_s, u"top:N"_s, u"spike:K"_s, u"followers, pins"_s})
        EXPECT_TRUE(grammar.contains(shown)) << shown.toStdString();
    QPushButton &ok = *child<QDialogButtonBox>(dialog, {}).button(QDialogButtonBox::Ok);
    const QLabel &problem = child<QLabel>(dialog, u"WatchRulesProblemLabel"_s);
    EXPECT_TRUE(ok.isEnabled());

    // The first rule is good and the empty line is skipped, so the message must quote the second
    // rule alone.
    rules.setPlainText(u"followers+500\n\nrepins+20%"_s);
    EXPECT_FALSE(ok.isEnabled());
    EXPECT_EQ(problem.text(),
              u"\"repins+20%\" is no alert rule: a Popular Boards watch has no count \"repins\"; its "
              "counts are followers, pins."_s);
    // The four lines give two rules: blanks are trimmed, the empty line goes, and the repeated
    // followers+500 is kept once, at its first place.
    rules.setPlainText(u" followers+500 \n\n pins+10% \nfollowers+500"_s);
    EXPECT_TRUE(ok.isEnabled());
    EXPECT_TRUE(problem.text().isEmpty());
    Watch expected = original;
    expected.alertRules = {u"followers+500"_s, u"pins+10%"_s};
    EXPECT_EQ(dialog.watch(), expected) << "each rule once, as written";
}

} // namespace
