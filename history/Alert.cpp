/*
 * Writes alerts as compact JSON by joining byte strings, so the keys keep the order in which
 * object() lists them; array() wraps those objects in brackets.
 */
#include "Alert.h"

#include "JsonString.h"

using namespace Qt::StringLiterals;

namespace AlertJson {

namespace {

// The value must already be JSON and the key is not escaped: run with 7 gives "run":7.
QByteArray member(const char *key, const QByteArray &value)
{
    return '"' + QByteArray(key) + "\":" + value;
}

QByteArray text(QStringView value)
{
    return JsonString::utf8(value);
}

// Left unquoted, so the count goes out as a JSON number with the digits toString() gives.
QByteArray number(const CellNumber &value)
{
    return value.toString().toLatin1();
}

} // namespace

QByteArray object(const Alert &alert)
{
    const QList<QByteArray> members = {
        member("watch", text(alert.watch)),
        member("run", QByteArray::number(alert.run)),
        member("rule", text(alert.rule)),
        member("item", text(alert.item)),
        member("label", text(alert.label)),
        member("count", text(alert.count)),
        member("before", alert.before ? number(*alert.before) : QByteArray("null")),
        member("now", number(alert.now)),
        member("time", text(alert.time.toUTC().toString(Qt::ISODate))),
    };
    return '{' + members.join(',') + '}';
}

QByteArray array(const QList<Alert> &alerts)
{
    QList<QByteArray> objects;
    objects.reserve(alerts.size());
    for (const Alert &alert : alerts)
        objects.append(object(alert));
    // No alerts give [].
    return '[' + objects.join(',') + ']';
}

} // namespace AlertJson
