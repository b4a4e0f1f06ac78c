#include "ProjectFileReader.h"

#include "PageDecoder.h"

#include <QFile>
#include <QUtf8StringView>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype DecodeChunkBytes = 1 << 20;

struct Encoding
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype bomLength = 0;
    bool windows1252 = false;
};

Encoding detectEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {QStringConverter::Utf8, 3, false};
    if (bytes.startsWith("\xFF\xFE"))
        return {QStringConverter::Utf16LE, 2, false};
    if (bytes.startsWith("\xFE\xFF"))
        return {QStringConverter::Utf16BE, 2, false};
    if (QUtf8StringView(bytes).isValidUtf8())
        return {QStringConverter::Utf8, 0, false};
    return {QStringConverter::Utf8, 0, true};
}

QStringDecoder decoderFor(const Encoding &encoding)
{
    // The mark itself is skipped already; one more at the start is text. Stateful, so a
    // character cut by a chunk's end is decoded whole.
    return QStringDecoder(encoding.encoding, QStringConverter::Flag::ConvertInitialBom);
}

} // namespace

ProjectFileReader::ProjectFileReader(QByteArray bytes) : m_bytes(std::move(bytes))
{
    const Encoding encoding = detectEncoding(m_bytes);
    m_offset = encoding.bomLength;
    m_decoder = decoderFor(encoding);
    m_windows1252 = encoding.windows1252;
    m_ended = m_offset >= m_bytes.size();
}

std::optional<ProjectFileReader> ProjectFileReader::open(const QString &fileName,
                                                         std::optional<Problem> &problem)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = Problem::cannotRead(fileName, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        problem = Problem::cannotRead(fileName, file.errorString());
        return std::nullopt;
    }
    return ProjectFileReader(std::move(bytes));
}

void ProjectFileReader::decodeMore()
{
    m_pending.remove(0, m_pendingAt);
    m_pendingAt = 0;
    const qsizetype chunk = qMin<qint64>(DecodeChunkBytes, m_bytes.size() - m_offset);
    const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(m_offset, chunk);
    QString text = m_windows1252 ? decodeWindows1252(bytes) : m_decoder.decode(bytes);
    m_offset += chunk;
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) {
        text.truncate(nul);
        m_offset = m_bytes.size();
    }
    m_pending += text;
    if (m_offset >= m_bytes.size())
        m_ended = true;
}

bool ProjectFileReader::takeLine(QString &line)
{
    while (true) {
        const QStringView rest = QStringView(m_pending).sliced(m_pendingAt);
        qsizetype end = -1;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest[i] == u'\n' || rest[i] == u'\r') {
                end = i;
                break;
            }
        }
        // A CR at the end of the decoded text may be the first half of a CR LF.
        const bool needMore = end < 0 || (rest[end] == u'\r' && end + 1 == rest.size());
        if (needMore && !m_ended) {
            decodeMore();
            continue;
        }
        if (end < 0) {
            if (rest.isEmpty())
                return false;
            line = rest.toString();
            m_pendingAt = m_pending.size();
            return true;
        }
        line = rest.first(end).toString();
        qsizetype breakLength = 1;
        if (rest[end] == u'\r' && end + 1 < rest.size() && rest[end + 1] == u'\n')
            breakLength = 2;
        m_pendingAt += end + breakLength;
        return true;
    }
}

QList<ProjectLine> ProjectFileReader::nextLines(int maxLines)
{
    QList<ProjectLine> lines;
    QString line;
    while (lines.size() < maxLines && takeLine(line))
        lines.append(ProjectLine::split(++m_lineNumber, std::move(line)));
    if (lines.isEmpty()) {
        m_pending.clear();
        m_pendingAt = 0;
    }
    return lines;
}

QStringList ProjectFileReader::splitFields(const QString &line)
{
    return ProjectLine::split(0, line).fields();
}
