// File New, Save, Open and the recent files of the main window.
#include "fake_prompts.h"
#include "project/program_data.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

// Saving a new project, opening another one and reading the file back must bring back the edited
// values, proving they were written and read rather than left in memory. The window title is
// expected to show the saved name with its first letter upper-cased ("RoundTrip.rw5d" for
// "roundTrip.rw5d").
TEST(FileCommandsTest, NewProjectSavedAndOpenedAgainKeepsItsValues) {
    TShellFixture shell;
    shell.form.FileNewClick();
    EXPECT_EQ(shell.form.windowTitle(), QStringLiteral("KORVEX 2015.5.21 - NewWall.rw5d"));
    shell.form.Project().Title = QStringLiteral("Round trip wall");
    shell.form.Project().Increments = 40;
    shell.form.Project().MarkModified();
    const QString name = shell.folder.filePath(QStringLiteral("roundTrip.rw5d"));
    // The new project has only the default name, so FileSaveClick opens the save dialog and takes
    // this queued name; with an empty queue the fake returns nullopt, the dialog counts as
    // cancelled and nothing is saved.
    shell.prompts->saveNames.push_back(name);

    ASSERT_TRUE(shell.form.FileSaveClick());
    EXPECT_FALSE(shell.form.Project().IsModified());
    EXPECT_EQ(shell.form.windowTitle(), QStringLiteral("KORVEX 2015.5.21 - RoundTrip.rw5d"));

    // No question is asked here because the save cleared the modified flag, and the reset to "New
    // Wall" makes sure the checks below see values read from the file.
    shell.form.FileNewClick();
    EXPECT_EQ(shell.form.Project().Title, QStringLiteral("New Wall"));
    shell.form.OpenNamedFile(name);
    EXPECT_EQ(shell.form.Project().Title, QStringLiteral("Round trip wall"));
    EXPECT_EQ(shell.form.Project().Increments, 40);
    EXPECT_EQ(shell.prompts->messages.last(),
              QStringLiteral("Data file: RoundTrip.rw5d, has been read by KORVEX 2015"));
    // Opening a file puts it at the front of the recent files.
    EXPECT_EQ(shell.form.RecentFiles().Names().first(), name);
}

TEST(FileCommandsTest, AnsweringNoAtTheSavePromptDropsTheChangesWithoutWriting) {
    TShellFixture shell;
    const QString data = shell.CopyExample(QStringLiteral("cantilever_sheet_pile_english.rw5d"));
    shell.form.OpenNamedFile(data);
    const QDateTime written = QFileInfo(data).lastModified();
    shell.form.Project().Title = QStringLiteral("changed");
    shell.form.Project().MarkModified();
    // Confirm pops this answer; with an empty queue the fake answers Cancel when a cancel button
    // is offered, which would keep the project instead.
    shell.prompts->answers.push_back(TAnswer::No);

    shell.form.FileNewClick();

    EXPECT_EQ(shell.prompts->questions, QStringList{QStringLiteral("Do you want to save any changes?")});
    EXPECT_EQ(shell.form.Project().FileName, QStringLiteral("NewWall.rw5d"));
    // An unchanged modification time shows that No dropped the edits without writing the opened
    // file.
    EXPECT_EQ(QFileInfo(data).lastModified(), written);
}

TEST(FileCommandsTest, CancelAtTheSavePromptKeepsTheProject) {
    TShellFixture shell;
    shell.form.Project().Title = QStringLiteral("unsaved");
    shell.form.Project().MarkModified();
    shell.prompts->answers.push_back(TAnswer::Cancel);

    shell.form.FileNewClick();

    EXPECT_EQ(shell.form.Project().Title, QStringLiteral("unsaved"));
}

// A project named with an older extension is not saved under that name: Save opens the dialog
// instead, and the queued nullopt cancels it, so it returns false. The empty queue proves the
// dialog was opened, and no file may exist under the old name.
TEST(FileCommandsTest, SavingAnOlderFormatAsksForANameEndingInTheCurrentExtension) {
    TShellFixture shell;
    shell.form.Project().FileName = shell.folder.filePath(QStringLiteral("old.rw4d"));
    shell.prompts->saveNames.push_back(std::nullopt);

    EXPECT_FALSE(shell.form.FileSaveClick());
    EXPECT_TRUE(shell.prompts->saveNames.empty());
    EXPECT_FALSE(QFileInfo::exists(shell.folder.filePath(QStringLiteral("old.rw4d"))));
}

