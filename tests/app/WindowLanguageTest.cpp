// The window's language: which one the options, the INI file and the environment choose, that
// each translation loads and reaches the window's texts, and that anything else is English.
#include "WindowLanguage.h"
#include "RunComparison.h"
#include "ScriptedUserInteraction.h"
#include "TestWindow.h"
#include "WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMultiHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The folder with the translations that the build made, handed to WindowLanguage as the place to
// look in.
const QString builtTranslations = QStringLiteral(VANTOREL_TRANSLATIONS);

// The result starts empty and not from the system's environment, so the LANG of the machine that
// runs the tests has no influence.
QProcessEnvironment environment(const std::map<QString, QString> &variables)
{
    QProcessEnvironment result;
    for (const auto &[name, value] : variables)
        result.insert(name, value);
    return result;
}

// One situation and the language it must lead to. An empty option or setting stands for one that
// was not given.
struct LanguageCase
{
    // Also becomes the test's name, with each run of other characters than letters turned into one
    // underscore, so two cases must differ in their letters.
    const char *what;
    QString option;
    QString setting;
    std::map<QString, QString> variables;
    QString code;
};

class WindowLanguageChoiceTest : public ::testing::TestWithParam<LanguageCase>
{
};

// The choice has two steps: wishes() turns the option, the INI file and the environment into an
// ordered list, and the constructor takes from it what the translations in the folder can serve,
// or else English.
TEST_P(WindowLanguageChoiceTest, TakesTheFirstWishThatATranslationServes)
{
    const LanguageCase &given = GetParam();
    QTemporaryDir dir;
    QSettings ini(dir.filePath(u"vantorel.ini"_s), QSettings::IniFormat);
    // An empty setting is left out of the file instead of being written as an empty value.
    if (!given.setting.isEmpty())
        ini.setValue(u"SETTINGS/Language"_s, given.setting);

    const WindowLanguage language(WindowLanguage::wishes(given.option, ini, environment(given.variables)),
                                  builtTranslations);

    EXPECT_EQ(language.code(), given.code);
}

const QString german = u"de_DE.UTF-8"_s;

// The option goes before the setting and the setting before the system; an unknown option or
// setting means English and does not fall through to the next source. In "nl:es_MX:fr" Dutch has
// no translation, es_MX is served by es, and French is not reached. pt_PT is not served by pt_BR.
// LANGUAGE counts only beside a real locale, so under C or without a locale it is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowLanguageChoiceTest,
    ::testing::Values(
        LanguageCase{"nothing set", {}, {}, {}, u"en"_s},
        LanguageCase{"LANG", {}, {}, {{u"LANG"_s, german}}, u"de"_s},
        LanguageCase{"a territory of its own", {}, {}, {{u"LANG"_s, u"pt_BR.UTF-8"_s}}, u"pt_BR"_s},
        LanguageCase{"served by the language alone", {}, {}, {{u"LANG"_s, u"de_AT.UTF-8@euro"_s}}, u"de"_s},
        LanguageCase{"another territory is not served", {}, {}, {{u"LANG"_s, u"pt_PT.UTF-8"_s}}, u"en"_s},
        LanguageCase{"LC_MESSAGES over LANG",
                     {},
                     {},
                     {{u"LANG"_s, u"fr_FR.UTF-8"_s}, {u"LC_MESSAGES"_s, u"es_ES.UTF-8"_s}},
                     u"es"_s},
        LanguageCase{"LC_ALL over LC_MESSAGES",
                     {},
                     {},
                     {{u"LC_MESSAGES"_s, u"es_ES.UTF-8"_s}, {u"LC_ALL"_s, u"fr_FR.UTF-8"_s}},
                     u"fr"_s},
        LanguageCase{"LANGUAGE over LC_ALL, its first language served",
                     {},
                     {},
                     {{u"LC_ALL"_s, german}, {u"LANGUAGE"_s, u"nl:es_MX:fr"_s}},
                     u"es"_s},
        LanguageCase{"English in LANGUAGE is served",
                     {},
                     {},
                     {{u"LANG"_s, german}, {u"LANGUAGE"_s, u"en_GB:de"_s}},
                     u"en"_s},
        LanguageCase{
            "LANGUAGE under the C locale", {}, {}, {{u"LANG"_s, u"C"_s}, {u"LANGUAGE"_s, u"de"_s}}, u"en"_s},
        LanguageCase{"LANGUAGE without a locale", {}, {}, {{u"LANGUAGE"_s, u"de"_s}}, u"en"_s},
        LanguageCase{"the C locale", {}, {}, {{u"LC_ALL"_s, u"C.UTF-8"_s}, {u"LANG"_s, german}}, u"en"_s},
        LanguageCase{"the setting over the system", {}, u"fr"_s, {{u"LANG"_s, german}}, u"fr"_s},
        LanguageCase{"the option over the setting", u"pt-br"_s, u"fr"_s, {{u"LANG"_s, german}}, u"pt_BR"_s},
        LanguageCase{"an unknown option is English", u"xx"_s, u"fr"_s, {{u"LANG"_s, german}}, u"en"_s},
        LanguageCase{"an unknown setting is English", {}, u"klingon"_s, {{u"LANG"_s, german}}, u"en"_s},
        LanguageCase{"English asked for", u"en"_s, {}, {{u"LANG"_s, german}}, u"en"_s}),
    [](const ::testing::TestParamInfo<LanguageCase> &param) {
        // Test names must be unique and may not hold blanks or commas: "LANG" stays as it is, "the
        // C locale" becomes "the_C_locale".
        QString name = QString::fromLatin1(param.param.what);
        name.replace(QRegularExpression(u"[^A-Za-z]+"_s), u"_"_s);
        return name.toStdString();
    });

