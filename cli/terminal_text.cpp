/*
 * Rewrites a message's line endings as line breaks and returns it as a std::string.
 */
#include "terminal_text.h"

namespace korvex::cli {

std::string terminalText(const QString& message) {
    QString text = message;
    // Pairs go first, so "\r\n" yields one line break, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.toStdString();
}

}  // namespace korvex::cli
