/*
 * Builds the main window around a multiple-document area and guards its close and drop events. The
 * editor's message and question callbacks reach prompts_ through this. prompts_ is declared after
 * editor_ and so is built after it, which means the callbacks must not run while the editor is
 * being constructed. Closing the window or dropping a file first commits pending edits and asks to
 * save changes, and it stops if either is refused.
 */
#include "shell/main_form.h"

#include "project/program_data.h"
#include "shell/dialog_prompts.h"
#include "shell/display_name.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>

namespace korvex::app {

TMainForm::TMainForm(std::unique_ptr<TUserPrompts> prompts, TWindowFactories factories, QWidget* parent)
    : QMainWindow(parent),
      editor_([this](const QString& message) { prompts_->Information(message); },
              [this](const QString& question) { return prompts_->Confirm(question, false) == TAnswer::Yes; }),
      prompts_(prompts ? std::move(prompts) : std::make_unique<TDialogPrompts>(this)),
      browser_(std::make_unique<TDesktopBrowser>([this](const QUrl& page) { BrowserFailed(page); })),
      factories_(std::move(factories)),
      programFolder_(QCoreApplication::applicationDirPath()),
      mdi_(new QMdiArea(this)),
      stageStatus_(new QLabel(this)) {
    setCentralWidget(mdi_);
    setAcceptDrops(true);
    stageStatus_->setObjectName(QStringLiteral("StageStatus"));
    statusBar()->addWidget(stageStatus_);
    connect(&graphs_, &TGraphSet::information, this, [this](const QString& text) { prompts_->Information(text); });
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TMainForm::ActiveChildChanged);
    CreateMenus();
    CreateToolBar();
    // The work area takes most of the screen, so that data and table windows
    // open at the size their content needs.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableSize() * 0.9);
}

TMainForm::~TMainForm() {
    // The child windows refer to the project; they go first.
    for (QMdiSubWindow* child : mdi_->subWindowList()) delete child;
}

void TMainForm::StartUp(const QString& commandLineFile) {
    ReadSettings();
    QString name = commandLineFile;
    // A name with no dot, such as "wall", becomes "wall.rw4d". A dot anywhere in the name, even in
    // a folder as in "v1.2/wall", leaves it unchanged.
    if (!name.isEmpty() && !name.contains(QLatin1Char('.'))) name += QLatin1String(".rw4d");
    // A name that does not exist falls back to a new project without telling the user.
    if (!name.isEmpty() && QFileInfo::exists(name))
        OpenNamedFile(QFileInfo(name).absoluteFilePath());
    else
        NewProject();
}

void TMainForm::UpdateCaption() {
    setWindowTitle(QStringLiteral("KORVEX 2015.5.21 - ") + DisplayName(Project().FileName));
}

void TMainForm::UpdateStageDisplay() {
    // With a single stage the stage menu is hidden and the status text is cleared, since 0 shows
    // no number.
    const bool staged = Project().StageCount > 1;
    ShowStageNumber(staged ? Project().CurrentStage : 0);
    stageMenu_->menuAction()->setVisible(staged);
    UpdateStageButtons();
}

void TMainForm::ShowStageNumber(int stage) {
    stageStatus_->setText(stage > 0 ? QStringLiteral("Construction Stage Number: ") + QString::number(stage) : QString());
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Either refusal keeps the window open. Settings are written and the children closed only
    // after both steps pass.
    if (!CommitEdits() || !AskToSaveChanges()) {
        event->ignore();
        return;
    }
    WriteSettings();
    CloseChildWindows();
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag that carries URLs is accepted; whether the URL is a local file is checked only on
    // drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Of several files dropped at once only the first is opened.
void TMainForm::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    // The drop is already accepted, even if the user then cancels at the save question.
    if (CommitEdits() && AskToSaveChanges()) OpenNamedFile(urls.first().toLocalFile());
}

}  // namespace korvex::app