// What the window shows in words: captions, tab texts, menu entries, tooltips and placeholders,
// in the order of its widgets, so that two windows built alike give lists that pair up.
QStringList shownTexts(const QWidget &window)
{
    QStringList texts;
    // Empty texts are left out, so a text that is empty in one language but not in another changes
    // the length of the list. Callers compare the lengths before they pair the entries.
    const auto add = [&texts](const QString &text) {
        if (!text.isEmpty())
            texts.append(text);
    };
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        add(widget->toolTip());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(button->text());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            add(label->text());
        if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            add(box->title());
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            add(edit->placeholderText());
        // Tab captions belong to the tab widget and not to a child of their own, so they are asked
        // for by index, including those of pages not in front.
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                add(tabs->tabText(tab));
                add(tabs->tabToolTip(tab));
            }
        }
    }
    for (const QAction *action : window.findChildren<QAction *>()) {
        add(action->text());
        // An action without a tooltip of its own gives its text here, so such a caption stands in
        // the list twice.
        add(action->toolTip());
    }
    return texts;
}

// Every finished translation of a .ts file, by its English source.
QMultiHash<QString, QString> finishedTranslations(const QString &tsFile)
{
    QFile file(tsFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
    // One English source can occur in several contexts with different translations, so a key may
    // hold more than one value.
    QMultiHash<QString, QString> translations;
    QXmlStreamReader xml(&file);
    // Kept from one element to the next: in a .ts message the source stands before its
    // translation.
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source"_s) {
            source = xml.readElementText();
        } else if (xml.name() == u"translation"_s) {
            // A finished translation carries no type attribute; unfinished or vanished ones are
            // marked by it and skipped.
            const bool finished = xml.attributes().value(u"type"_s).isEmpty();
            // A translation with plural forms has child elements, which the reader's default mode
            // would report as an error.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !translation.isEmpty())
                translations.insert(source, translation);
        }
    }
    // Broken XML also ends the loop above, so without this check a half-read file would pass for a
    // short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return translations;
}

// A window takes its texts when it is built, so the tests read them from a new window for each
// language, built while the WindowLanguage object is alive.
class WindowLanguageTest : public ::testing::Test
{
protected:
    QStringList windowTexts()
    {
        // A fresh folder for each window keeps settings saved by an earlier one from changing the
        // next. It is declared before the window and therefore outlives it.
        QTemporaryDir dir;
        const std::unique_ptr<TMainForm> window = shownTestWindow(dir.path() + u'/', m_user);
        return shownTexts(*window);
    }

    // A standard button, whose caption Qt's own translation gives.
    static QString cancelCaption()
    {
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text();
    }

    ScriptedUserInteraction m_user;
};

