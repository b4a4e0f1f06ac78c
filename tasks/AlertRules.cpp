/*
 * Reads alert rules from their text and checks them against an item's listings in a watch's runs.
 * The table in AlertRuleType::all() ties each kind to three functions: hasForm picks the row, read
 * turns the text into an AlertRule or a BadAlertRule problem, and check later returns a RuleFiring
 * or nothing. A rule names its count by index into countWords, and the same index is used on
 * RuleListing::counts, so both must list the kind's counts in the same order. The checks expect
 * listings newest first, with this run's listing present at [0].
 */
#include "AlertRules.h"

#include "Wording.h"

#include "KindDescription.h"
#include "TrendFigures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Steps less than this apart have no change per day that means anything.
constexpr qint64 ShortestStepMs = TrendFigures::ShortestSpanPerDayMs;
// The steps before the latest one that a spike is measured against, at most.
constexpr int PreviousSteps = 4;

Problem badRule(const QString &text, const QString &reason)
{
    return Problem{.what = Problem::What::BadAlertRule, .text = text, .reason = reason};
}

// The empty check is needed because all_of is true for no characters, which would let "repins+"
// through as a number.
bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// N: a whole number from 1 up.
Result<qint64> wholeOf(QStringView number, const QString &rule)
{
    // Testing the digits first refuses signs, blanks and decimals; a number parseWhole cannot give
    // is refused with the same reason as 0.
    const std::optional<qint64> whole = isDigits(number) ? CellNumber::parseWhole(number) : std::nullopt;
    if (!whole || *whole < 1)
        return failure(badRule(rule, u"N is a whole number from 1 up"_s));
    return *whole;
}

// "repins+20%" and "repins+20": a count, "+", a number, for a percent a "%".
bool hasRiseForm(QStringView text)
{
    // Refusing a colon keeps "top:+5" out of the rise forms, so readTop answers it with the reason
    // about N rather than readRise with one about an unknown count.
    return text.contains(u'+') && !text.contains(u':');
}

bool hasPercentForm(QStringView text)
{
    return hasRiseForm(text) && text.endsWith(u'%');
}

bool hasAbsoluteForm(QStringView text)
{
    return hasRiseForm(text) && !text.endsWith(u'%');
}

bool hasTopForm(QStringView text)
{
    return text.startsWith(u"top:"_s, Qt::CaseInsensitive);
}

bool hasSpikeForm(QStringView text)
{
    return text.startsWith(u"spike:"_s, Qt::CaseInsensitive);
}

Result<AlertRule> readRise(const QString &text, TableKind kind, AlertRuleKind rise)
{
    // Splits at the last "+": "repins+20%" gives the count "repins" and the number "20%". Any
    // earlier "+" stays in the count's name, which then has to match a caption.
    const qsizetype plus = text.lastIndexOf(u'+');
    const QString count = text.left(plus);
    const QStringList counts = AlertRules::countWords(kind);
    const qsizetype index = counts.indexOf(count.toLower());
    if (index < 0)
        return failure(badRule(text, u"a %1 watch has no count \"%2\"; its counts are %3"_s.arg(
                                         KindDescription::of(kind).tableName, count, counts.join(u", "_s))));
    // The chop relies on hasPercentForm having seen the closing "%": "20%" becomes "20". An
    // absolute rise has none to remove.
    QStringView number = QStringView(text).mid(plus + 1);
    if (rise == AlertRuleKind::PercentRise)
        number.chop(1);
    return wholeOf(number, text).transform([&](qint64 threshold) {
        return AlertRule{
            .text = text, .kind = rise, .count = int(index), .threshold = threshold, .factor = 0};
    });
}

Result<AlertRule> readPercentRise(const QString &text, TableKind kind)
{
    return readRise(text, kind, AlertRuleKind::PercentRise);
}

Result<AlertRule> readAbsoluteRise(const QString &text, TableKind kind)
{
    return readRise(text, kind, AlertRuleKind::Rise);
}

Result<AlertRule> readTop(const QString &text, TableKind)
{
    // 4 is the length of "top:", so "top:10" leaves "10". A blank after the colon is not a digit
    // and makes the rule fail.
    return wholeOf(QStringView(text).mid(4), text).transform([&](qint64 threshold) {
        return AlertRule{
            .text = text, .kind = AlertRuleKind::TopEntry, .count = 0, .threshold = threshold, .factor = 0};
    });
}

