"""Result fields as the engine's fixed format writes them: exponents beyond
99 without their E are the numbers they stand for, and a field of asterisks
is never read as a number nor passed over."""

import pytest

from korvex.errors import RunError
from korvex.results import field_number, read_results

REPORT = (
    " KORVEX for Windows, Version 2015.5.21\n"
    "     TIE BACK RESULTS\n"
    "     1      8     0.150E+01      -0.1660-101      -0.1767-101      -0.4417-101\n"
)


@pytest.mark.parametrize("word, value", [("0.8330-103", 0.833e-103), ("-0.4116+101", -0.4116e101),
                                         ("0.1500E+01", 1.5), (".5-100", 0.5e-100)])
def test_fields_are_the_numbers_they_stand_for(word, value):
    assert field_number(word) == pytest.approx(value, rel=1e-12)


def test_plot_data_and_tieback_forces_with_three_digit_exponents_are_read():
    plot_data = "0\n2 0\n1 2 2\n 0.0000E+00 0.8330-103 0.1000E+01 0.0 0.0\n 0.1000E+01 0.4000-102 0.0 0.0 0.0\n"
    results = read_results(REPORT, plot_data, "")
    assert results.problems[0].deflection[0] == pytest.approx(0.833e-103)
    assert results.problems[0].tieback_forces[0] == pytest.approx(-0.4417e-101)


@pytest.mark.parametrize("row", ["     1      8     0.150E+01      -0.1660E+03      -0.1767E+03      **********",
                                 "     1      8     0.150E+01      *********************************************"])
def test_a_force_of_asterisks_is_refused(row):
    with pytest.raises(RunError):
        read_results(" KORVEX for Windows, Version 2015.5.21\n     TIE BACK RESULTS\n" + row + "\n", "", "")