// Adds the language code as parameter to the helpers of WindowLanguageTest, so both tests below
// run once for each translation.
class EachTranslationTest : public WindowLanguageTest, public ::testing::WithParamInterface<QString>
{
};

// Compares the English window with the translated one entry by entry, against the .ts file in the
// source tree, so the expected words are not repeated here.
TEST_P(EachTranslationTest, LoadsAndReachesTheWindowAndQtsOwnTexts)
{
    const QString code = GetParam();
    // The English texts have to be read before the language object exists, since from then on new
    // windows and buttons are translated.
    const QStringList english = windowTexts();
    const QString englishCancel = cancelCaption();
    const QMultiHash<QString, QString> translations =
        finishedTranslations(QStringLiteral(VANTOREL_SOURCE_DIR "/translations/vantorel_") + code + u".ts"_s);

    const WindowLanguage language({code}, builtTranslations);
    ASSERT_EQ(language.code(), code);
    EXPECT_NE(cancelCaption(), englishCancel) << "Qt's own translation is not loaded";
    const QStringList translated = windowTexts();

    // The entries pair up by position alone, so lists of different length cannot be compared, and
    // the loop would read past the shorter one.
    ASSERT_EQ(translated.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        // Texts without a finished translation, such as those put together at run time, are passed
        // over here. Where a source has several translations, any one of them will do, as the list
        // does not know the context.
        if (translations.contains(english[i])) {
            EXPECT_TRUE(translations.values(english[i]).contains(translated[i]))
                << english[i].toStdString() << " shows as " << translated[i].toStdString();
        }
    }
}

// The room a caption needs: its text, its icon where that stands beside it, and the least frame
// that any of the window's buttons draws around them.
int captionWidth(const QAbstractButton &button)
{
    QString text = button.text();
    // The ampersand marks the shortcut letter and is not drawn as such, so it must not count
    // towards the width.
    text.remove(u'&');
    const auto *tool = qobject_cast<const QToolButton *>(&button);
    const bool iconUnder = tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
    // An icon under which the text stands takes no room beside it. For a text 50 wide with an icon
    // of 16 beside it the button needs 50 + 16 + 7 = 73; with the icon above the text, 57.
    const int iconWidth = button.icon().isNull() || iconUnder ? 0 : button.iconSize().width();
    constexpr int frame = 7;
    return button.fontMetrics().horizontalAdvance(text) + iconWidth + frame;
}

// Every button shown on the current tabs whose caption its width cuts.
QStringList cutCaptions(const QWidget &window)
{
    QStringList cut;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        // Buttons on tabs that are not in front are not visible and are passed over, so a caller
        // has to bring each page to the front in turn.
        if (button->isVisible() && !button->text().isEmpty() && button->width() < captionWidth(*button))
            cut.append(button->text());
    }
    return cut;
}

// Longer words in another language must still fit the window at its first size, so the size is
// asserted before anything is measured.
TEST_P(EachTranslationTest, EveryTabAndButtonCaptionFitsTheDesignedWindow)
{
    const WindowLanguage language({GetParam()}, builtTranslations);
    QTemporaryDir dir;
    const std::unique_ptr<TMainForm> window = shownTestWindow(dir.path() + u'/', m_user);
    ASSERT_EQ(window->size(), QSize(784, 562));
    auto &pages = child<QTabWidget>(*window, u"MainPageControl"_s);
    const QTabBar &tabs = *pages.tabBar();
    // The tabs stand in a row, so if the right edge of the last one is inside the bar, the ones
    // before it are too.
    EXPECT_LE(tabs.tabRect(tabs.count() - 1).right(), tabs.width()) << "a tab is off the window";
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        // Lets the page switch and its layout take effect before the widths are read.
        QCoreApplication::processEvents();
        // Compared with an empty list, not by its size, so that a failure prints the captions that
        // are cut.
        EXPECT_EQ(cutCaptions(*window), QStringList()) << pages.tabText(page).toStdString();
    }
}

// The codes can serve as test names unchanged, since they consist of letters and an underscore.
INSTANTIATE_TEST_SUITE_P(Languages, EachTranslationTest,
                         ::testing::Values(u"de"_s, u"fr"_s, u"es"_s, u"pt_BR"_s),
                         [](const ::testing::TestParamInfo<QString> &param) {
                             return param.param.toStdString();
                         });

