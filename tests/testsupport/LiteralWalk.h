#pragma once

// The reading rules transcribed literally: walks delete from the front of copies and
// positions are searched character by character. Slow on purpose; the differential
// test and the fuzz target compare the offset-based helpers with it.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace literal {

using namespace Qt::StringLiterals;

inline QString lower(QString s)
{
    for (QChar &c : s) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return s;
}

inline qsizetype pos(const QString &sub, const QString &s)
{
    if (sub.isEmpty())
        return 0;
    for (qsizetype i = 0; i + sub.size() <= s.size(); ++i) {
        if (QStringView(s).mid(i, sub.size()) == sub)
            return i + 1;
    }
    return 0;
}

inline qsizetype lastPos(const QString &subStr, const QString &s)
{
    for (qsizetype i = s.size(); i >= 1; --i) {
        if (QStringView(s).mid(i - 1, subStr.size()) == subStr)
            return i;
    }
    return 0;
}

inline void deleteFirst(QString &s, qsizetype n)
{
    s.remove(0, n);
}

inline QString copyFirst(const QString &s, qsizetype n)
{
    return n <= 0 ? QString() : s.left(n);
}

inline QString trim(QString s)
{
    while (!s.isEmpty() && s.front().unicode() <= 32)
        s.remove(0, 1);
    while (!s.isEmpty() && s.back().unicode() <= 32)
        s.chop(1);
    return s;
}

inline QString ParseBTags(QString s, const QString &tag)
{
    QString st = s;
    s = lower(s);
    const QString stag = u'<' + tag;
    const QString etag = u"</" + tag;
    const qsizetype p = pos(stag, s);
    deleteFirst(s, p);
    deleteFirst(st, p);
    int i = 1;
    qsizetype cnt = 0;
    while (i > 0) {
        const qsizetype p1 = pos(stag, s);
        const qsizetype p2 = pos(etag, s);
        if (p1 > 0 && p1 < p2) {
            ++i;
            deleteFirst(s, p1);
            cnt += p1;
        } else {
            --i;
            deleteFirst(s, p2);
            cnt += p2;
        }
    }
    return u'<' + copyFirst(st, cnt + tag.size() + 2);
}

inline QString ParseITags(const QString &s, const QString &tag)
{
    if (pos(u'<' + tag, lower(s)) == 0)
        return s;
    QString el = ParseBTags(s, tag);
    deleteFirst(el, pos(u">"_s, el));
    const qsizetype close = lastPos(u"</"_s, el);
    return close == 0 ? QString() : copyFirst(el, close - 1);
}

// The list page's entry loop.
inline QStringList entries(QString s)
{
    QStringList out;
    qsizetype p = pos(u"</div"_s, lower(s));
    while (p > 0) {
        QString st = ParseBTags(s, u"div"_s);
        deleteFirst(s, st.size());
        out.append(trim(ParseITags(st, u"div"_s)));
        p = pos(u"</div"_s, lower(s));
    }
    return out;
}

// List content, then the entry loop; `filler` is put in front after the cut.
inline QStringList listEntries(QString s, const QString &filler)
{
    deleteFirst(s, pos(u"hp_c_board"_s, lower(s)));
    return entries(ParseITags(filler + s, u"div"_s));
}

} // namespace literal
