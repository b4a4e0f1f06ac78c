// A row's cells as the history keeps them, split into JSON and joined again after passing through
// UTF-8 as a database holds them: every text comes back, a lone half of a surrogate pair too, and
// the escapes that earlier versions wrote still read.
#include "HistoryCells.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const KindDescription &pins()
{
    return KindDescription::of(TableKind::PopularPins);
}

QStringList pin(const QString &user, const QString &description)
{
    return {u"Art"_s,
            user,
            description,
            u"3"_s,
            u"10"_s,
            u"9000000000"_s,
            u"https://s.example/"_s,
            u"https://p.example/1"_s,
            u"https://i.example/1.jpg"_s};
}

QString throughUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8());
}

struct TextCase
{
    const char *name;
    QString text;
};

void PrintTo(const TextCase &text, std::ostream *out)
{
    *out << text.name;
}

class HistoryCellsTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(HistoryCellsTest, ATextComesBackAfterUtf8)
{
    const QStringList cells = pin(GetParam().text, u"by "_s + GetParam().text + u" again"_s);
    const HistoryCells::Split split = HistoryCells::split(pins(), cells);
    EXPECT_EQ(HistoryCells::join(pins(), throughUtf8(split.texts), throughUtf8(split.counts)).value(), cells);
}

INSTANTIATE_TEST_SUITE_P(Texts, HistoryCellsTest,
                         ::testing::Values(TextCase{"Plain", u"ann"_s},
                                           TextCase{"Escapes", u"\"a\" \\ b\n\r\t\u0001"_s},
                                           TextCase{"Pair", u"ann 😀"_s},
                                           TextCase{"HighHalfAlone", u"ann"_s + QChar(0xD83D)},
                                           TextCase{"LowHalfAlone", QChar(0xDE00) + u"ann"_s},
                                           TextCase{"ReversedPair", QString(QChar(0xDE00)) + QChar(0xD83D)}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(HistoryCellsEarlierTest, TextsWrittenWithEveryControlCharacterAsAHexEscapeStillRead)
{
    const QString texts = uR"({"Category":"Art","User":"a\u0009b\u000a","Description":"\"d\"",)"
                          uR"("Source":"l","Pinterest":"p","Image":"i"})"_s;
    EXPECT_EQ(HistoryCells::textCells(pins(), texts),
              (QStringList{u"Art"_s, u"a\tb\n"_s, u"\"d\""_s, u"l"_s, u"p"_s, u"i"_s}));
}

} // namespace