// In the pseudo-language every text that goes through the translation shows as "⟦English⟧".
TEST_F(WindowLanguageTest, EveryTextTheWindowShowsGoesThroughTheTranslation)
{
    // Names, glyphs and addresses that read the same in every language.
    const QStringList sameInEveryLanguage = {u"Orvalen"_s, u"\u2715"_s, u"|"_s};
    const QStringList english = windowTexts();
    const WindowLanguage language({u"eo"_s}, QStringLiteral(VANTOREL_PSEUDO_TRANSLATION));
    // Without this a pseudo-translation that did not load would fall back to English and report
    // each text as untranslated.
    ASSERT_EQ(language.code(), u"eo"_s);
    const QStringList pseudo = windowTexts();

    ASSERT_EQ(pseudo.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        if (sameInEveryLanguage.contains(english[i]))
            continue;
        // The bracket may stand anywhere in the text, because a caption can be put together from
        // translated and fixed parts.
        EXPECT_TRUE(pseudo[i].contains(u'\u27e6') && pseudo[i] != english[i])
            << "untranslated: " << english[i].toStdString();
    }
}

// Three ways to end in English: a language without a translation, English wished for before
// German, and German wished for with no translation in the folder. In the second case the wish for
// English is served, so German is not reached.
TEST_F(WindowLanguageTest, AnythingElseIsTheEnglishWindow)
{
    const QStringList english = windowTexts();
    const QString englishCancel = cancelCaption();
    QTemporaryDir empty;
    const struct
    {
        QStringList wishes;
        QString folder;
    } cases[] = {{{u"xx"_s}, builtTranslations},
                 {{u"en_US"_s, u"de"_s}, builtTranslations},
                 {{u"de"_s}, empty.path()}};
    for (const auto &given : cases) {
        // The language object lasts for one round, so a translation installed by one case cannot
        // reach the next.
        const WindowLanguage language(given.wishes, given.folder);
        EXPECT_EQ(language.code(), u"en"_s) << given.wishes.join(u':').toStdString();
        EXPECT_EQ(windowTexts(), english);
        EXPECT_EQ(cancelCaption(), englishCancel);
    }
}

// A trend table's captions made of a count's are translated part by part on screen, and the table
// keeps them English for its exports.
TEST_F(WindowLanguageTest, TrendCaptionsMadeOfACountsAreTranslatedOnScreenOnly)
{
    // The captions in the design are what the exports use, so they are collected as they stand,
    // while ofColumn() gives the words for the screen.
    const TableDesign trend = RunComparison::design(TableKind::PopularPins, 0);
    QStringList english;
    for (const ColumnDef &column : trend.columns)
        english.append(column.caption);
    const WindowLanguage language({u"fr"_s}, builtTranslations);
    QStringList shown;
    for (const ColumnDef &column : trend.columns)
        shown.append(WindowTexts::ofColumn(column));
    // "Comments before" is made of the count's caption and a fixed word: French gives
    // "Commentaires" and "avant". "Status" is the plain case without parts.
    for (const auto &[caption, onScreen] :
         std::map<QString, QString>{{u"Status"_s, u"Statut"_s},
                                    {u"Comments before"_s, u"Commentaires avant"_s},
                                    {u"Repins per day"_s, u"Réépinglages par jour"_s},
                                    {u"Rank change"_s, u"Variation du rang"_s}}) {
        // A caption that is missing would give the index -1, with which at() must not be called.
        ASSERT_TRUE(english.contains(caption)) << caption.toStdString();
        // Both lists follow the order of the columns, so the place of the English caption is also
        // that of the shown one.
        EXPECT_EQ(shown.at(english.indexOf(caption)), onScreen) << caption.toStdString();
    }
}

// The translators stay installed for the lifetime of the WindowLanguage object, so it has to live
// as long as translated texts are wanted.
TEST_F(WindowLanguageTest, LeavesTheApplicationEnglishAsItGoes)
{
    const QString englishCancel = cancelCaption();
    {
        const WindowLanguage language({u"de"_s}, builtTranslations);
        // Proves that German was in effect inside the block; otherwise the comparison after it
        // would hold without anything having been removed.
        ASSERT_NE(cancelCaption(), englishCancel);
    }
    EXPECT_EQ(cancelCaption(), englishCancel);
}

} // namespace