Result<AlertRule> readSpike(const QString &text, TableKind)
{
    const QStringView number = QStringView(text).mid(6);
    const qsizetype point = number.indexOf(u'.');
    // With a point, both sides need digits: "1.5" passes, while ".5", "3.", "1.2.3" and "1e3" do
    // not. Text that fails gets the factor 0, so the one test below refuses it together with a
    // written "0" or "0.0".
    const bool plain =
        point < 0 ? isDigits(number) : isDigits(number.left(point)) && isDigits(number.mid(point + 1));
    const double factor = plain ? number.toDouble() : 0;
    if (!(factor > 0))
        return failure(badRule(text, u"K is a number above 0, such as 3 or 1.5"_s));
    return AlertRule{
        .text = text, .kind = AlertRuleKind::Spike, .count = 0, .threshold = 0, .factor = factor};
}

const std::optional<CellNumber> &valueOf(const RuleListing &listing, int count)
{
    return listing.counts.at(std::size_t(count));
}

// The item's listing in the watch's previous run; null where it did not list it.
const RuleListing *previous(const ItemRuns &item)
{
    // Size 1 means there is no earlier run; a null at [1] means the earlier run did not list the
    // item. Callers see null for both.
    return item.listings.size() > 1 ? item.listings[1] : nullptr;
}

// The count in the previous run and now, where both runs list it as a number.
std::optional<RuleFiring> countFiring(const ItemRuns &item, int count)
{
    const RuleListing *before = previous(item);
    if (!before || !valueOf(*before, count) || !valueOf(*item.listings[0], count))
        return std::nullopt;
    return RuleFiring{count, valueOf(*before, count), *valueOf(*item.listings[0], count)};
}

std::optional<RuleFiring> checkPercentRise(const AlertRule &rule, const ItemRuns &item, int)
{
    const std::optional<RuleFiring> firing = countFiring(item, rule.count);
    if (!firing || firing->before->toDouble() <= 0)
        return std::nullopt;
    const std::optional<CellNumber> rise = TrendFigures::change(firing->before, firing->now);
    // Multiplied out instead of divided, with the threshold itself firing: from 100 to 120 at N =
    // 20 compares 20 * 100 with 20 * 100 and fires, while 119 gives 1900 against 2000 and does
    // not.
    if (!rise || rise->toDouble() * 100 < double(rule.threshold) * firing->before->toDouble())
        return std::nullopt;
    return firing;
}

std::optional<RuleFiring> checkAbsoluteRise(const AlertRule &rule, const ItemRuns &item, int)
{
    const std::optional<RuleFiring> firing = countFiring(item, rule.count);
    if (!firing)
        return std::nullopt;
    const std::optional<CellNumber> rise = TrendFigures::change(firing->before, firing->now);
    // A rise of exactly N fires, as only a smaller one is turned away.
    if (!rise || *rise < CellNumber::fromWhole(rule.threshold))
        return std::nullopt;
    return firing;
}

std::optional<RuleFiring> checkTop(const AlertRule &rule, const ItemRuns &item, int sortedCount)
{
    const RuleListing &now = *item.listings[0];
    const RuleListing *before = previous(item);
    // Fires on entering the top N, not on staying there: with top:10, rank 11 then 10 fires, but 9
    // then 10 does not. Without a number in the sorted count now, there is nothing to report and
    // the rule stays silent.
    if (now.rank > rule.threshold || (before && before->rank <= rule.threshold) || !valueOf(now, sortedCount))
        return std::nullopt;
    return RuleFiring{sortedCount, before ? valueOf(*before, sortedCount) : std::nullopt,
                      *valueOf(now, sortedCount)};
}

// The change per day of the sorted count from run `index + 1` to run `index`; none where either
// does not list it as a number, or the runs are less than an hour apart.
std::optional<double> stepPerDay(const ItemRuns &item, std::size_t index, int count)
{
    const RuleListing *later = item.listings[index];
    const RuleListing *earlier = item.listings[index + 1];
    if (!later || !earlier || !valueOf(*later, count) || !valueOf(*earlier, count))
        return std::nullopt;
    const qint64 apart = (*item.starts)[index + 1].msecsTo((*item.starts)[index]);
    // This also catches runs at the same moment or in the wrong order, so the divisor below is
    // above 0. A rise of 30 over 12 hours comes out as 60 per day.
    if (apart < ShortestStepMs)
        return std::nullopt;
    return (valueOf(*later, count)->toDouble() - valueOf(*earlier, count)->toDouble()) /
           (double(apart) / TrendFigures::MillisecondsPerDay);
}

