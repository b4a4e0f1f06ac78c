/*
 * Checks how htmlForBrowser normalises line ends and replaces characters, one table row per case.
 */
#include "WebLoadHTML.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WebLoadHTMLTest, EveryLineEndsInCrLfAndOnlyLatin1Survives)
{
    struct Case
    {
        QString html;
        QString expected;
    };
    // A lone CR, a lone LF and a CR LF pair each count as one line end, and a missing last one is
    // added, except to empty text. U+20AC and U+4E2D lie above U+00FF, so each becomes a question
    // mark.
    const QList<Case> cases = {
        {u"<p>one line</p>"_s, u"<p>one line</p>\r\n"_s},
        {u"a\nb\n"_s, u"a\r\nb\r\n"_s},
        {u"a\r\nb\rc"_s, u"a\r\nb\r\nc\r\n"_s},
        {u"a\n\nb"_s, u"a\r\n\r\nb\r\n"_s},
        {QString(), QString()},
        {u"caf\u00e9 \u20ac \u4e2d"_s, u"caf\u00e9 ? ?\r\n"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.html.toStdString());
        EXPECT_EQ(htmlForBrowser(c.html), c.expected);
    }
}

} // namespace
