/*
 * Checks version numbers and the time token. Page text goes through VersionNumber::parse, which
 * yields nothing unless the trimmed text starts with a well-formed number, and two parsed values
 * are then compared number by number. The build's own version is read through GetSoftwareVersion
 * and held against the build's macro, and VersionCheck::timeToken is fed fixed times. The tables
 * pair inputs with exact results, so a new rule usually means a new row.
 */
#include "VersionNumber.h"
#include "SoftwareVersion.h"
#include "VersionCheck.h"

#include <QTime>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

TEST(VersionNumberTest, TheVersionIsTheTrimmedPagesLeadingRunOfDigitsAndDots)
{
    const struct
    {
        QString page;
        std::optional<QString> version;
    } cases[] = {
        {u"1.0.0.3"_s, u"1.0.0.3"_s},
        {u" \t1.0.0.30 \r\n"_s, u"1.0.0.30"_s},
        // Not cut to seven characters.
        {u"1.0.0.12"_s, u"1.0.0.12"_s},
        {u"1.0.0.3 (stable)"_s, u"1.0.0.3"_s},
        {u"2"_s, u"2"_s},
        {u""_s, std::nullopt},
        {u"   "_s, std::nullopt},
        {u"<!DOCTYPE html><html><body>404 Not Found</body></html>"_s, std::nullopt},
        {u"v1.0.0.3"_s, std::nullopt},
        {u"1..0"_s, std::nullopt},
        {u".1.0"_s, std::nullopt},
        {u"1.0."_s, std::nullopt},
        {u"1.99999999999.0"_s, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<VersionNumber> version = VersionNumber::parse(c.page);
        // Fatal, because a parsed version where none is expected would make the next check
        // dereference an empty optional.
        ASSERT_EQ(version.has_value(), c.version.has_value()) << c.page.toStdString();
        if (version) {
            EXPECT_EQ(version->text(), *c.version);
        }
    }
    EXPECT_EQ(VersionNumber::leadingRun(u" 1.0.0.30 "_s), u"1.0.0.30"_s);
    EXPECT_EQ(VersionNumber::leadingRun(u"<html>"_s), QString());
}

TEST(VersionNumberTest, VersionsCompareNumberByNumber)
{
    const struct
    {
        QString available;
        QString installed;
        bool newer;
    } cases[] = {
        {u"1.0.0.3"_s, u"1.0.0.2"_s, true},     {u"1.0.0.2"_s, u"1.0.0.2"_s, false},
        {u"1.0.0.30"_s, u"1.0.0.4"_s, true},    {u"1.0.0.4"_s, u"1.0.0.30"_s, false},
        {u"1.0.1.0"_s, u"1.0.0.12"_s, true},    {u"1.0.0.12"_s, u"1.0.1.0"_s, false},
        {u"1.0.0.12"_s, u"1.0.0.1"_s, true},    {u"2"_s, u"1.9.9.9"_s, true},
        {u"1.0"_s, u"1.0.0.0"_s, false},        {u"1.0.0.0.1"_s, u"1.0.0.0"_s, true},
        {u"10.0.0.0"_s, u"9.99.99.99"_s, true},
    };
    for (const auto &c : cases) {
        const auto available = VersionNumber::parse(c.available);
        const auto installed = VersionNumber::parse(c.installed);
        ASSERT_TRUE(available && installed);
        EXPECT_EQ(*available > *installed, c.newer)
            << c.available.toStdString() << " against " << c.installed.toStdString();
    }
    // The table's false for this pair would also fit an older version, so equality is checked by
    // itself.
    EXPECT_TRUE(*VersionNumber::parse(u"1.0"_s) == *VersionNumber::parse(u"1.0.0.0"_s));
}

TEST(VersionNumberTest, TheSoftwareVersionIsTheBuildsFourNumbersInTheFormat)
{
    const QString version = GetSoftwareVersion(QString(), u"%d.%d.%d.%d"_s);
    EXPECT_EQ(version, QStringLiteral(VANTOREL_VERSION));
    EXPECT_EQ(version.split(u'.').size(), 4);
    const QStringList numbers = version.split(u'.');
    // Each %d takes the next number in order and unused numbers are dropped; %s and a lone percent
    // sign stay as they are.
    EXPECT_EQ(GetSoftwareVersion(QString(), u"v%d-%d (%s) 100%"_s),
              u"v"_s + numbers[0] + u'-' + numbers[1] + u" (%s) 100%"_s);
}

TEST(VersionNumberTest, TheTimeTokenIsTheFractionOfTheDayWithoutDots)
{
    // Noon is 0.5 of the day, and without its dot that is "05". One second is 1/86400, or
    // 0.0000115740740740741, which keeps all its zeros.
    const struct
    {
        QTime time;
        QString separator;
        QString token;
    } cases[] = {
        {QTime(12, 0), u"."_s, u"05"_s},
        {QTime(6, 0), u"."_s, u"025"_s},
        // Another decimal separator stays.
        {QTime(6, 0), u","_s, u"0,25"_s},
        {QTime(0, 0), u"."_s, u"0"_s},
        // Fifteen significant digits.
        {QTime(18, 0, 0, 1), u"."_s, u"0750000011574074"_s},
        {QTime(8, 0), u"."_s, u"0333333333333333"_s},
        // Below 0.00001 the general format turns scientific.
        {QTime(0, 0, 0, 500), u"."_s, u"578703703703704E-6"_s},
        // From 0.00001 on it is fixed point, leading zeros kept.
        {QTime(0, 0, 1), u"."_s, u"00000115740740740741"_s},
        {QTime(0, 0, 2), u"."_s, u"00000231481481481481"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VersionCheck::timeToken(c.time, c.separator), c.token) << c.time.toString().toStdString();
}
