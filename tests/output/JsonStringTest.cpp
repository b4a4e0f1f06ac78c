// The one JSON string writer, for the export's UTF-8 and the history's UTF-16: the exact escapes,
// and a lone half of a surrogate pair kept as an escape, which is the only form UTF-8 carries.
#include "JsonString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct EscapeCase
{
    const char *name;
    QString text;
    QByteArray json;
};

void PrintTo(const EscapeCase &escape, std::ostream *out)
{
    *out << escape.name;
}

class JsonStringTest : public ::testing::TestWithParam<EscapeCase>
{
};

TEST_P(JsonStringTest, WritesTheSameJsonAsUtf8AndIntoUtf16Text)
{
    const EscapeCase &escape = GetParam();
    EXPECT_EQ(JsonString::utf8(escape.text), escape.json);
    QString json = u"["_s;
    JsonString::append(json, escape.text);
    EXPECT_EQ(json, u'[' + QString::fromUtf8(escape.json)) << "appended after what was there";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringTest,
    ::testing::Values(
        EscapeCase{"Empty", u""_s, R"("")"}, EscapeCase{"Plain", u"Ann's pin"_s, R"("Ann's pin")"},
        EscapeCase{"QuoteAndBackslash", u"a \"b\" \\c/"_s, R"("a \"b\" \\c/")"},
        EscapeCase{"NewlineReturnTab", u"1\n2\r3\t"_s, R"("1\n2\r3\t")"},
        EscapeCase{"OtherControls", QStringView(u"\0\x01\x1f\x7f", 4).toString(),
                   R"("\u0000\u0001\u001f)"
                   "\x7F\""},
        EscapeCase{"NonAscii", u"é € 😀"_s, "\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        EscapeCase{"HighHalfAlone", u"a"_s + QChar(0xD83D) + u"b"_s, R"("a\ud83db")"},
        EscapeCase{"HighHalfAtTheEnd", u"a"_s + QChar(0xD83D), R"("a\ud83d")"},
        EscapeCase{"LowHalfAlone", QChar(0xDE00) + u"b"_s, R"("\ude00b")"},
        EscapeCase{"ReversedPair", QString(QChar(0xDE00)) + QChar(0xD83D), R"("\ude00\ud83d")"},
        EscapeCase{"HighHalfBeforeAPair", QString(QChar(0xD83D)) + u"😀"_s, "\"\\ud83d\xF0\x9F\x98\x80\""},
        // Long texts are looked at sixteen units at a time.
        EscapeCase{"PairAcrossSixteenUnits", QString(15, u'a') + u"😀"_s + QString(20, u'b'),
                   '"' + QByteArray(15, 'a') + "\xF0\x9F\x98\x80" + QByteArray(20, 'b') + '"'},
        EscapeCase{"EscapesAfterLongStretches",
                   QString(33, u'x') + QChar(0xDC00) + QString(17, u'y') + u'"' + QString(16, u'z'),
                   '"' + QByteArray(33, 'x') + "\\udc00" + QByteArray(17, 'y') + "\\\"" +
                       QByteArray(16, 'z') + '"'}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

} // namespace
