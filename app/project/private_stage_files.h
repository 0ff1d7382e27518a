// The side files of a staged project made in a private folder, for a tool
// that reads the stages without writing beside the project: the project
// file is copied there and split, and the folder goes when the object goes.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace korvex::app {

class TPrivateStageFiles {
public:
    // Raises EInOutError when the folder cannot be made or the project file
    // cannot be copied, read or split.
    TPrivateStageFiles(const QString& projectFileName, int stageCount);

    QString StageFile(int stage) const;

private:
    QTemporaryDir folder_;
    QString copy_;
};

}  // namespace korvex::app
