// Where an exported workbook goes: the user chooses the file, by default
// beside the project and named after it; the workbook is written there and
// the user is offered to open it, and told plainly, with the file's name,
// when no program could.
#pragma once

#include "graphics/workbook_saver.h"

namespace korvex::app {

class TUserPrompts;

// The file proposed for the workbook of a project: its folder and name
// with the extension ".xlsx".
QString WorkbookProposal(const QString& projectFile);

void DeliverWorkbook(TUserPrompts& prompts, const QString& projectFile, const TWorkbookWriter& write);

}  // namespace korvex::app
