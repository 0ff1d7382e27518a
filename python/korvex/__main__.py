"""python3 -m korvex study STUDY.toml [--jobs N] [--scheduler ADDRESS] [--output CSV]"""

import sys

from .study_command import main

sys.exit(main(sys.argv[1:]))
