/*
 * Declares the options that describe a query to the statistics site and turns their values into a
 * HarvestQuery and RunOptions. What is offered depends on the table kind: each kind's QueryShape
 * tells which options it takes and which sort words it knows. addQueryOptions() has to run before
 * the parser parses, readQueryOptions() after it, with the query's kind already set. Choices are
 * stored as indexes into the same word lists that the help texts are built from.
 */
#include "QueryOptions.h"

#include "CliArguments.h"
#include "KindDescription.h"
#include "QueryChoices.h"
#include "SharedOptions.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QueryShape &queryOf(TableKind kind)
{
    return KindDescription::of(kind).query;
}

// "pins and search: repins|likes|comments|date; boards: ...": each kind's sort words, kinds with
// the same words named together.
QString sortWordsOfAllKinds()
{
    // A list and not a hash, so that the groups keep the order in which allTableKinds first brings
    // them up.
    QList<std::pair<QStringList, QStringList>> groups; // sort words, the kinds' words
    for (TableKind kind : allTableKinds) {
        const QStringList &words = queryOf(kind).sortWords;
        const auto group =
            std::find_if(groups.begin(), groups.end(), [&words](const auto &g) { return g.first == words; });
        if (group == groups.end())
            groups.append({words, {KindDescription::of(kind).cliWord}});
        else
            group->second.append(KindDescription::of(kind).cliWord);
    }
    QStringList parts;
    for (const auto &[words, kinds] : groups)
        parts.append(kinds.join(u" and "_s) + u": "_s + words.join(u'|'));
    return parts.join(u"; "_s);
}

QString siteUrl(QString text)
{
    while (text.endsWith(u'/'))
        text.chop(1);
    if (!SharedOptions::siteAddress(text))
        throw UsageError(u"--site takes the site's http:// or https:// address; \""_s + text +
                         u"\" is not one"_s);
    return text;
}

// Lines of at most width columns, each starting with indent.
QString wrapped(const QStringList &words, const QString &indent, qsizetype width = 79)
{
    QString text;
    QString line = indent;
    for (const QString &word : words) {
        // The 1 is the space before the word: at width 79, a line of 70 takes a word of 8 but not
        // one of 9. The first condition keeps a word that is too wide by itself on its own line,
        // without an empty line before it.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
            text += line + u'\n';
            line = indent;
        }
        line += (line.size() > indent.size() ? u" "_s : QString()) + word;
    }
    // The last line is still unwritten when the loop ends.
    return text + line + u'\n';
}

} // namespace

void addQueryOptions(CommandParser &parser, std::optional<TableKind> kind, QueryUse use)
{
    using Presence = CommandParser::Presence;
    // Every option of some kind when no kind is given.
    const auto takes = [kind](bool QueryShape::*part) {
        // The member pointer picks the flag to ask for, so one lambda serves category, phrase and
        // period.
        if (kind)
            return queryOf(*kind).*part;
        return std::any_of(std::begin(allTableKinds), std::end(allTableKinds),
                           [part](TableKind each) { return queryOf(each).*part; });
    };
    parser.addOption({u"site"_s, u"The statistics site's http:// or https:// address."_s, u"URL"_s},
                     Presence::Required);
    if (takes(&QueryShape::category)) {
        parser.addOption(
            {u"category"_s,
             u"A category of the list below, letter case ignored (default: \"All Categories\")."_s,
             u"NAME"_s});
    }
    // Only a harvest has to have the phrase; for other uses it may be left out.
    if (takes(&QueryShape::phrase))
        parser.addOption({u"phrase"_s, u"The keyword search phrase."_s, u"TEXT"_s},
                         use == QueryUse::Harvest ? Presence::Required : Presence::Optional);
    // With a known kind, the parser also gets the sort words as the option's values. Without one,
    // the help can only list the words of all kinds.
    if (kind) {
        const QStringList &sortWords = queryOf(*kind).sortWords;
        parser.addOption({u"by"_s,
                          u"Sort order: "_s + alternatives(sortWords) + u" (default: \""_s +
                              sortWords.constFirst() + u"\")."_s,
                          u"SORT"_s},
                         Presence::Optional, sortWords.join(u'|'));
    } else {
        parser.addOption(
            {u"by"_s, u"Sort order; "_s + sortWordsOfAllKinds() + u" (default: the first)."_s, u"SORT"_s});
    }
    if (takes(&QueryShape::period)) {
        parser.addOption({u"period"_s,
                          u"Time span: "_s + alternatives(QueryChoices::periodItems()) + u" (default: \""_s +
                              QueryChoices::periodItems().constFirst() + u"\")."_s,
                          u"PERIOD"_s});
    }
    parser.addOption({u"max"_s,
                      u"Entries to harvest: "_s + QueryChoices::maxResultsItems().join(u", "_s) +
                          u" or any whole number from 16 up; N div 16 list pages are read (default: "_s +
                          QueryChoices::maxResultsItems().constFirst() + u")."_s,
                      u"N"_s});
    parser.addOption(
        {u"parallel"_s, u"Requests in flight at once to the site, 1 to 8 (default: 4)."_s, u"N"_s});
    parser.addOption({u"delay-ms"_s,
                      u"Least time between the starts of two requests, 0 to 60000 ms (default: 0)."_s,
                      u"D"_s});
}

