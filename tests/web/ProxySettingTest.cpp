// The proxy setting: what the INI file and --proxy take, and which proxy a message names for
// a request, as libcurl chooses it from the proxy variables.
#include "ProxySetting.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Only the given proxy variables are set.
void useVariables(std::initializer_list<std::pair<const char *, const char *>> variables)
{
    for (const char *name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                             "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(name);
    for (const auto &[name, value] : variables)
        qputenv(name, value);
}

QString shownFor(const QString &url)
{
    return ProxySetting::fromEnvironment().shownProxyFor(QUrl(url));
}

} // namespace

TEST(ProxySettingTest, NoneGoesDirectAndAnAddressGoesThroughIt)
{
    EXPECT_EQ(ProxySetting::parse(u" None "_s), ProxySetting::direct());
    const std::optional<ProxySetting> proxy = ProxySetting::parse(u"http://proxy.example:3128"_s);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->route(), ProxySetting::Route::Through);
    EXPECT_EQ(proxy->curlAddress(), "http://proxy.example:3128");
    EXPECT_EQ(ProxySetting::parse(u"proxy.example:3128"_s)->curlAddress(), "http://proxy.example:3128");
    EXPECT_EQ(ProxySetting::parse(u"socks5h://127.0.0.1:1080"_s)->route(), ProxySetting::Route::Through);
    EXPECT_EQ(ProxySetting::fromEnvironment().route(), ProxySetting::Route::FromEnvironment);
}

TEST(ProxySettingTest, TextThatIsNoProxyAddressIsRefused)
{
    for (const QString &text :
         {u""_s, u"  "_s, u"ftp://proxy.example"_s, u"http://"_s, u"http://exa mple:80"_s})
        EXPECT_FALSE(ProxySetting::parse(text)) << text.toStdString();
}

TEST(ProxySettingTest, CredentialsAreGivenToLibcurlButNeverShown)
{
    const std::optional<ProxySetting> proxy =
        ProxySetting::parse(u"http://ann:s%40cret@proxy.example:3128"_s);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->curlAddress(), "http://ann:s%40cret@proxy.example:3128");
    EXPECT_EQ(proxy->shownProxyFor(QUrl(u"http://stats.example/"_s)), u"http://proxy.example:3128"_s);
    EXPECT_EQ(shownProxyAddress(u"ann:secret@proxy.example:8080/path?q"_s), u"http://proxy.example:8080"_s);
    EXPECT_EQ(shownProxyAddress(u"no address"_s), QString());
}

TEST(ProxySettingTest, SettingOverridesTheVariables)
{
    useVariables({{"http_proxy", "http://env.example:1"}, {"no_proxy", "stats.example"}});
    EXPECT_EQ(ProxySetting::direct().shownProxyFor(QUrl(u"http://other.example/"_s)), QString());
    EXPECT_EQ(ProxySetting::parse(u"http://set.example:2"_s)->shownProxyFor(QUrl(u"http://stats.example/"_s)),
              u"http://set.example:2"_s);
}

TEST(ProxySettingTest, VariablesNameTheProxyOfEachSchemeAsLibcurlReadsThem)
{
    useVariables({{"http_proxy", "http://plain.example:1"}, {"HTTPS_PROXY", "http://u:p@secure.example:2"}});
    EXPECT_EQ(shownFor(u"http://stats.example/"_s), u"http://plain.example:1"_s);
    EXPECT_EQ(shownFor(u"https://stats.example/"_s), u"http://secure.example:2"_s);

    // HTTP_PROXY is never read: a CGI program gets it from a request's "Proxy:" header.
    useVariables({{"HTTP_PROXY", "http://upper.example:1"}, {"all_proxy", "socks5://any.example:3"}});
    EXPECT_EQ(shownFor(u"http://stats.example/"_s), u"socks5://any.example:3"_s);
    useVariables({{"HTTP_PROXY", "http://upper.example:1"}});
    EXPECT_EQ(shownFor(u"http://stats.example/"_s), QString());
    // The lower-case name wins, even when empty.
    useVariables({{"https_proxy", ""}, {"HTTPS_PROXY", "http://secure.example:2"}});
    EXPECT_EQ(shownFor(u"https://stats.example/"_s), QString());
}

TEST(ProxySettingTest, NoProxyCoversNamesTheirSubdomainsAndAddressRanges)
{
    useVariables({{"http_proxy", "http://proxy.example:3128"},
                  {"no_proxy", " .stats.example, localhost 10.0.0.0/8,192.168.1.7"}});
    for (const QString &direct : {u"http://stats.example/"_s, u"http://www.Stats.Example/"_s,
                                  u"http://localhost:80/"_s, u"http://10.1.2.3/"_s, u"http://192.168.1.7/"_s})
        EXPECT_EQ(shownFor(direct), QString()) << direct.toStdString();
    for (const QString &proxied : {u"http://otherstats.example/"_s, u"http://11.0.0.1/"_s,
                                   u"http://192.168.1.8/"_s, u"http://127.0.0.1/"_s})
        EXPECT_EQ(shownFor(proxied), u"http://proxy.example:3128"_s) << proxied.toStdString();

    useVariables({{"http_proxy", "http://proxy.example:3128"}, {"NO_PROXY", "*"}});
    EXPECT_EQ(shownFor(u"http://stats.example/"_s), QString());
}
