"""Writing a file so that it is never left half-written: the bytes go to a
temporary file beside it, are flushed to disk, and only then does it take
the place of the old file, which otherwise stays as it was."""

import os
import tempfile


def replace_file(file_name, write, binary=True):
    """Calls write(stream) on the temporary file, then puts it in the file's place."""
    folder = os.path.dirname(os.path.abspath(file_name))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".korvex-")
    try:
        with os.fdopen(handle, "wb" if binary else "w", **({} if binary else {"newline": ""})) as out:
            write(out)
            out.flush()
            os.fsync(out.fileno())
        umask = os.umask(0)
        os.umask(umask)
        os.chmod(temporary, 0o666 & ~umask)
        os.replace(temporary, file_name)
    except BaseException:
        os.unlink(temporary)
        raise
