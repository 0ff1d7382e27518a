"""A data file read into a Project and written back: unchanged it is the
same bytes, changed it is written as the application writes it, and a file
that cannot be read is named with its line."""

import glob

import pytest

import korvex
from korvex.real_text import real_text

from conftest import EXAMPLES, ROOT, example

# Every data file the project ships or tests with.
DATA_FILES = sorted(set(EXAMPLES) | {p for p in (ROOT / "verification" / "data").glob("*.rw5d")}
                    | {p for p in (ROOT / "tests" / "golden").glob("*/*.rw5d")})


@pytest.mark.parametrize("data_file", DATA_FILES, ids=lambda p: p.name)
def test_every_shipped_file_is_written_back_byte_for_byte(data_file):
    data = data_file.read_bytes()
    project = korvex.read(data_file)
    assert project.to_bytes() == data
    # Also when the values are written anew rather than the bytes returned.
    assert project._text().encode("latin-1") == data


def test_a_file_with_other_spacing_and_line_ends_is_returned_as_read_until_changed():
    data = example("cantilever_sand_generated_english").read_bytes().replace(b"\r\n", b"\n").replace(b"\t", b"  ")
    project = korvex.Project.from_bytes(data, "spaced.rw5d")
    assert project.to_bytes() == data
    project.problems[0].wall.increments = 80
    assert project.to_bytes().split(b"\r\n")[2] == b"80 6\t10\t1E-5\t144\t12"


def test_a_changed_value_is_the_only_change_and_reads_back():
    original = example("staged_excavation_layered_si").read_bytes()
    project = korvex.read(example("staged_excavation_layered_si"))
    stage3 = project.problems[2]
    stage3.tiebacks[0].prestress = 187.25
    stage3.layers[1].top.cohesion = 32.5
    written = project.to_bytes()
    changed = [(a, b) for a, b in zip(original.split(b"\r\n"), written.split(b"\r\n")) if a != b]
    assert changed == [(b"1.5\t0.0006\t1.95E8\t6\t20\t2\t150", b"1.5\t0.0006\t1.95E8\t6\t20\t2\t187.25"),
                       (b"17 30 0.0  0.02 0 0 ", b"17 32.5 0.0  0.02 0 0 ")]
    again = korvex.Project.from_bytes(written)
    assert again.problems[2].tiebacks[0].prestress == 187.25
    assert again.problems[2].layers[1].top.cohesion == 32.5
    assert again.problems[2].layers[1].bottom.cohesion == 40


def test_rows_added_and_removed_change_the_counts_with_them():
    project = korvex.read(example("anchored_soldier_pile_si"))
    problem = project.problems[0]
    problem.tiebacks.append(korvex.records.Tieback(depth=5, area=0.00045, modulus=2e8, unbonded_length=6, angle=15,
                                                   spacing=2.4, prestress=100))
    problem.moment_curves.clear()
    again = korvex.Project.from_bytes(project.to_bytes())
    assert len(again.problems[0].tiebacks) == 2 and again.problems[0].moment_curves == []
    assert again.to_bytes() == project.to_bytes()


def test_long_term_layers_never_carry_an_earth_pressure_coefficient():
    project = korvex.read(example("cantilever_short_long_term_english"))
    assert project.long_term and len(project.problems) == 2
    staged = korvex.read(example("staged_excavation_layered_si"))
    for layer in staged.problems[0].layers:
        layer.top.earth_coefficient = 0.4
    assert b"18.5 0.0  33 0.0  24400 0.4 " in staged.to_bytes()
    sand = korvex.Layer(4, 10, top={"unit_weight": 18, "friction_angle": 32, "earth_coefficient": 0.4})
    assert sand.lines(long_term=True)[1] == "18 0.0  32 0.0  0 0.0  "


def test_names_a_soil_type_does_not_have_are_refused():
    layer = korvex.read(example("anchored_stiff_clay_weak_rock_si")).problems[0].layers[1]  # weak rock
    layer.top.strength = 6000
    assert layer.top.compressive_strength == 6000
    with pytest.raises(AttributeError, match="weak rock has no property 'friction_angle'"):
        layer.top.friction_angle = 30
    with pytest.raises(AttributeError, match="Wall has no field 'incrments'"):
        korvex.read(example("anchored_stiff_clay_weak_rock_si")).problems[0].wall.incrments = 3
    with pytest.raises(ValueError, match="whole number"):
        korvex.read(example("anchored_stiff_clay_weak_rock_si")).problems[0].wall.increments = 70.5


@pytest.mark.parametrize("value, text", [
    (0, "0"), (12.5, "12.5"), (100, "100"), (0.0001, "0.0001"), (0.00001, "1E-5"), (123456789, "1.2345679E8"),
    (1e20, "1E20"), (-0.25, "-0.25"), (12345678, "12345678"), (0.00045, "0.00045"), (1.95e8, "1.95E8"),
    (-1e-6, "-1E-6"), (1 / 3, "0.33333333"),
])
def test_reals_are_spelled_with_eight_significant_digits(value, text):
    assert real_text(value) == text


@pytest.mark.parametrize("change, message", [
    (lambda d: d[:d.index(b"0.0  32")], r"cut\.rw5d: line 12: Layer top property 2 expected, the file ends"),
    (lambda d: d.replace(b"72 6\t", b"72 six\t"), r"cut\.rw5d: line 3: a number \(Wall increment_length\) expected, "
                                                   r"found 'six'"),
    (lambda d: d.replace(b"72 6\t", b"72.5 6\t"), r"line 3: a whole number \(Wall increments\) expected"),
    (lambda d: d + b"7\r\n", r"line 15: the end of the file after the last problem expected, found '7'"),
    (lambda d: d.replace(b"72 6\t", b"1E400 6\t"), r"line 3: a whole number \(Wall increments\) expected, "
                                                    r"found '1E400'"),
    (lambda d: d.replace(b"1 0\t1\t0", b"1 0\t-1\t0"),
     r"line 2: a number of at least 0 \(CONTROL value 3\) expected, found '-1'"),
    # Only spaces and tabs part words: a form feed or a NUL inside a word belongs to it.
    (lambda d: d.replace(b"72 6\t", b"72\x0c6\t"), r"line 3: a whole number \(Wall increments\) expected, "
                                                     r"found '72\\x0c6'"),
    (lambda d: d.replace(b"\r\n", b"\r").replace(b"72 6\t10", b"72 6\x0010"),
     r"line 3: a number \(Wall increment_length\) expected, found '6\\x0010'"),
])
def test_a_file_that_cannot_be_read_is_named_with_its_line(change, message):
    data = change(example("cantilever_sand_generated_english").read_bytes())
    with pytest.raises(korvex.DataFileError, match=message):
        korvex.Project.from_bytes(data, "cut.rw5d")


def test_older_formats_are_sent_to_the_upgrade_command(tmp_path):
    old = tmp_path / "wall.rw4d"
    old.write_bytes(b"")
    with pytest.raises(korvex.DataFileError, match="korvex upgrade"):
        korvex.read(old)


def test_a_saved_project_takes_the_place_of_the_file_and_leaves_nothing_beside_it(tmp_path):
    target = tmp_path / "wall.rw5d"
    target.write_bytes(b"old")
    project = korvex.read(example("anchored_stiff_clay_weak_rock_si"))
    project.problems[0].tiebacks[0].prestress = 280
    project.save(target)
    assert target.read_bytes() == project.to_bytes()
    assert korvex.read(target).problems[0].tiebacks[0].prestress == 280
    assert [p.name for p in tmp_path.iterdir()] == ["wall.rw5d"] and project.file_name == target
