#pragma once

#include "ExportFormat.h"

#include <QObject>

class HarvestPage;
class UserInteraction;
struct ProgramSettings;

// The export entries of the Save menus: each writes a page's table as the user sees it
// (filter, sorting, column order, hidden columns; groups expanded) and leaves the table's
// layout as it was.
class ExportCommands : public QObject
{
    Q_OBJECT

public:
    ExportCommands(ProgramSettings &settings, UserInteraction &interaction, QObject *parent = nullptr);

    void ExportData(HarvestPage &page, ExportFormat format);

private:
    void reportCutCells(int cutCells);

    ProgramSettings &m_settings;
    UserInteraction &m_interaction;
};