std::optional<RuleFiring> checkSpike(const AlertRule &rule, const ItemRuns &item, int sortedCount)
{
    const std::optional<double> latest = stepPerDay(item, 0, sortedCount);
    if (!latest)
        return std::nullopt;
    double sum = 0;
    int steps = 0;
    // Counted back from this run, they stop at the first run that does not list the item.
    for (std::size_t index = 1; index + 1 < item.listings.size() && steps < PreviousSteps; ++index) {
        if (!item.listings[index + 1])
            break;
        // A step without a number at either end, or between runs too close together, is passed
        // over without counting towards PreviousSteps, so the search goes on to an older one.
        if (const std::optional<double> step = stepPerDay(item, index, sortedCount)) {
            sum += *step;
            ++steps;
        }
    }
    // Testing steps first avoids dividing by 0, and a sum of 0 or less means a mean of 0 or less.
    // Earlier steps of 10, 20, 30 and 20 per day have a mean of 20, so spike:3 fires from 60 per
    // day.
    if (steps == 0 || sum <= 0 || *latest < rule.factor * (sum / steps))
        return std::nullopt;
    // The latest step needed numbers in this run and the previous one, so this has a value here.
    return countFiring(item, sortedCount);
}

} // namespace

// Built once, on first use, and shared by reading, checking and the help. At most one form fits a
// text, so the rows' order shows only in lists of the grammar. The spike row asks for 1 + 4
// earlier runs, because five steps, the latest and four before it, span six runs.
const QList<AlertRuleType> &AlertRuleType::all()
{
    static const QList<AlertRuleType> types = {
        {AlertRuleKind::PercentRise, u"COUNT+N%"_s, u"repins+20%"_s,
         english(QT_TRANSLATE_NOOP(
             "AlertRules",
             "the count rose by at least N percent since the watch's previous run (it was above 0 there)")),
         1, hasPercentForm, readPercentRise, checkPercentRise},
        {AlertRuleKind::Rise, u"COUNT+N"_s, u"followers+500"_s,
         english(
             QT_TRANSLATE_NOOP("AlertRules", "the count rose by at least N since the watch's previous run")),
         1, hasAbsoluteForm, readAbsoluteRise, checkAbsoluteRise},
        {AlertRuleKind::TopEntry, u"top:N"_s, u"top:10"_s,
         english(QT_TRANSLATE_NOOP(
             "AlertRules",
             "the item ranks N or better, and the previous run did not list it or ranked it below N")),
         1, hasTopForm, readTop, checkTop},
        {AlertRuleKind::Spike, u"spike:K"_s, u"spike:3"_s,
         english(QT_TRANSLATE_NOOP("AlertRules",
                                   "the latest change per day of the sorted count is at least K times "
                                   "the mean of the item's previous (up to 4) steps, a mean above 0")),
         1 + PreviousSteps, hasSpikeForm, readSpike, checkSpike},
    };
    return types;
}

const AlertRuleType &AlertRuleType::of(AlertRuleKind kind)
{
    const QList<AlertRuleType> &types = all();
    // The result is dereferenced unchecked: a kind added to AlertRuleKind needs its row in all()
    // as well.
    return *std::find_if(types.begin(), types.end(),
                         [kind](const AlertRuleType &type) { return type.kind == kind; });
}

namespace AlertRules {

Result<AlertRule> read(const QString &text, TableKind kind)
{
    const QString rule = text.trimmed();
    for (const AlertRuleType &type : AlertRuleType::all()) {
        // The first matching form settles it: its reader gets the trimmed text, and its error is
        // returned without trying the other types.
        if (type.hasForm(rule))
            return type.read(rule, kind);
    }
    QStringList forms;
    for (const AlertRuleType &type : AlertRuleType::all())
        forms.append(type.grammar);
    return failure(badRule(rule, u"a rule is one of "_s + forms.join(u", "_s)));
}

Result<QList<AlertRule>> readAll(const QStringList &texts, TableKind kind)
{
    QList<AlertRule> rules;
    for (const QString &text : texts) {
        Result<AlertRule> rule = read(text, kind);
        if (!rule)
            return failure(rule.error());
        // Equality includes the text as written, so "repins+20" given twice is kept once, while
        // "Repins+20" beside it stays as a second rule.
        if (!rules.contains(*rule))
            rules.append(*rule);
    }
    return rules;
}

QStringList countWords(TableKind kind)
{
    QStringList words;
    // The order given here fixes AlertRule::count: readRise stores a word's position in this list.
    for (const ColumnDef *count : TrendFigures::columnsWhere(KindDescription::of(kind), true))
        words.append(count->caption.toLower());
    return words;
}

QStringList grammarLines(TableKind kind)
{
    QStringList lines;
    for (const AlertRuleType &type : AlertRuleType::all())
        lines.append(u"%1 (e.g. %2): %3"_s.arg(type.grammar, type.example, type.firesWhen));
    lines.append(u"COUNT: "_s + countWords(kind).join(u", "_s));
    return lines;
}

} // namespace AlertRules
