// User prompts answered by the test: messages are recorded, confirmations
// and file dialogs take the answers the test queued.
#pragma once

#include "shell/main_form.h"
#include "shell/user_prompts.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>

namespace korvex::app::test {

class TFakePrompts : public TUserPrompts {
public:
    QStringList messages;
    QStringList warnings;
    QStringList questions;
    std::deque<TAnswer> answers;
    std::deque<std::optional<QString>> saveNames;
    std::deque<std::optional<TOpenChoice>> openChoices;
    QStringList saveProposals;
    std::vector<int> offeredFilters;  // the filter each save dialog was opened with
    std::optional<int> chosenFilter;  // the filter the user picks; none keeps the one offered
    QStringList openedDocuments;
    bool documentsOpen = true;  // whether the desktop has a program for them

    void Information(const QString& text) override { messages << text; }
    void Warning(const QString& text) override { warnings << text; }
    TAnswer Confirm(const QString& text, bool withCancel) override {
        questions << text;
        if (answers.empty()) return withCancel ? TAnswer::Cancel : TAnswer::No;
        const TAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<TOpenChoice> OpenFileName(const QString&) override { return Next(openChoices); }
    std::optional<QString> SaveFileName(const QString&, const QString& proposal, const QString&) override {
        saveProposals << proposal;
        return Next(saveNames);
    }
    std::optional<TSaveChoice> SaveFileChoice(const QString& title, const QString& proposal, const QString& filter,
                                              int filterIndex) override {
        offeredFilters.push_back(filterIndex);
        const std::optional<QString> name = SaveFileName(title, proposal, filter);
        if (!name) return std::nullopt;
        return TSaveChoice{*name, chosenFilter.value_or(filterIndex)};
    }
    bool OpenDocument(const QString& fileName) override {
        openedDocuments << fileName;
        return documentsOpen;
    }

private:
    template <typename T>
    static std::optional<T> Next(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        std::optional<T> next;
        next.swap(queue.front());
        queue.pop_front();
        return next;
    }
};

// A main window with fake prompts and a temporary folder; the program folder
// holds a copy of the engine library unless asked otherwise.
struct TShellFixture {
    QTemporaryDir folder;
    TFakePrompts* prompts = new TFakePrompts;
    TMainForm form;

    explicit TShellFixture(TWindowFactories windows = {})
        : form(std::unique_ptr<TUserPrompts>(prompts), std::move(windows)) {
        QDir(folder.path()).mkdir(QStringLiteral("bin"));
        form.SetProgramFolder(ProgramFolder());
        form.StartUp({});
    }
    QString ProgramFolder() const { return folder.filePath(QStringLiteral("bin")); }
    // A copy of the engine library in a folder of the installation: beside
    // the program, or where the package puts it ("lib/korvex/engine").
    void InstallEngine(const QString& into = QStringLiteral("bin")) const {
        QDir(folder.path()).mkpath(into);
        QFile::copy(QStringLiteral(KORVEX_ENGINE_LIBRARY), folder.filePath(into + QStringLiteral("/libKorvex2015_DLL.so")));
    }
    // A copy of a shipped example with the results of its golden run beside
    // it, as a project that was analysed before.
    QString CopyAnalysedExample(const QString& name) const {
        const QString copy = CopyExample(name);
        const QString base = copy.left(copy.size() - 5);
        const QString golden = QStringLiteral(KORVEX_GOLDEN_DIR "/") + name.left(name.size() - 5) + QStringLiteral("/wall");
        for (const char* extension : {".rw5p", ".rw5o"})
            QFile::copy(golden + QLatin1String(extension), base + QLatin1String(extension));
        return copy;
    }
    // A copy of a shipped example in the temporary folder.
    QString CopyExample(const QString& name) const {
        const QString copy = folder.filePath(name);
        QFile::copy(QStringLiteral(KORVEX_EXAMPLES "/") + name, copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }
};

}  // namespace korvex::app::test
