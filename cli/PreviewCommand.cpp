#include "PreviewCommand.h"

#include "PreviewPage.h"
#include "ProjectFileInput.h"
#include "ResultTable.h"

#include <cstdio>
#include <numeric>

using namespace Qt::StringLiterals;

PreviewCommand::PreviewCommand(PreviewCommandLine line) : m_line(std::move(line)) {}

int PreviewCommand::run()
{
    ResultTable table(m_line.kind);
    QString error = loadProjectFile(m_line.input, table);
    if (error.isEmpty()) {
        QList<int> records(table.recordCount());
        std::iota(records.begin(), records.end(), 0);
        error = PreviewPage::save(table, records, m_line.page);
        if (!error.isEmpty())
            error = m_line.page + u": "_s + error;
    }
    if (error.isEmpty())
        return 0;
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
}
