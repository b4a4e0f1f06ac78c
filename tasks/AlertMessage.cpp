/*
 * Turns the alerts of one run into the text a user is sent. AlertMessage::of sorts a copy of them
 * with AlertStrength::stronger, keeps the first ListedAlerts and counts the rest; the two body
 * methods then only format what it kept. Both go through alertLine and moreLine, so long and short
 * bodies word an alert alike. The sort works on doubles, while the printed difference comes from
 * TrendFigures::change where that gives one.
 */
#include "AlertMessage.h"

#include "TrendFigures.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

double rise(const Alert &alert)
{
    return alert.now.toDouble() - (alert.before ? alert.before->toDouble() : 0.0);
}

// A rise from nothing, or of a new item, is above every relative rise.
double relativeRise(const Alert &alert)
{
    // Returning here also keeps a divisor of 0 out of the division below.
    if (!alert.before || alert.before->toDouble() <= 0)
        return std::numeric_limits<double>::infinity();
    return rise(alert) / alert.before->toDouble();
}

QString withSign(const QString &number)
{
    return number.startsWith(u'-') ? number : u'+' + number;
}

// As the trend tables give a change: whole counts exactly, as far as 64 bits hold their difference.
QString absoluteRise(const Alert &alert)
{
    const std::optional<CellNumber> difference = TrendFigures::change(alert.before, alert.now);
    return withSign(difference ? difference->toString() : CellNumber::fromDouble(rise(alert)).toString());
}

QString change(const Alert &alert)
{
    if (!alert.before)
        return alert.now.toString() + u" (new)"_s;
    // From 100 to 150 this is ", +50%"; it stays empty where before is 0 or less, since
    // relativeRise is infinite there.
    const QString relative =
        alert.before->toDouble() > 0
            ? u", "_s + withSign(QString::number(100 * relativeRise(alert), 'f', 0)) + u'%'
            : QString();
    return alert.before->toString() + u" → "_s + alert.now.toString() + u" ("_s + absoluteRise(alert) +
           relative + u')';
}

QString moreLine(qsizetype more)
{
    return more == 1 ? u"and 1 more alert."_s : u"and %1 more alerts."_s.arg(more);
}

} // namespace

namespace AlertStrength {

bool stronger(const Alert &a, const Alert &b)
{
    const double relativeA = relativeRise(a);
    const double relativeB = relativeRise(b);
    // Two infinities compare equal, so a new item with 150 and one that rose from 0 to 200 are
    // told apart by the absolute rise: the 200 comes first.
    if (relativeA != relativeB)
        return relativeA > relativeB;
    return rise(a) > rise(b);
}

} // namespace AlertStrength

QString alertLine(const Alert &alert)
{
    return alert.label + u": "_s + alert.count + u' ' + change(alert) + u", "_s + alert.rule;
}

std::optional<AlertMessage> AlertMessage::of(const RunAlerts &run)
{
    if (run.alerts.isEmpty())
        return std::nullopt;
    QList<Alert> ordered = run.alerts;
    std::stable_sort(ordered.begin(), ordered.end(), AlertStrength::stronger);
    const qsizetype count = ordered.size();
    AlertMessage message;
    // The watch's name goes in with the last arg call, so a "%1" inside it stays plain text.
    message.summary =
        u"%1 %2 for %3"_s.arg(count).arg(count == 1 ? u"alert"_s : u"alerts"_s, run.watch.simplified());
    message.strongest = ordered.mid(0, ListedAlerts);
    message.more = count - message.strongest.size();
    return message;
}

QString AlertMessage::body() const
{
    QStringList lines;
    for (const Alert &alert : strongest)
        lines << alertLine(alert) << u"  "_s + alert.item;
    if (more > 0)
        lines << moreLine(more);
    return lines.join(u'\n');
}

QString AlertMessage::shortBody() const
{
    QStringList lines;
    for (const Alert &alert : strongest)
        lines << alertLine(alert);
    if (more > 0)
        lines << moreLine(more);
    return lines.join(u'\n');
}
