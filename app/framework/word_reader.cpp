#include "framework/word_reader.h"

#include "framework/decimal_separator.h"
#include "framework/errors.h"
#include "framework/number_text.h"

#include <QFile>
#include <cmath>

namespace korvex::app {

namespace {

const QString kIncomplete = QStringLiteral("This file either invalid or incomplete.");

bool IsBlank(QChar c) { return c.unicode() <= 32; }

// Lines end at CR LF, LF or a lone CR. An empty file is one empty line; a
// line end at the very end of the file starts no further line.
QStringList SplitIntoLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size() || lines.isEmpty()) lines << text.mid(start);
    return lines;
}

}  // namespace

TWordReader::TWordReader(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw EInOutError(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw EInOutError(file.errorString());
    for (const QString& line : SplitIntoLines(QString::fromLatin1(bytes))) lines_.push_back(SplitLine(line));
}

// Words part at blanks and tabs; other control characters are blanks at
// either end of a word only.
TWordContainer TWordReader::SplitLine(const QString& line) {
    TWordContainer container{line, {}};
    qsizetype end = line.size();
    while (end > 0 && IsBlank(line[end - 1])) --end;
    qsizetype i = 0;
    while (i < end) {
        while (i < end && IsBlank(line[i])) ++i;
        const qsizetype start = i;
        while (i < end && line[i] != u' ' && line[i] != u'\t') ++i;
        if (i > start) container.words << line.mid(start, i - start);
    }
    return container;
}

bool TWordReader::AtEnd() const { return lineIndex_ >= static_cast<int>(lines_.size()); }

int TWordReader::WordCount() const { return AtEnd() ? 0 : static_cast<int>(lines_[lineIndex_].words.size()); }

QString TWordReader::ReadWord() {
    if (!AtEnd() && wordIndex_ >= WordCount()) {
        ++lineIndex_;
        wordIndex_ = 0;
    }
    if (AtEnd()) throw EInOutError(kIncomplete);
    // A line without words met inside the file has nothing to hand out; it is
    // reported as its first item.
    if (WordCount() == 0)
        throw EInOutError(QStringLiteral("Error on Line %1 Item 1\rA value was expected but the line is empty.")
                              .arg(lineIndex_ + 1));
    lastWord_ = lines_[lineIndex_].words[wordIndex_++];
    return lastWord_;
}

long double TWordReader::ReadFloat() {
    const TPointSeparator point;
    const auto value = ParseReal(ReadWord(), u'.');
    if (!value) FailItem(QStringLiteral("A floating point number was expected but not found."));
    return *value;
}

long double TWordReader::ReadDouble() {
    const auto field = ParseFieldReal(ReadWord());
    if (!field) FailItem(QStringLiteral("A floating point number was expected but not found."));
    const long double value = *field;
    if (!std::isfinite(static_cast<double>(value)))
        FailItem(QStringLiteral("A number between -1.7E308 and 1.7E308 was expected but not found."));
    return value;
}

int TWordReader::ReadInteger() {
    const auto value = ParseInt32(ReadWord(), DecimalSeparator());
    if (!value) FailItem(QStringLiteral("An integer was expected but not found."));
    return *value;
}

QString TWordReader::ReadLine() {
    if (AtEnd()) throw EInOutError(kIncomplete);
    const QString line = lines_[lineIndex_].raw;
    ++lineIndex_;
    wordIndex_ = 0;
    return line;
}

void TWordReader::FailItem(const QString& expectation) const {
    throw EInOutError(QStringLiteral("Error on Line %1 Item %2\r%3").arg(lineIndex_ + 1).arg(wordIndex_).arg(expectation));
}

}  // namespace korvex::app
