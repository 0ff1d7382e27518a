"""How large a study may be: its number of variants is known before it
starts, from the lengths of the values given, and a study larger than the
bound, or than the memory its results take, is refused before any variant
is made."""

import math
import os

LARGEST_STUDY = 1_000_000
# What one variant's row takes in memory while the study runs and in its
# DataFrame, with room to spare.
_BYTES_PER_VARIANT = 4096


def available_memory():
    """Bytes of memory the system has free now, or None where it cannot tell."""
    try:
        return os.sysconf("SC_AVPHYS_PAGES") * os.sysconf("SC_PAGE_SIZE")
    except (ValueError, OSError):
        return None


def study_size_fault(lengths):
    """Why a study of every combination of so many values per parameter is too
    large, or None when it may run."""
    variants = math.prod(lengths)
    if variants > LARGEST_STUDY:
        return f"{variants:,} variants, more than the {LARGEST_STUDY:,} a study may have"
    memory = available_memory()
    if memory is not None and variants * _BYTES_PER_VARIANT > memory:
        return f"{variants:,} variants, more than the free memory ({memory // 2**20:,} MiB) holds"
    return None
