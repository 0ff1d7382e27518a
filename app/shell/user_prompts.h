// The questions and messages the shell puts to the user: information boxes,
// confirmations, the file dialogs, and documents handed to the desktop. The
// main window asks through this interface so that a test can answer in
// place of the user.
#pragma once

#include <QString>
#include <optional>

namespace korvex::app {

enum class TAnswer { Yes, No, Cancel };

struct TOpenChoice {
    QString fileName;
    int filterIndex = 0;  // 0-based position of the chosen filter
};

struct TSaveChoice {
    QString fileName;
    int filterIndex = 0;  // 0-based position of the chosen filter
};

class TUserPrompts {
public:
    virtual ~TUserPrompts() = default;

    virtual void Information(const QString& text) = 0;
    // A warning about the project (shown with the warning icon).
    virtual void Warning(const QString& text) { Information(text); }
    // Yes / No, with Cancel as a third button when asked for.
    virtual TAnswer Confirm(const QString& text, bool withCancel) = 0;
    // An existing file chosen with one of the filters ("Name (*.x)|*.x|...").
    virtual std::optional<TOpenChoice> OpenFileName(const QString& filter) = 0;
    // A file name to save under, or none on Cancel; asks before overwriting.
    virtual std::optional<QString> SaveFileName(const QString& title, const QString& proposal,
                                                const QString& filter) = 0;
    // The same with the filter the user chose, offered from `filterIndex`;
    // prompts without a choice of filters keep the one offered.
    virtual std::optional<TSaveChoice> SaveFileChoice(const QString& title, const QString& proposal,
                                                      const QString& filter, int filterIndex) {
        const std::optional<QString> name = SaveFileName(title, proposal, filter);
        if (!name) return std::nullopt;
        return TSaveChoice{*name, filterIndex};
    }
    // Opens a saved document with the desktop's program for its type; false
    // when no program could open it. Prompts without a desktop open nothing.
    virtual bool OpenDocument(const QString& fileName) {
        (void)fileName;
        return false;
    }
};

}  // namespace korvex::app
