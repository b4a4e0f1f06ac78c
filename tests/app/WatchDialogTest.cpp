// The watch dialog: what it gives back, and that it will not take a watch without a name or a
// search without a phrase.
#include "WatchDialog.h"
#include "TestWindow.h"
#include "Watch.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Edits the dialog's fields by object name and compares the whole returned watch. The OK button is
// checked after each edit that should switch it, one missing field at a time.
TEST(WatchDialogTest, GivesBackTheEditedWatchAndRefusesOneWithoutNameOrPhrase)
{
    HarvestQuery search;
    search.kind = TableKind::KeywordSearch;
    const Watch original = Watch::of(u"cakes"_s, search, u"http://s.example"_s, RunOptions{3, 250, {}});
    WatchDialog dialog(original, u"Add watch"_s);
    QPushButton &ok = *child<QDialogButtonBox>(dialog, {}).button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok.isEnabled()) << "a search needs a phrase";
    // Lines that are empty or blank are dropped, but a kept phrase keeps its own spaces: "  garden
    // " comes back unchanged.
    child<QPlainTextEdit>(dialog, u"WatchPhrasesEdit"_s).setPlainText(u"chocolate cake\n\n  \n  garden "_s);
    EXPECT_TRUE(ok.isEnabled());
    // The phrases are valid by now, so only the blank name can disable OK.
    child<QLineEdit>(dialog, u"WatchNameEdit"_s).setText(u"   "_s);
    EXPECT_FALSE(ok.isEnabled()) << "a watch needs a name";
    child<QLineEdit>(dialog, u"WatchNameEdit"_s).setText(u" cakes weekly "_s);
    child<QSpinBox>(dialog, u"WatchEverySpin"_s).setValue(0);
    child<QSpinBox>(dialog, u"WatchMaxResultsSpin"_s).setValue(48);
    child<QSpinBox>(dialog, u"WatchParallelSpin"_s).setValue(2);

    // Starting from the original also proves that fields not edited here come back unchanged.
    Watch expected = original;
    expected.name = u"cakes weekly"_s;
    expected.phrases = {u"chocolate cake"_s, u"  garden "_s};
    expected.everyDays = 0;
    expected.maxResults = 48;
    expected.parallel = 2;
    EXPECT_EQ(dialog.watch(), expected);
}

} // namespace
