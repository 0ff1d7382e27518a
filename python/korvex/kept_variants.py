"""Where a study keeps its variants: the folder named, which the study fills
anew. An earlier study's variants in it step aside into a hidden folder
beside it while the study runs; they come back when the study fails or is
interrupted, and go when it is complete. So the folder holds one study's
variants, whole, and the kept reports name the folder they are in. A folder
that holds anything but kept variants is refused: what the user put there
stays."""

import contextlib
import os
import re
import shutil
import tempfile

_KEPT_FILE = re.compile(r"variant-\d{6,}\.(?:rw5d|rw5o|rw5p|rw5r)")


@contextlib.contextmanager
def kept_variants(folder):
    """The folder in which the study keeps its variants (None when it keeps
    none), new and empty for the block, as it was before when the block ends
    on a fault."""
    if folder is None:
        yield None
        return
    folder = os.path.abspath(folder)
    _check_replaceable(folder)
    parent, name = os.path.split(folder)
    os.makedirs(parent, exist_ok=True)
    aside = None
    if os.path.lexists(folder):
        aside = tempfile.mkdtemp(prefix=f".{name}.previous-", dir=parent)
        os.rename(folder, os.path.join(aside, name))
    try:
        os.mkdir(folder)
        yield folder
    except BaseException:
        shutil.rmtree(folder, ignore_errors=True)
        if aside:
            os.rename(os.path.join(aside, name), folder)
        raise
    finally:
        if aside:
            shutil.rmtree(aside, ignore_errors=True)


def _check_replaceable(folder):
    if not os.path.lexists(folder):
        return
    if not os.path.isdir(folder) or os.path.islink(folder):
        raise ValueError(f"{folder}: not a folder; name a folder in which to keep the variants")
    others = sorted(name for name in os.listdir(folder) if not _KEPT_FILE.fullmatch(name))
    if others:
        raise ValueError(f"{folder} holds {others[0]!r}, which is no kept variant; the variants of a study take "
                         f"the place of the folder's contents: name a folder of their own")
