/*
 * Drives the export dialog over an empty graph set. The dialog is given a filter that marks list
 * position 0 as unavailable, and a saver that records each call and runs the supplied writer into
 * a temporary directory. The tests check the checklist of seven graphs and the Generate button's
 * enabled state. They also check that Generate hands the checked graphs to the saver, leaving
 * exactly one readable workbook, and what the notes say.
 */
#include "graphics/widgets/export_dialog.h"

#include "graphics/graph_set.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

class ExportDialogTest : public ::testing::Test {
protected:
    ExportDialogTest()
        : dialog_(graphs_, [](int position) { return position != 0; }, [this](const TWorkbookWriter& write) {
              ++saves_;
              // written_ keeps whatever the writer returns; the generate test expects an empty
              // string.
              written_ = write(dir_.filePath(QStringLiteral("chosen.xlsx")));
          }) {
        // Fills the checklist; the lookups below rely on it having run.
        dialog_.FormActivate();
        list_ = dialog_.findChild<QListWidget*>(QStringLiteral("CheckListBoxPlots"));
        generate_ = dialog_.findChild<QPushButton*>(QStringLiteral("Button3"));
    }

    TGraphSet graphs_;
    QTemporaryDir dir_;
    int saves_ = 0;
    // This sentinel text tells a saver that was never called apart from one whose writer returned
    // an empty string.
    QString written_ = QStringLiteral("<not written>");
    // Members are built in declaration order, so graphs_, dir_, saves_ and written_ already exist
    // when the dialog and the saver lambda that uses them are constructed.
    TDlgExport dialog_;
    QListWidget* list_ = nullptr;
    QPushButton* generate_ = nullptr;
};

TEST_F(ExportDialogTest, UnavailableGraphIsGreyedAndStaysUnchecked) {
    ASSERT_EQ(list_->count(), 7);
    EXPECT_EQ(list_->item(0)->text(), QStringLiteral("p-y Curves"));
    EXPECT_EQ(list_->item(6)->text(), QStringLiteral("Earth Pressure Combined"));
    EXPECT_FALSE(list_->item(0)->flags().testFlag(Qt::ItemIsEnabled));
    EXPECT_EQ(list_->item(0)->checkState(), Qt::Unchecked);
    dialog_.SelectAllClick();
    EXPECT_EQ(list_->item(0)->checkState(), Qt::Unchecked);
    // Of the seven graphs, Select All checks only the six that are enabled.
    EXPECT_EQ(dialog_.CheckedCount(), 6);
}

TEST_F(ExportDialogTest, GenerateIsEnabledOnlyWhileAGraphIsChecked) {
    dialog_.UnselectAllClick();
    EXPECT_FALSE(generate_->isEnabled());
    list_->item(3)->setCheckState(Qt::Checked);
    EXPECT_TRUE(generate_->isEnabled());
}

// The dialog hands the workbook of the checked graphs to the saver, which
// decides where it goes and what the user is told.
TEST_F(ExportDialogTest, GenerateHandsTheCheckedGraphsToTheSaver) {
    dialog_.UnselectAllClick();
    list_->item(2)->setCheckState(Qt::Checked);
    dialog_.GenerateClick();
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(written_, QString());
    const QString workbook = dir_.filePath(QStringLiteral("chosen.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(workbook));
    // Masking with ReadOther checks that other users can read the file.
    EXPECT_EQ(QFileInfo(workbook).permissions() & QFile::ReadOther, QFile::ReadOther) << "a document like any other";
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("chosen.xlsx")})
        << "no draft left behind";
}

TEST_F(ExportDialogTest, NotesNoLongerPromiseARunningSpreadsheetProgram) {
    QStringList notes;
    for (const QLabel* label : dialog_.findChildren<QLabel*>()) notes << label->text();
    EXPECT_FALSE(notes.join(u' ').contains(QStringLiteral("Excel instance")));
    EXPECT_TRUE(notes.join(u' ').contains(QStringLiteral("You choose where the workbook")));
}

}  // namespace
}  // namespace korvex::app
