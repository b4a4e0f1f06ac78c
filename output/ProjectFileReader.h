#pragma once

#include "Problem.h"
#include "ProjectLine.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <memory>
#include <optional>

// Reads a project file's lines a batch at a time, from the file a chunk at a time, so a large
// file is never held whole, as bytes or as text. A byte-order mark (UTF-8, UTF-16 LE or BE) picks the
// encoding and is skipped; without one the file is UTF-8 when its bytes are valid
// UTF-8, else Windows-1252, which stands in for the ANSI code page. Lines end at
// CR LF, a lone CR or a lone LF; a final line break adds no empty line; a NUL ends
// the text. A line's fields run up to its last "|".
class ProjectFileReader
{
public:
    // A file's bytes already in memory.
    explicit ProjectFileReader(QByteArray bytes);

    // The file opened for reading, or the problem that kept it closed.
    static std::optional<ProjectFileReader> open(const QString &fileName, std::optional<Problem> &problem);

    // Up to maxLines further lines; empty once the text ended.
    QList<ProjectLine> nextLines(int maxLines);
    bool atEnd() const { return m_ended && m_pendingAt >= m_pending.size(); }
    // A read that failed part of the way; the text ended there.
    const std::optional<Problem> &readProblem() const { return m_readProblem; }
    // How far the reading got, from 0 to byteCount().
    qint64 bytesRead() const { return m_offset; }
    qint64 byteCount() const { return m_byteCount; }

    // The fields of one line, as copies.
    static QStringList splitFields(const QString &line);

private:
    ProjectFileReader(std::unique_ptr<QIODevice> device, const QString &fileName);

    void decodeMore();
    bool takeLine(QString &line);
    void failReading();

    std::unique_ptr<QIODevice> m_device;
    QString m_fileName;
    qint64 m_byteCount = 0;
    QByteArray m_chunk;
    std::optional<Problem> m_readProblem;
    qint64 m_offset = 0;
    QStringDecoder m_decoder;
    bool m_windows1252 = false;
    QString m_pending; // decoded text not yet split into lines
    qsizetype m_pendingAt = 0;
    bool m_ended = false; // nothing more to decode
    qint64 m_lineNumber = 0;
};
