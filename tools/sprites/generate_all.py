#!/usr/bin/env python3
"""Run every sprite generator, then check all files strictly."""

import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Every gen_*.py: a new weapon's generator joins without touching this file.
GENERATORS = sorted(os.path.basename(p) for p in glob.glob(os.path.join(HERE, "gen_*.py")))


def main():
    for g in GENERATORS:
        print("==", g)
        subprocess.check_call([sys.executable, os.path.join(HERE, g)])
    root = os.path.join(HERE, "..", "..", "assets", "sprites")
    return subprocess.call([sys.executable, os.path.join(HERE, "preview.py"), "--check", root])


if __name__ == "__main__":
    sys.exit(main())
