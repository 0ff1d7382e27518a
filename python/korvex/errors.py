"""What can go wrong when a project is read or analysed."""


class DataFileError(ValueError):
    """A data file that cannot be read: names the file, the line and what was expected."""


class DataError(RuntimeError):
    """The analysis ended on a fault in the data; the message is the engine's, from the report."""


class RunError(RuntimeError):
    """The analysis could not be run or its results could not be written."""
