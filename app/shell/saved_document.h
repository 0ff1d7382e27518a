// A document the user has just saved (a workbook, a calculation report):
// offered to be opened with the desktop's program for its type, and the
// user told plainly, with the file's name, when no program could open it.
#pragma once

#include <QString>

namespace korvex::app {

class TUserPrompts;

// `question` ends in asking whether to open the file; `noProgram` says
// that no program could, and where the file is.
void OfferToOpen(TUserPrompts& prompts, const QString& file, const QString& question, const QString& noProgram);

}  // namespace korvex::app
