#pragma once

#include <QList>
#include <QString>

#include <compare>
#include <optional>

// A dotted version such as 1.0.0.12, compared number by number: 1.0.1.0 is newer
// than 1.0.0.12, and missing numbers count as 0.
class VersionNumber
{
public:
    // The trimmed text's leading run of digits and dots; nothing when that run is no
    // version (no digits, an empty number between dots, a number too large).
    static std::optional<VersionNumber> parse(const QString &text);
    // The trimmed text's leading run of digits and dots, checked or not.
    static QString leadingRun(const QString &text);

    const QString &text() const { return m_text; }

    std::strong_ordering operator<=>(const VersionNumber &other) const;
    bool operator==(const VersionNumber &other) const { return (*this <=> other) == 0; }

private:
    QString m_text;
    QList<quint32> m_numbers;
};
