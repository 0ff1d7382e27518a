"""The readers of what users write stand a short run of their fuzz targets:
the corpus (every earlier finding among it) and a few thousand mutations."""

import pytest

from fuzz_readers import fuzz


@pytest.mark.parametrize("target, executions", [("data-file", 3000), ("study-file", 1000)])
def test_a_short_fuzz_run_finds_nothing(target, executions):
    found, _ = fuzz(target, executions=executions, seed=28)
    assert [fault for _, fault in found] == []
