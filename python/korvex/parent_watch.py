"""A local worker of a study ends when the study's process ends, however that
ends (an out-of-memory kill, a batch system's SIGKILL): the system sends the
worker SIGTERM once its parent is gone. A worker waiting for work exits at
once; one in a batch finishes the variant at hand, which removes what it
wrote, and exits after it. A SIGTERM sent to the worker itself ends it the
same way."""

import contextlib
import ctypes
import os
import signal

_PR_SET_PDEATHSIG = 1
_TERMINATED = 128 + signal.SIGTERM


class ParentWatch:
    def __init__(self):
        self.ended = False
        self._in_batch = False

    def start(self, parent):
        """In the worker, as it starts: `parent` is the study's process id."""
        signal.signal(signal.SIGTERM, self._on_terminate)
        ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)
        if os.getppid() != parent:  # gone before the request took effect
            os._exit(_TERMINATED)

    def _on_terminate(self, *_):
        self.ended = True
        if not self._in_batch:
            os._exit(_TERMINATED)

    @contextlib.contextmanager
    def batch(self):
        """While a batch runs: the end waits for the variant at hand."""
        self._in_batch = True
        try:
            yield
        finally:
            self._in_batch = False
            if self.ended:
                os._exit(_TERMINATED)
