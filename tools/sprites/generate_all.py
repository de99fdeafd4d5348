#!/usr/bin/env python3
"""Run every sprite generator, then check all files strictly."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATORS = ["gen_heroes.py", "gen_world.py", "gen_icons.py", "gen_ui.py", "gen_pickups.py",
              "gen_props.py", "gen_enemies.py", "gen_weapons.py"]


def main():
    for g in GENERATORS:
        print("==", g)
        subprocess.check_call([sys.executable, os.path.join(HERE, g)])
    root = os.path.join(HERE, "..", "..", "assets", "sprites")
    return subprocess.call([sys.executable, os.path.join(HERE, "preview.py"), "--check", root])


if __name__ == "__main__":
    sys.exit(main())
