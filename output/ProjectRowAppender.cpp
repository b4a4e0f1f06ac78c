#include "ProjectRowAppender.h"

#include "CellConversionError.h"
#include "ResultTable.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

ProjectRowAppender::ProjectRowAppender(ResultTable &table, QString fileName)
    : m_table(table), m_shownName(QFileInfo(fileName).fileName())
{
}

QString ProjectRowAppender::append(const QList<ProjectLine> &lines)
{
    m_table.beginUpdate();
    QString error;
    for (const ProjectLine &line : lines) {
        error = appendLine(line);
        if (!error.isEmpty())
            break;
    }
    m_table.endUpdate();
    return error;
}

QString ProjectRowAppender::appendLine(const ProjectLine &line)
{
    const QString where = m_shownName + u", line "_s + QString::number(line.number) + u": "_s;
    const int columns = m_table.columnCount();
    const bool tooMany = line.fieldCount() > columns;
    QList<QStringView> fields = line.fieldViews();
    if (tooMany)
        fields.resize(columns);
    try {
        m_table.appendRowViews(fields);
    } catch (const CellConversionError &error) {
        return where + u"\""_s + error.text() + u"\" in column \""_s + error.columnCaption() +
               u"\" is not a number."_s;
    }
    if (tooMany)
        return where + QString::number(line.fieldCount()) + u" fields, but the table has "_s +
               QString::number(columns) + u" columns."_s;
    return {};
}
