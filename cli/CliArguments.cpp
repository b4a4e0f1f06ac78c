#include "CliArguments.h"

#include "TextHelpers.h"

#include <QHash>
#include <QUrl>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString quotedList(const QStringList &items)
{
    QStringList quoted;
    for (const QString &item : items)
        quoted.append(u'"' + withoutTrailingSpaces(item) + u'"');
    return quoted.join(u", "_s);
}

// Index of the item that matches text, ignoring letter case and the item's trailing spaces.
std::optional<int> matchItem(const QStringList &items, const QString &text)
{
    for (int i = 0; i < items.size(); ++i) {
        if (withoutTrailingSpaces(items[i]).compare(withoutTrailingSpaces(text), Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

int itemIndex(const QString &option, const QStringList &items, const QString &text)
{
    const std::optional<int> index = matchItem(items, text);
    if (!index)
        throw UsageError(option + u" takes one of "_s + quotedList(items) + u"; \""_s + text +
                         u"\" is none of them"_s);
    return *index;
}

int wholeNumber(const QString &option, const QString &text, int minimum, int maximum, const QString &allowed)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        throw UsageError(option + u" takes "_s + allowed + u"; \""_s + text + u"\" is not one"_s);
    return value;
}

TableKind harvestKind(const QString &word)
{
    static const QList<std::pair<QString, TableKind>> kinds = {{u"pins"_s, TableKind::PopularPins},
                                                               {u"boards"_s, TableKind::PopularBoards},
                                                               {u"pinners"_s, TableKind::TopPinners},
                                                               {u"search"_s, TableKind::KeywordSearch}};
    for (const auto &[name, kind] : kinds) {
        if (name == word)
            return kind;
    }
    throw UsageError(u"harvest takes one of \"pins\", \"boards\", \"pinners\", \"search\"; \""_s + word +
                     u"\" is none of them"_s);
}

QStringList sortItems(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularBoards:
        return HarvestChoices::boardSortItems();
    case TableKind::TopPinners:
        return HarvestChoices::pinnerSortItems();
    default:
        return HarvestChoices::pinSortItems();
    }
}

QStringList optionsOf(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return {u"--site"_s, u"--category"_s, u"--by"_s, u"--period"_s, u"--max"_s, u"-o"_s};
    case TableKind::PopularBoards:
        return {u"--site"_s, u"--category"_s, u"--by"_s, u"--max"_s, u"-o"_s};
    case TableKind::TopPinners:
        return {u"--site"_s, u"--by"_s, u"--max"_s, u"-o"_s};
    case TableKind::KeywordSearch:
        return {u"--site"_s, u"--phrase"_s, u"--by"_s, u"--period"_s, u"--max"_s, u"-o"_s};
    }
    return {};
}

// Options given as "--name value" or "--name=value", each at most once.
class OptionReader
{
public:
    OptionReader(const QStringList &arguments, const QStringList &allowed, const QString &command)
    {
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            QString name = arguments[i];
            QString value;
            const qsizetype equals = name.indexOf(u'=');
            if (name.startsWith(u"--"_s) && equals > 0) {
                value = name.mid(equals + 1);
                name = name.left(equals);
            } else if (allowed.contains(name)) {
                if (i + 1 >= arguments.size())
                    throw UsageError(name + u" needs a value"_s);
                value = arguments[++i];
            }
            if (!allowed.contains(name))
                throw UsageError(u"\""_s + name + u"\" is not an option of "_s + command + u"; it takes "_s +
                                 allowed.join(u", "_s));
            if (m_values.contains(name))
                throw UsageError(name + u" is given twice"_s);
            m_values.insert(name, value);
        }
    }

    std::optional<QString> value(const QString &name) const
    {
        const auto it = m_values.constFind(name);
        return it == m_values.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }

    QString required(const QString &name) const
    {
        const std::optional<QString> given = value(name);
        if (!given)
            throw UsageError(name + u" is required"_s);
        return *given;
    }

private:
    QHash<QString, QString> m_values;
};

QString siteUrl(QString text)
{
    while (text.endsWith(u'/'))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s) || url.host().isEmpty())
        throw UsageError(u"--site takes the site's http:// or https:// address; \""_s + text +
                         u"\" is not one"_s);
    return text;
}

