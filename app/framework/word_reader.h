// TWordReader: loads a whole text file, splits every line into words at
// blanks and tabs, and hands the words out one at a time as text, numbers
// or integers, moving to the next line when a line is used up. Every failure
// is raised as EInOutError naming the line and the item.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace korvex::app {

// The words of one line and the line's raw text, blanks included.
struct TWordContainer {
    QString raw;
    QStringList words;
};

class TWordReader {
public:
    // Reads and splits the whole file (as 8-bit text); the cursor starts at
    // line 0, word 0. A missing or unreadable file raises EInOutError.
    explicit TWordReader(const QString& fileName);

    bool AtEnd() const;
    int WordCount() const;
    QString ReadWord();
    long double ReadFloat();
    // A result field (ParseFieldReal) that a double holds as a finite value:
    // the graphs draw in double precision, so a value such as 1E999 is
    // refused like a word that is not a number.
    long double ReadDouble();
    int ReadInteger();
    // The word handed out last, as it stands in the file.
    const QString& LastWord() const { return lastWord_; }
    QString ReadLine();

    static TWordContainer SplitLine(const QString& line);

private:
    [[noreturn]] void FailItem(const QString& expectation) const;

    std::vector<TWordContainer> lines_;
    int lineIndex_ = 0;
    int wordIndex_ = 0;
    QString lastWord_;
};

}  // namespace korvex::app
