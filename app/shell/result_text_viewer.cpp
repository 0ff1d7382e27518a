/*
 * Shows each text file of a run in a read-only tab of a dialog, using a fixed-pitch font with no
 * line wrapping. The files list is stored in files_ in the same order as the tabs, so a tab index
 * also indexes files_, and ShowFile, SaveAs and the find field all act on the current tab. Find
 * Next searches the current tab's text, Copy works on what it shows, and Save As copies the file
 * from disk rather than the shown text. The prompts object is held by reference and must outlive
 * the dialog.
 */
#include "shell/result_text_viewer.h"

#include "shell/user_prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace korvex::app {
namespace {

// The engine writes its text files in Latin-1.
QString FileText(const QString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened does not stop the dialog; its tab shows a line naming the file
    // instead.
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("%1 cannot be read.").arg(fileName);
    // Latin-1 maps every byte to one character, so any file content decodes without loss or
    // failure.
    return QString::fromLatin1(file.readAll());
}

QPlainTextEdit* TextPage(const QString& fileName) {
    auto* editor = new QPlainTextEdit(FileText(fileName));
    editor->setReadOnly(true);
    // The report's tables line up in columns only in a fixed-pitch font.
    editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Without wrapping, long report lines stay whole and their columns stay aligned.
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    return editor;
}

QPushButton* Button(const QString& text, QBoxLayout& row) {
    auto* button = new QPushButton(text);
    // Buttons in a dialog are auto-default otherwise, and Enter in the find field would also press
    // one of them instead of only searching.
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

}  // namespace

TResultTextViewer::TResultTextViewer(const QList<TViewedFile>& files, TUserPrompts& prompts, QWidget* parent)
    : QDialog(parent), files_(files), prompts_(prompts), tabs_(new QTabWidget), findField_(new QLineEdit),
      findResult_(new QLabel) {
    setWindowTitle(QStringLiteral("Output Text"));
    // Tabs are added in the order of files_, which keeps each tab index equal to its file's index.
    for (const TViewedFile& file : files_) tabs_->addTab(TextPage(file.FileName), file.Title);
    findField_->setPlaceholderText(QStringLiteral("Find"));
    auto* row = new QHBoxLayout;
    row->addWidget(findField_);
    QPushButton* findNext = Button(QStringLiteral("Find &Next"), *row);
    // The stretch factor of 1 lets the result label take the spare width of the row.
    row->addWidget(findResult_, 1);
    QPushButton* copy = Button(QStringLiteral("&Copy"), *row);
    QPushButton* saveAs = Button(QStringLiteral("Save &As..."), *row);
    QPushButton* close = Button(QStringLiteral("Close"), *row);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(row);
    const auto find = [this] { FindNext(findField_->text()); };
    connect(findField_, &QLineEdit::returnPressed, this, find);
    connect(findNext, &QPushButton::clicked, this, find);
    connect(copy, &QPushButton::clicked, this, &TResultTextViewer::Copy);
    connect(saveAs, &QPushButton::clicked, this, &TResultTextViewer::SaveAs);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    resize(900, 650);
}

void TResultTextViewer::ShowFile(int index) { tabs_->setCurrentIndex(index); }

QString TResultTextViewer::CurrentText() const { return CurrentEditor()->toPlainText(); }

// The cast holds because every tab is built by TextPage as a QPlainTextEdit.
QPlainTextEdit* TResultTextViewer::CurrentEditor() const { return static_cast<QPlainTextEdit*>(tabs_->currentWidget()); }

bool TResultTextViewer::FindNext(const QString& text) {
    QPlainTextEdit* editor = CurrentEditor();
    // An empty search text never searches; found stays false and the result label is cleared
    // below.
    bool found = !text.isEmpty() && editor->find(text);
    if (!found && !text.isEmpty()) {
        // Wraps around once: with two matches and the cursor past the second, the first search
        // fails, and the search from the start selects the first match.
        editor->moveCursor(QTextCursor::Start);
        found = editor->find(text);
    }
    // The label only speaks for a non-empty text that is absent from the whole tab.
    findResult_->setText(found || text.isEmpty() ? QString() : QStringLiteral("\"%1\" is not in this text.").arg(text));
    return found;
}

void TResultTextViewer::Copy() {
    const QTextCursor cursor = CurrentEditor()->textCursor();
    // The selection of a plain-text edit holds U+2029 between its lines.
    const QString text = cursor.hasSelection() ? cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                                               : CurrentText();
    QApplication::clipboard()->setText(text);
}

void TResultTextViewer::SaveAs() {
    const TViewedFile& file = files_[tabs_->currentIndex()];
    const QString suffix = QFileInfo(file.FileName).suffix();
    const std::optional<QString> name =
        prompts_.SaveFileName(QStringLiteral("Save %1 As").arg(file.Title), QFileInfo(file.FileName).fileName(),
                              QStringLiteral("%1 (*.%2)|*.%2|All files (*.*)|*.*").arg(file.Title, suffix));
    // Choosing the source's own name is skipped, because the removal on the next line would delete
    // the file before copying it.
    if (!name || *name == file.FileName) return;
    // QFile::copy fails when the target exists, so any file already under the chosen name is
    // removed first.
    QFile::remove(*name);
    if (!QFile::copy(file.FileName, *name)) prompts_.Information(QStringLiteral("%1 could not be written.").arg(*name));
}

}  // namespace korvex::app
