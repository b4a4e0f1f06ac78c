/*
 * Pins down how web addresses are built and judged: percent-encoding of one query value, the round
 * trip of a pin address through QUrl, and the checks for web addresses and for links that stay on
 * a site. The address tests run tables of cases, so a new rule usually means one more row.
 */
#include "UrlEncoding.h"
#include "WebAddress.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(EncodedQueryValue, KeepsOnlyUnreservedCharactersAndWritesCapitalHex)
{
    EXPECT_EQ(encodedQueryValue(u"Az09-._~"_s), u"Az09-._~"_s);
    // A space must become %20 and a literal plus %2B, since form decoders read a bare plus as a
    // space.
    EXPECT_EQ(encodedQueryValue(u"a b&c#d?e=f+g%h/i"_s), u"a%20b%26c%23d%3Fe%3Df%2Bg%25h%2Fi"_s);
    // Encoding goes by UTF-8 bytes, not by UTF-16 units: é gives two bytes, and the emoji, two
    // units in a QString, gives four.
    EXPECT_EQ(encodedQueryValue(u"é😀"_s), u"%C3%A9%F0%9F%98%80"_s);
    EXPECT_EQ(encodedQueryValue(QString()), QString());
}

TEST(PinCreationAddress, EveryValueComesBackWholeAndEveryKeyIsPresent)
{
    struct Case
    {
        QString url, media, description;
    };
    // The first case puts &, #, ? and % inside the values, where they would split the query or
    // start a fragment if left bare. The second expects all three keys even for null values.
    for (const Case &c : {Case{u"https://src.example/a?b=1&c=2#top"_s, u"https://img.example/p 1.jpg"_s,
                               u"Cake & tea #1? 100% good"_s},
                          Case{QString(), QString(), QString()}}) {
        const QString address = pinCreationAddress(c.url, c.media, c.description);
        // Strict mode refuses a malformed address instead of repairing it, so a raw space or a
        // lone % shows up here.
        const QUrl parsed(address, QUrl::StrictMode);
        ASSERT_TRUE(parsed.isValid()) << address.toStdString();
        EXPECT_EQ(parsed.scheme(), u"https"_s);
        EXPECT_EQ(parsed.host(), u"www.pinterest.com"_s);
        EXPECT_EQ(parsed.path(), u"/pin/create/button/"_s);
        const QUrlQuery query(parsed);
        EXPECT_EQ(query.queryItems().size(), 3);
        EXPECT_EQ(query.queryItemValue(u"url"_s, QUrl::FullyDecoded), c.url);
        EXPECT_EQ(query.queryItemValue(u"media"_s, QUrl::FullyDecoded), c.media);
        EXPECT_EQ(query.queryItemValue(u"description"_s, QUrl::FullyDecoded), c.description);
    }
}

TEST(IsWebAddress, TakesHttpAndHttpsWithAHostOnly)
{
    struct Case
    {
        QString text;
        bool web;
    };
    for (const Case &c :
         {Case{u"http://a.example/x"_s, true}, Case{u"HTTPS://A.example"_s, true}, Case{u"https://"_s, false},
          Case{u"javascript:alert(1)"_s, false}, Case{u"file:///etc/passwd"_s, false},
          Case{u"/img/1.jpg"_s, false}, Case{u"ftp://a.example/"_s, false}, Case{QString(), false},
          Case{u"www.example.com"_s, false}}) {
        EXPECT_EQ(isWebAddress(c.text), c.web) << c.text.toStdString();
    }
}

TEST(StaysOnSite, OnlyLinksThatKeepTheBaseUrlsSchemeHostAndPort)
{
    // The harvesters append a page's link to the base URL as it stands.
    const QString base = u"http://127.0.0.1:8080"_s;
    struct Case
    {
        QString link;
        bool onSite;
    };
    // What follows the port decides. "@other.host/x" turns the base's host and port into user name
    // and password, "0/x" makes the port 80800, and ".evil/x" leaves no numeric port. Dots in the
    // path cannot change the host.
    for (const Case &c :
         {Case{u"/pin/1/"_s, true}, Case{u"/pin/a b/?x=1&y=%26#top"_s, true}, Case{QString(), true},
          Case{u"?p=2"_s, true}, Case{u"/../../etc/passwd"_s, true}, Case{u"@other.host/x"_s, false},
          Case{u"@127.0.0.1:9090/x"_s, false}, Case{u"@127.0.0.1:8080/x"_s, false}, Case{u".evil/x"_s, false},
          Case{u"0/x"_s, false}, Case{u":81/x"_s, false}, Case{u"http://other/x"_s, false},
          Case{u"file:///etc/passwd"_s, false}, Case{u"pin/1/"_s, false}, Case{u"\\@other.host/x"_s, false},
          Case{u"%2F@other.host/x"_s, false}}) {
        EXPECT_EQ(staysOnSite(base, base + c.link), c.onSite) << c.link.toStdString();
    }
    struct Pair
    {
        QString base;
        QString url;
        bool onSite;
    };
    // A default port equals a missing one (80 for http, 443 for https), and host case does not
    // count. A base that is no URL has no site, even when the link begins with it.
    for (const Pair &c : {Pair{u"http://a.example"_s, u"http://A.EXAMPLE:80/x"_s, true},
                          Pair{u"https://a.example"_s, u"https://a.example:443/x"_s, true},
                          Pair{u"https://a.example"_s, u"http://a.example/x"_s, false},
                          Pair{u"http://a.example"_s, u"http://a.example:8080/x"_s, false},
                          Pair{u"http://a.example"_s, u"file:///etc/passwd"_s, false},
                          Pair{u"http://a.example"_s, u"javascript:alert(1)"_s, false},
                          Pair{u"not a url"_s, u"not a url/x"_s, false}}) {
        EXPECT_EQ(staysOnSite(c.base, c.url), c.onSite) << c.url.toStdString();
    }
}

} // namespace