TEST(FileCommandsTest, RecentFilesKeepTheMostRecentFirstAndAtMostTen) {
    TShellFixture shell;
    QStringList names;
    // Eleven saves under different names: the oldest, wall0, must fall off a list of ten.
    for (int i = 0; i < 11; ++i) {
        names << shell.folder.filePath(QStringLiteral("wall%1.rw5d").arg(i));
        shell.prompts->saveNames.push_back(names.last());
        shell.form.FileSaveAsClick();
    }
    QStringList expected;
    for (int i = 10; i >= 1; --i) expected << names[i];
    EXPECT_EQ(shell.form.RecentFiles().Names(), expected);

    // Opening the same file twice moves it to the front once, with no duplicate, and pushes wall10
    // to second place.
    shell.form.OpenNamedFile(names[5]);
    shell.form.OpenNamedFile(names[5]);
    EXPECT_EQ(shell.form.RecentFiles().Names().first(), names[5]);
    EXPECT_EQ(shell.form.RecentFiles().Names().at(1), names[10]);
    EXPECT_EQ(shell.form.RecentFiles().Names().count(names[5]), 1);
    // Entry 0 is numbered 1; the name is shown relative to the given folder when the file lies in
    // it, and as the full path otherwise.
    EXPECT_EQ(shell.form.RecentFiles().MenuText(0, shell.folder.path()), QStringLiteral("1 wall5.rw5d"));
    EXPECT_EQ(shell.form.RecentFiles().MenuText(0, QStringLiteral("/elsewhere")), QStringLiteral("1 ") + names[5]);

    // The list is kept for the next session.
    TShellFixture next;
    // A second fixture starts up its own form and still sees names[5] first, so the list is read
    // back at start-up, not held by the first form.
    EXPECT_EQ(next.form.RecentFiles().Names().first(), names[5]);
}

// An unreadable file yields an empty array, so the comparison below fails instead of the test
// stopping.
QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that is not a project, or not a whole one, must never become the
// project's file, or the next Save would overwrite it.
TEST(FileCommandsTest, FileThatCannotBeReadIsNamedAndNeverBecomesTheProjectsFile) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"notes.txt", "Shopping list\nbread\n"},
        {"truncated.rw5d", "Cut short\r\n1 0\t1\t0\t2\t2 0 1 0 0\r\n"},
    };
    for (const auto& c : cases) {
        TShellFixture shell;
        // A real project is opened first, so the check below shows that a failed open leaves a new
        // project under the default name rather than the previous file's.
        shell.form.OpenNamedFile(shell.CopyExample(QStringLiteral("cantilever_sheet_pile_english.rw5d")));
        const QString foreign = shell.folder.filePath(QLatin1String(c.name));
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        // Cleared so that only the message about the foreign file is counted.
        shell.prompts->messages.clear();

        shell.form.OpenNamedFile(foreign);

        ASSERT_EQ(shell.prompts->messages.size(), 1) << c.name;
        EXPECT_TRUE(shell.prompts->messages.first().contains(foreign)) << shell.prompts->messages.first().toStdString();
        EXPECT_EQ(shell.form.Project().FileName, QStringLiteral("NewWall.rw5d")) << c.name;
        EXPECT_EQ(shell.form.windowTitle(), QStringLiteral("KORVEX 2015.5.21 - NewWall.rw5d")) << c.name;
        EXPECT_FALSE(shell.form.RecentFiles().Names().contains(foreign)) << c.name;
        // Save must ask for a name (the project is the default one); cancelling it leaves the
        // foreign bytes untouched.
        shell.prompts->saveNames.push_back(std::nullopt);
        EXPECT_FALSE(shell.form.FileSaveClick()) << c.name;
        EXPECT_EQ(Contents(foreign), c.bytes) << c.name;
    }
}

// Unlike a file that exists but cannot be read, a missing one leaves the previously opened project
// and its file name in place.
TEST(FileCommandsTest, RecentFileThatNoLongerExistsIsNamedAndTheProjectStays) {
    TShellFixture shell;
    const QString data = shell.CopyExample(QStringLiteral("cantilever_sheet_pile_english.rw5d"));
    shell.form.OpenNamedFile(data);
    const QString title = shell.form.Project().Title;
    const QString removed = shell.folder.filePath(QStringLiteral("removed.rw5d"));
    shell.prompts->messages.clear();

    shell.form.OpenNamedFile(removed);

    ASSERT_EQ(shell.prompts->messages.size(), 1);
    // The message names the file, then gives the system's reason after a "\r".
    EXPECT_EQ(shell.prompts->messages.first(), QStringLiteral("Data file: ") + removed +
                                                   QStringLiteral(", could not be read by KORVEX 2015.\r"
                                                                  "No such file or directory"));
    EXPECT_EQ(shell.form.Project().FileName, data);
    EXPECT_EQ(shell.form.Project().Title, title);
}

}  // namespace
}  // namespace korvex::app::test
