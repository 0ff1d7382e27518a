"""A verification case: data files, the source of its expected values, and
the quantities compared, each with its tolerance."""

import math

from korvex_results import MissingResult


def number(value):
    if isinstance(value, str):
        return value
    if value == 0 or 1e-3 <= abs(value) < 1e6:
        return f"{value:.5g}"
    return f"{value:.4e}"


class Near:
    """Expected value with an absolute or a relative tolerance."""

    def __init__(self, value, tol=None, rel=None):
        self.value = value
        self.rel = rel
        self.tol = tol if tol is not None else abs(value) * rel

    def passes(self, computed):
        return abs(computed - self.value) <= self.tol

    def expected_text(self):
        return number(self.value)

    def difference_text(self, computed):
        difference = computed - self.value
        # rounding noise of the subtraction is no difference
        return number(0 if abs(difference) < 1e-12 * max(1.0, abs(self.value)) else difference)

    def tolerance_text(self):
        if self.rel is not None:
            return f"± {self.rel:.1%}".replace(".0%", "%")
        return "± " + number(self.tol)


class Is:
    """Expected state, such as a run that closes."""

    def __init__(self, text):
        self.text = text

    def passes(self, computed):
        return computed == self.text

    def expected_text(self):
        return self.text

    def difference_text(self, computed):
        return "" if self.passes(computed) else "differs"

    def tolerance_text(self):
        return ""


class Check:
    """One quantity: what it is, its unit, what is expected, and how to read
    the computed value from the runs (a function of the run outputs)."""

    def __init__(self, quantity, unit, expect, computed):
        self.quantity = quantity
        self.unit = unit
        self.expect = expect
        self.computed = computed

    def evaluate(self, runs):
        """(computed text, difference text, passed)."""
        try:
            value = self.computed(runs)
        except (MissingResult, OSError, ValueError, IndexError) as e:
            return f"missing: {e}", "", False
        if not isinstance(value, str) and not math.isfinite(value):
            return number(value), "", False
        return number(value), self.expect.difference_text(value), self.expect.passes(value)


class Case:
    """A group of checks sharing one source.

    `corrects` names the fault of the method that the case guards against
    (the case failed before the fault was mended); None for a case the
    method always met. `appendix`, when given, writes a further section
    from the runs (markdown text) after the case's table."""

    def __init__(self, title, source, files, checks, corrects=None, appendix=None):
        self.title = title
        self.source = source
        self.files = files
        self.checks = checks
        self.corrects = corrects
        self.appendix = appendix