HarvestCommandLine parseHarvest(const QStringList &arguments)
{
    if (arguments.isEmpty())
        throw UsageError(u"harvest takes one of \"pins\", \"boards\", \"pinners\", \"search\""_s);
    HarvestCommandLine line;
    HarvestQuery &query = line.query;
    query.kind = harvestKind(arguments.first());
    const OptionReader options(arguments.mid(1), optionsOf(query.kind), u"harvest "_s + arguments.first());

    line.site = siteUrl(options.required(u"--site"_s));
    if (const auto category = options.value(u"--category"_s))
        query.categoryIndex = itemIndex(u"--category"_s, HarvestChoices::categoryItems(), *category);
    if (const auto by = options.value(u"--by"_s))
        query.sortIndex = itemIndex(u"--by"_s, sortItems(query.kind), *by);
    if (const auto period = options.value(u"--period"_s))
        query.periodIndex = itemIndex(u"--period"_s, HarvestChoices::periodItems(), *period);
    query.totItems = HarvestChoices::maxResultsItems().first().toInt();
    if (const auto max = options.value(u"--max"_s)) {
        query.totItems = wholeNumber(u"--max"_s, *max, 16, std::numeric_limits<int>::max(),
                                     HarvestChoices::maxResultsItems().join(u", "_s) +
                                         u" or any whole number from 16 up"_s);
    }
    if (query.kind == TableKind::KeywordSearch)
        query.phrase = options.required(u"--phrase"_s);
    line.outputFile = ForceExtension(options.required(u"-o"_s), HarvestChoices::projectExtension(query.kind));
    return line;
}

DemoSiteCommandLine parseDemoSite(const QStringList &arguments)
{
    const OptionReader options(arguments, {u"--port"_s, u"--latency-ms"_s}, u"demosite"_s);
    DemoSiteCommandLine line;
    if (const auto port = options.value(u"--port"_s))
        line.port = quint16(wholeNumber(u"--port"_s, *port, 0, 65535, u"a port number from 0 to 65535"_s));
    if (const auto latency = options.value(u"--latency-ms"_s)) {
        line.latencyMs =
            wholeNumber(u"--latency-ms"_s, *latency, 0, 60000, u"milliseconds from 0 to 60000"_s);
    }
    return line;
}

} // namespace

UsageError::UsageError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

CliArguments CliArguments::parse(const QStringList &arguments)
{
    CliArguments parsed;
    const QString command = arguments.value(0);
    if (command == u"harvest"_s) {
        parsed.command = Command::Harvest;
        parsed.harvest = parseHarvest(arguments.mid(1));
    } else if (command == u"demosite"_s) {
        parsed.command = Command::DemoSite;
        parsed.demoSite = parseDemoSite(arguments.mid(1));
    } else if (command == u"--help"_s || command == u"-h"_s) {
        parsed.command = Command::Help;
    } else {
        throw UsageError(u"the command is \"harvest\" or \"demosite\""_s +
                         (command.isEmpty() ? QString() : u"; \""_s + command + u"\" is neither"_s));
    }
    return parsed;
}

QString CliArguments::usage()
{
    return u"Usage:\n"
           "  vantorel-cli harvest pins    --site URL [--category NAME] [--by repins|likes|comments|date]\n"
           "                               [--period \"All Time\"|\"Last 30 Days\"|\"Last 7 Days\"] [--max "
           "N] -o FILE\n"
           "  vantorel-cli harvest boards  --site URL [--category NAME] [--by followers|pins] [--max N] -o "
           "FILE\n"
           "  vantorel-cli harvest pinners --site URL [--by followers|boards|pins] [--max N] -o FILE\n"
           "  vantorel-cli harvest search  --site URL --phrase TEXT [--by repins|likes|comments|date]\n"
           "                               [--period ...] [--max N] -o FILE\n"
           "  vantorel-cli demosite [--port N] [--latency-ms L]\n"
           "--max N: 16, 48, 80, 128, 160, 320 or any whole number from 16 up; N div 16 list pages are "
           "read.\n"
           "FILE gets the kind's extension (pppf, pbpf, tppf, kspf).\n"_s;
}
