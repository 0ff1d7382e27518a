"""Reads a data file as its readers do: values are words separated by any run
of spaces and tabs, taken in order across line ends, and a few lines (a title,
a stage marker) are taken whole. Characters of code 32 and below other than
space and tab (a NUL, a form feed) are blanks at either end of a word and part
of it inside; no other character separates words."""

import math
import re

from .errors import DataFileError

# A number as the readers accept it: sign, digits with at most one point, exponent.
_NUMBER = re.compile(r"[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?", re.ASCII)
_LINE_END = re.compile(r"\r\n|\r|\n")  # CR LF, LF or a lone CR
_CONTROLS = "".join(map(chr, range(33)))
_SEPARATOR = re.compile(r"[ \t][\x00-\x20]*")


def words_of(line):
    stripped = line.strip(_CONTROLS)
    return _SEPARATOR.split(stripped) if stripped else []


class WordReader:
    def __init__(self, text, file_name):
        self._lines = _LINE_END.split(text)
        if self._lines[-1] == "":
            self._lines.pop()  # the line end of the last line
        self._file_name = file_name
        self._line = 0
        self._words = None  # the words of the current line, once a word was taken from it
        self._next_word = 0

    def fail(self, expected, found):
        line = min(self._line + 1, len(self._lines))
        raise DataFileError(f"{self._file_name}: line {line}: {expected} expected, {found}")

    def whole_line(self, what):
        """The next line not yet begun, whole."""
        if self._words is not None:
            self._line += 1
            self._words = None
        if self._line >= len(self._lines):
            self.fail(what, "the file ends")
        text = self._lines[self._line]
        self._line += 1
        return text

    def word(self, what):
        while True:
            if self._words is None:
                if self._line >= len(self._lines):
                    self.fail(what, "the file ends")
                self._words = words_of(self._lines[self._line])
                self._next_word = 0
            if self._next_word < len(self._words):
                self._next_word += 1
                return self._words[self._next_word - 1]
            self._line += 1
            self._words = None

    def words_on_next_line(self):
        """How many words the line holds on which the next word stands."""
        line = self._line if self._words is None or self._next_word < len(self._words) else self._line + 1
        while line < len(self._lines) and not words_of(self._lines[line]):
            line += 1
        return len(words_of(self._lines[line])) if line < len(self._lines) else 0

    def _number(self, what, kind):
        text = self.word(what)
        if not _NUMBER.fullmatch(text):
            self.fail(f"{kind} ({what})", f"found {text!r}")
        return float(text), text

    def integer(self, what):
        value, text = self._number(what, "a whole number")
        if not -2**31 <= value < 2**31 or value != int(value):
            self.fail(f"a whole number ({what})", f"found {text!r}")
        return int(value), text

    def count(self, what):
        """A number of rows or points: a whole number, not negative."""
        value, text = self.integer(what)
        if value < 0:
            self.fail(f"a number of at least 0 ({what})", f"found {text!r}")
        return value

    def real(self, what):
        value, text = self._number(what, "a number")
        if math.isinf(value):
            self.fail(f"a number ({what})", f"found {text!r}")
        return value, text

    def word_or_none(self):
        """The next word, or None at the end of the file."""
        try:
            return self.word("")
        except DataFileError:
            return None
