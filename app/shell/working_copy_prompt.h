// A project opened from a folder that cannot take its results (a read-only
// folder, or the examples of the installation) is opened as a working copy in
// the user's own folder, the current folder when it can be written, else the
// home folder, as `korvex run` analyses it: saving, construction stages and
// analyses then all work on the copy. The user is told where it lies.
#pragma once

#include <QString>

namespace korvex::app {

class TUserPrompts;

// The file to open in place of `fileName` (an absolute path): the file itself
// when its folder takes results, else its working copy. When no copy can be
// made the user is told why and the file itself is opened.
QString FileToOpen(const QString& fileName, const QString& programFolder, TUserPrompts& prompts);

}  // namespace korvex::app
