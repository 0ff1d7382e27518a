// The program's own read-only viewer of the text files of a run (the report
// and the run notes), for when no outside text editor can be started: one tab
// per file, a find field, Copy and Save As.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace korvex::app {

class TUserPrompts;

struct TViewedFile {
    QString Title;
    QString FileName;
};

class TResultTextViewer : public QDialog {
    Q_OBJECT
public:
    TResultTextViewer(const QList<TViewedFile>& files, TUserPrompts& prompts, QWidget* parent = nullptr);

    void ShowFile(int index);
    QString CurrentText() const;
    // Selects the next match after the cursor, from the top again after the
    // last one; false when the text holds none.
    bool FindNext(const QString& text);
    // Copies the selection, or the whole text when nothing is selected.
    void Copy();
    // Writes the shown file, as it was read, under a name the user chooses.
    void SaveAs();

private:
    QPlainTextEdit* CurrentEditor() const;

    QList<TViewedFile> files_;
    TUserPrompts& prompts_;
    QTabWidget* tabs_;
    QLineEdit* findField_;
    QLabel* findResult_;
};

}  // namespace korvex::app
