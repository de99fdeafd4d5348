#!/usr/bin/env python3
"""The heart of lightning: a strike that comes down from above onto an
enemy's feet, flashes on the ground and fades (five frames, pivot at the
impact), and the HUD picture of its final form (16x16). Writes
assets/sprites/weapon/heart_of_lightning.sprite."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, SpriteFile, with_alpha  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
K = "180f1c"
W, H = 32, 96
GROUND = 88  # impact row; the pivot
CORE, GOLD, AMBER, HALO = "ffffff", "fff27a", "ffc02e", "ffd84a"


def bolt_path(seed):
    """Zigzag points from the top of the picture down to the impact."""
    rng = random.Random(seed)
    pts = [(W // 2 + rng.randint(-5, 5), 0)]
    y = 0
    while y < GROUND - 10:
        y += rng.randint(7, 11)
        spread = max(1, int(6 * (1 - y / GROUND)) + 1)
        pts.append((W // 2 + rng.randint(-spread, spread), y))
    pts.append((W // 2, GROUND - 1))
    return pts


def draw_path(cv, pts, colour, width):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        for ox in range(width):
            cv.line(x0 + ox - width // 2, y0, x1 + ox - width // 2, y1, colour)


def fork(pts, at, side, length, seed):
    rng = random.Random(seed)
    x, y = pts[at]
    out = [(x, y)]
    for _ in range(length):
        x += side * rng.randint(2, 4)
        y += rng.randint(3, 6)
        out.append((x, y))
    return out


def ground_flash(cv, rx, ry, ramp, alpha=255):
    """A flat burst on the ground, seen from above: wider than tall."""
    cx, cy = W / 2.0, GROUND - 0.5
    for y in range(H):
        for x in range(W):
            d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
            if d <= 1:
                k = min(len(ramp) - 1, int(d * len(ramp)))
                cv.set(x, y, with_alpha(ramp[k], alpha) if alpha < 255 else ramp[k])


def ring(cv, rx, ry, colour):
    cx, cy = W / 2.0, GROUND - 0.5
    for i in range(64):
        a = 2 * math.pi * i / 64
        cv.set(round(cx - 0.5 + rx * math.cos(a)), round(cy - 0.5 + ry * math.sin(a)), colour)


def sparks(cv, n, reach, colour, seed):
    rng = random.Random(seed)
    for _ in range(n):
        a = rng.uniform(math.pi * 1.05, math.pi * 1.95)
        r = rng.uniform(reach * 0.5, reach)
        x, y = W / 2 + r * math.cos(a), GROUND - 2 + r * math.sin(a) * 0.6
        cv.set(round(x), round(y), colour)


def strike_frames():
    frames = []
    main, second = bolt_path(3), bolt_path(11)
    # 0: the leader, a thin pale stroke feeling its way down
    f = Canvas(W, H)
    draw_path(f, main[: len(main) - 2], with_alpha(GOLD, 0x90), 1)
    frames.append(f)
    # 1: the stroke lands: a white core in gold, a halo, the ground lights up
    f = Canvas(W, H)
    draw_path(f, main, with_alpha(HALO, 0x50), 5)
    draw_path(f, main, GOLD, 3)
    draw_path(f, main, CORE, 1)
    draw_path(f, fork(main, 3, 1, 3, 5), GOLD, 1)
    ground_flash(f, 7, 3.5, [CORE, GOLD, AMBER])
    frames.append(f.outlined(with_alpha(K, 0x70)))
    # 2: a second stroke down a slightly different path, the flash spreading
    f = Canvas(W, H)
    ground_flash(f, 11, 5, [GOLD, AMBER, HALO], 0xb0)
    draw_path(f, second, with_alpha(HALO, 0x50), 5)
    draw_path(f, second, GOLD, 3)
    draw_path(f, second, CORE, 1)
    draw_path(f, fork(second, 2, -1, 4, 9), GOLD, 1)
    ground_flash(f, 5, 2.5, [CORE, GOLD])
    sparks(f, 8, 12, CORE, 21)
    frames.append(f.outlined(with_alpha(K, 0x70)))
    # 3: the bolt fades, a ring of light runs outward
    f = Canvas(W, H)
    draw_path(f, second, with_alpha(GOLD, 0x70), 1)
    ground_flash(f, 5, 2.5, [with_alpha(GOLD, 0xa0), with_alpha(AMBER, 0x80)])
    ring(f, 13, 6, with_alpha(GOLD, 0xc0))
    ring(f, 12, 5.5, with_alpha(AMBER, 0x80))
    sparks(f, 10, 15, GOLD, 33)
    frames.append(f)
    # 4: only the ring and a few sparks are left
    f = Canvas(W, H)
    ring(f, 15, 7, with_alpha(AMBER, 0x70))
    ground_flash(f, 3, 1.5, [with_alpha(AMBER, 0x60)])
    sparks(f, 5, 15, with_alpha(GOLD, 0xa0), 47)
    frames.append(f)
    return frames


EVOLVED_ICON = [
    "................",
    "..KKK......KKK..",
    ".KppPK....KppPK.",
    "KpwpPPK..KppPPPK",
    "KpppPPPKKPPyPPdK",
    "KppPPPPPPPyyPPdK",
    "KpPPPPPPPyyPPddK",
    ".KPPPPPPyyyyyPdK",
    ".KdPPPPPPPyyPdK.",
    "..KdPPPPPyyPddK.",
    "...KdPPPPyPddK..",
    "....KdPPyPddK...",
    ".....KddPddK....",
    "......KdddK.....",
    ".......KdK......",
    "........K.......",
]


def evolved_icon():
    legend = {"K": K, "p": "d88cff", "P": "9a3ee0", "d": "5a1c9a", "w": "ffffff", "y": "fff27a"}
    return Canvas.from_ascii(EVOLVED_ICON, legend)


def main():
    sf = SpriteFile(os.path.join(ROOT, "weapon", "heart_of_lightning.sprite"),
                    header="Heart of lightning: a strike coming down onto the impact point (the pivot), "
                           "five frames played once; the HUD picture of its final form. "
                           "Generated by tools/sprites/gen_heart_of_lightning.py")
    sf.add("weapon/heart_of_lightning/strike", strike_frames(), (W // 2, GROUND))
    sf.add("weapon/heart_of_lightning/evolved_icon", evolved_icon(), (8, 8))
    print(sf.save())


if __name__ == "__main__":
    main()
