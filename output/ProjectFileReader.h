#pragma once

#include "Problem.h"
#include "ProjectLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <optional>

// Reads a project file's lines a batch at a time, so a large file never has to be
// held as text all at once. A byte-order mark (UTF-8, UTF-16 LE or BE) picks the
// encoding and is skipped; without one the file is UTF-8 when its bytes are valid
// UTF-8, else Windows-1252, which stands in for the ANSI code page. Lines end at
// CR LF, a lone CR or a lone LF; a final line break adds no empty line; a NUL ends
// the text. A line's fields run up to its last "|".
class ProjectFileReader
{
public:
    explicit ProjectFileReader(QByteArray bytes);

    // The whole file's bytes, or the problem that kept them out.
    static std::optional<ProjectFileReader> open(const QString &fileName, std::optional<Problem> &problem);

    // Up to maxLines further lines; empty once the text ended.
    QList<ProjectLine> nextLines(int maxLines);
    bool atEnd() const { return m_ended && m_pendingAt >= m_pending.size(); }
    // How far the reading got, from 0 to byteCount().
    qint64 bytesRead() const { return m_offset; }
    qint64 byteCount() const { return m_bytes.size(); }

    // The fields of one line, as copies.
    static QStringList splitFields(const QString &line);

private:
    void decodeMore();
    bool takeLine(QString &line);

    QByteArray m_bytes;
    qint64 m_offset = 0;
    QStringDecoder m_decoder;
    bool m_windows1252 = false;
    QString m_pending; // decoded text not yet split into lines
    qsizetype m_pendingAt = 0;
    bool m_ended = false; // nothing more to decode
    qint64 m_lineNumber = 0;
};
