/*
 * Loads a project file into a table and saves a preview page of its records; a problem from either
 * step is printed and gives exit code 1.
 */
#include "PreviewCommand.h"

#include "PreviewPage.h"
#include "ProblemText.h"
#include "ProjectFileInput.h"
#include "ResultTable.h"

#include <cstdio>
#include <numeric>

PreviewCommand::PreviewCommand(PreviewCommandLine line) : m_line(std::move(line)) {}

int PreviewCommand::run()
{
    ResultTable table(m_line.kind);
    std::optional<Problem> problem = loadProjectFile(m_line.input, table);
    if (!problem) {
        QList<int> records(table.recordCount());
        // Selects every record by its index: three records give 0, 1, 2.
        std::iota(records.begin(), records.end(), 0);
        problem = PreviewPage::save(table, records, m_line.page);
    }
    if (!problem)
        return 0;
    std::fprintf(stderr, "%s\n", problemText(*problem).toLocal8Bit().constData());
    return 1;
}
