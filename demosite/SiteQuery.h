#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

// The path and query keys of a request target, percent-decoded as UTF-8. A "&"
// that does not start a new key (a piece without "=") is taken as part of the
// previous value, so a client that did not encode it is still understood.
class SiteQuery
{
public:
    explicit SiteQuery(const QByteArray &target);

    const QString &path() const { return m_path; }
    // The first value of key; empty when the key is absent.
    QString value(QStringView key) const;
    // The page number "p", at least 1.
    int page() const;

private:
    QString m_path;
    QList<std::pair<QString, QString>> m_params;
};
