/*
 * Copies the project file into a temporary folder as "project." plus its own suffix and splits
 * that copy into stage side files. StageFile therefore names side files beside the copy, never
 * beside the project.
 */
#include "project/private_stage_files.h"

#include "framework/errors.h"
#include "project/stage_files.h"

#include <QFile>
#include <QFileInfo>

namespace korvex::app {

TPrivateStageFiles::TPrivateStageFiles(const QString& projectFileName, int stageCount) {
    if (!folder_.isValid()) throw EInOutError(QStringLiteral("cannot create a temporary folder"));
    copy_ = folder_.filePath(QStringLiteral("project.") + QFileInfo(projectFileName).suffix());
    if (!QFile::copy(projectFileName, copy_)) throw EInOutError(QStringLiteral("cannot copy ") + projectFileName);
    SplitStagedFile(copy_, stageCount);
}

QString TPrivateStageFiles::StageFile(int stage) const { return StageFileName(copy_, stage); }

}  // namespace korvex::app
