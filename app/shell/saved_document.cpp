/*
 * Asks Yes or No without a Cancel button; the noProgram message appears only when the answer was
 * Yes and the desktop could not open the file.
 */
#include "shell/saved_document.h"

#include "shell/user_prompts.h"

namespace korvex::app {

void OfferToOpen(TUserPrompts& prompts, const QString& file, const QString& question, const QString& noProgram) {
    if (prompts.Confirm(question, false) != TAnswer::Yes || prompts.OpenDocument(file)) return;
    prompts.Information(noProgram);
}

}  // namespace korvex::app
