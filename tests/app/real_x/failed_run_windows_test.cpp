// A run the engine stops on bad data, on a real X server with the program's
// own message boxes: one box that says the run failed and why, and the
// report then read in the program's own viewer when no text editor starts.
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/table_columns.h"
#include "real_x_screen.h"
#include "shell/main_form.h"
#include "shell/result_text_viewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

// Answers every message box that opens: its text is kept, the first one is
// photographed, and the box is closed as the user would.
class TMessageBoxWatch {
public:
    TMessageBoxWatch() {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            Settle();
            texts << box->text();
            if (photograph) SaveScreenshot(QStringLiteral("message %1").arg(texts.size()));
            box->accept();
        });
        timer_.start();
    }
    QStringList texts;
    bool photograph = false;

private:
    QTimer timer_;
};

TEST(FailedRunOnX, OneMessageSaysTheRunFailedAndWhyAndTheReportOpensInTheViewer) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("bin"));
    QFile::copy(QStringLiteral(KORVEX_ENGINE_LIBRARY), folder.filePath(QStringLiteral("bin/libKorvex2015_DLL.so")));
    const QString data = folder.filePath(QStringLiteral("layers.rw5d"));
    QFile::copy(QStringLiteral(KORVEX_EXAMPLES "/staged_excavation_layered_si.rw5d"), data);
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner);
    TMessageBoxWatch boxes;  // opening the project tells so in a box
    TMainForm form;
    form.SetProgramFolder(folder.filePath(QStringLiteral("bin")));
    form.resize(1200, 900);
    form.show();
    form.OpenNamedFile(data);
    // Layer 1 down to -4 m, layer 2 down to 15 m: the first layer ends above its top.
    TGridTable& layers = form.Project().Tables().SoilLayers();
    layers.Cell(TSoilLayerColumn::Bottom, 0).SetFloat(-4);
    layers.Cell(TSoilLayerColumn::Bottom, 1).SetFloat(15);
    form.Project().MarkModified();
    Settle();
    boxes.texts.clear();
    boxes.photograph = true;

    form.findChild<QAction*>(QStringLiteral("CompRun"))->trigger();
    Settle(300);

    ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join(QStringLiteral("\n--\n")).toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral(" failed."))) << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("ERROR --"))) << boxes.texts[0].toStdString();
    EXPECT_FALSE(boxes.texts[0].contains(QStringLiteral("completed"), Qt::CaseInsensitive));

    form.EditorPath = folder.filePath(QStringLiteral("no-such-editor"));
    form.findChild<QAction*>(QStringLiteral("CompEditOutput"))->trigger();
    auto* viewer = form.findChild<TResultTextViewer*>();
    ASSERT_NE(viewer, nullptr);
    viewer->FindNext(QStringLiteral("ERROR --"));
    Settle(300);
    SaveScreenshot(QStringLiteral("report in the viewer"));
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(ScreenGeometry().contains(ScreenRect(*viewer))) << "the viewer stands whole on the screen";
}

}  // namespace
}  // namespace korvex::app::test