// The query's kind must be set by the caller, as it selects the sort words and whether a phrase is
// read. An index whose option is missing keeps the caller's value, and so does the delay; the
// number of entries and of parallel requests are set to their defaults here first.
void readQueryOptions(const CommandParser &options, QString &site, HarvestQuery &query, RunOptions &fetching)
{
    site = siteUrl(options.required(u"site"_s));
    if (const auto category = options.value(u"category"_s))
        query.categoryIndex = itemIndex(u"--category"_s, QueryChoices::categoryItems(), *category);
    if (const auto by = options.value(u"by"_s))
        query.sortIndex = itemIndex(u"--by"_s, queryOf(query.kind).sortWords, *by);
    if (const auto period = options.value(u"period"_s))
        query.periodIndex = itemIndex(u"--period"_s, QueryChoices::periodItems(), *period);
    // The first item is the default that the help names, so it has to be a plain number.
    query.totItems = QueryChoices::maxResultsItems().first().toInt();
    if (const auto max = options.value(u"max"_s)) {
        // Pages are counted as N div 16, so 50 entries read 3 pages and anything below 16 would
        // read none.
        query.totItems =
            wholeNumber(u"--max"_s, *max, 16, std::numeric_limits<int>::max(),
                        QueryChoices::maxResultsItems().join(u", "_s) + u" or any whole number from 16 up"_s);
    }
    // A kind without a phrase leaves the query's phrase alone; one with it gets an empty phrase
    // when none was given.
    if (queryOf(query.kind).phrase)
        query.phrase = options.value(u"phrase"_s).value_or(QString());
    fetching.parallelRequests = RunOptions::DefaultParallelRequests;
    if (const auto parallel = options.value(u"parallel"_s)) {
        fetching.parallelRequests =
            wholeNumber(u"--parallel"_s, *parallel, RunOptions::MinParallelRequests,
                        RunOptions::MaxParallelRequests, u"a number of requests from 1 to 8"_s);
    }
    if (const auto delay = options.value(u"delay-ms"_s))
        fetching.requestDelayMs =
            wholeNumber(u"--delay-ms"_s, *delay, 0, 60000, u"milliseconds from 0 to 60000"_s);
}

QString categoriesEpilogue()
{
    QStringList words = quoted(QueryChoices::categoryItems());
    // The comma becomes part of the word before wrapping, so it counts toward the line's width and
    // never starts a line. The last name gets none.
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        words[i] += u',';
    return u"\nCategories:\n"_s + wrapped(words, u"  "_s);
}
