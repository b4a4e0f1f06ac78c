#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The pin detail reading shared by Popular Pins and Keyword Search: the nine values
// of one pin's detail page, as a row when its category and user were found.
class PinDetailReader
{
public:
    explicit PinDetailReader(QString baseUrl);

    std::optional<QStringList> read(const QString &entry) const;

private:
    QString m_baseUrl;
};
