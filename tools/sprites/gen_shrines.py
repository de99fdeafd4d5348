#!/usr/bin/env python3
"""Shrines: a ring of old stones on the ground with runes in the shrine's
colours, a standing stone per colour with its crystal floating above, and a
white glow (tinted by the game) that lights the ring while the hero is inside.

- world/shrine/ring_<colours> (68x68, pivot at the centre): one per colour and
  per pair of colours, e.g. ring_blue, ring_blue_red (colours in the order
  blue, red, yellow, purple).
- world/shrine/stone_<colour> (16x30, pivot at the foot): four frames, the
  crystal bobs and a glint runs over it.
- world/shrine/glow (72x72, pivot at the centre): white, drawn additive.

Writes assets/sprites/world/shrines.sprite.
"""

import itertools
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, SpriteFile, mix, with_alpha  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
K = "1a1420"
SHADOW = "00000050"

# Brightest to darkest.
COLOURS = {
    "blue": ["d8f4ff", "6ec0ff", "2f6ee0", "1c3490"],
    "red": ["ffd2c0", "ff6a48", "c82c2c", "6e1224"],
    "yellow": ["fffac8", "ffdc48", "d8a020", "7a5412"],
    "purple": ["f4d4ff", "c47cff", "8434d4", "441a78"],
}
ORDER = ["blue", "red", "yellow", "purple"]
STONE = ["c8c0b4", "a49c90", "7c766e", "56524e"]

RING = 68
R_OUT, R_IN = 31.5, 26.5


def ring(colours):
    cv = Canvas(RING, RING)
    c = RING / 2.0
    main = COLOURS[colours[0]]
    # the shrine's ground: a faint wash of its colour, stronger toward the ring
    for y in range(RING):
        for x in range(RING):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d < R_IN:
                k = COLOURS[colours[int((math.atan2(y + 0.5 - c, x + 0.5 - c) + math.pi) /
                                        (2 * math.pi) * len(colours) * 2) % len(colours)]]
                a = 0x28 + 0x10 * int(3 * (d / R_IN) ** 3)  # three steps
                cv.set(x, y, with_alpha(k[2], a))
    # an inner circle of light dots
    for i in range(48):
        a = i / 48.0 * 2 * math.pi
        if i % 2:
            continue
        k = COLOURS[colours[(i // 6) % len(colours)]]
        cv.set(c + math.cos(a) * 18.5, c + math.sin(a) * 18.5, with_alpha(k[1], 0xb0))
    # the stones: lit from the top left, a dark seam between them
    for y in range(RING):
        for x in range(RING):
            px, py = x + 0.5 - c, y + 0.5 - c
            d = math.hypot(px, py)
            if R_IN <= d <= R_OUT:
                ang = math.atan2(py, px)
                seam = (ang + math.pi) / (2 * math.pi) * 14
                if abs(seam - round(seam)) < 0.06:
                    cv.set(x, y, STONE[3])
                    continue
                light = -(px + py) / (d * 1.414)
                t = (d - R_IN) / (R_OUT - R_IN)
                k = 0 if light > 0.55 else 1 if light > -0.1 else 2
                if t > 0.8 and k < 2:
                    k += 1
                cv.set(x, y, STONE[k])
    # runes cut into every other stone, glowing in the shrine's colours
    glyphs = [
        ["x.x", ".x.", "x.x"],
        [".x.", "xxx", ".x."],
        ["xx.", ".x.", ".xx"],
        ["x..", "xxx", "..x"],
    ]
    for i in range(7):
        a = (i * 2 + 0.5) / 14.0 * 2 * math.pi - math.pi
        gx = c + math.cos(a) * (R_IN + R_OUT) / 2 - 1.5
        gy = c + math.sin(a) * (R_IN + R_OUT) / 2 - 1.5
        k = COLOURS[colours[i % len(colours)]]
        for yy, row in enumerate(glyphs[i % len(glyphs)]):
            for xx, ch in enumerate(row):
                if ch == "x":
                    cv.set(int(gx) + xx, int(gy) + yy, k[0] if (xx + yy) % 2 else k[1])
    out = cv.outlined(K)
    # the outline only around the stones, not the soft ground wash
    for y in range(RING):
        for x in range(RING):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d < R_IN - 1.2 and out.get(x, y) == K:
                out.set(x, y, cv.get(x, y))
    return out


def stone(colour, frame):
    k = COLOURS[colour]
    cv = Canvas(16, 30)
    # a standing stone, narrower at the top, lit from the left
    for y in range(14, 29):
        half = 3.0 + (y - 14) * 0.16
        for x in range(16):
            dx = x + 0.5 - 8
            if abs(dx) <= half:
                shade = 0 if dx < -half * 0.35 else 1 if dx < half * 0.4 else 2
                if y > 26:
                    shade = min(3, shade + 1)
                cv.set(x, y, STONE[shade])
    # its rune, lit by the crystal
    for (x, y) in ((7, 18), (8, 19), (7, 20), (8, 21), (8, 17), (7, 22)):
        cv.set(x, y, k[1])
    cv.set(8, 19, k[0])
    # the crystal floats above it and bobs
    bob = [0, -1, -1, 0][frame]
    top = 3 + bob
    rows = [
        "...a...",
        "..aab..",
        ".aabbc.",
        "aabbbcc",
        ".abbcc.",
        "..bcc..",
        "..bcd..",
        "...d...",
    ]
    pal = {"a": k[0], "b": k[1], "c": k[2], "d": k[3]}
    crystal = Canvas.from_ascii(rows, pal)
    glint = [(3, 1), (2, 2), (2, 3), None][frame]
    if glint:
        crystal.set(glint[0], glint[1], "ffffff")
    cv.blit(crystal, 4, top)
    out = cv.outlined(K)
    # a soft halo around the crystal and its shadow on the stone's top
    halo = Canvas(16, 30)
    for y in range(top - 2, top + 11):
        for x in range(16):
            d = math.hypot((x + 0.5 - 7.5) / 5.5, (y + 0.5 - top - 4) / 6.5)
            if d < 1 and out.get(x, y) is None:
                halo.set(x, y, with_alpha(k[1], 0x18 * (1 + int(3 * (1 - d)))))
    out.blit_behind(halo, 0, 0)
    shadow = Canvas(16, 30)
    shadow.ellipse(8, 28.6, 5.5, 1.4, SHADOW)
    out.blit_behind(shadow, 0, 0)
    return out


def glow():
    n = 72
    cv = Canvas(n, n)
    c = n / 2.0
    for y in range(n):
        for x in range(n):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            a = 0
            if d <= 35:
                band = max(0.0, 1 - abs(d - 30) / 5.5)   # the bright ring over the stones
                fill = 0.18 * (d / 30) ** 2 if d < 30 else 0  # light rising inside
                a = max(band * 0.85, fill)
            if a > 0.02:
                cv.set(x, y, with_alpha("ffffff", 0x10 * int(a * 16)))
    return cv


def combos():
    for n in (1, 2):
        for combo in itertools.combinations(ORDER, n):
            yield list(combo)


def main():
    sf = SpriteFile(os.path.join(ROOT, "world", "shrines.sprite"),
                    header="Shrines: rings, standing stones and the glow. "
                           "Generated by tools/sprites/gen_shrines.py")
    for combo in combos():
        sf.add("world/shrine/ring_" + "_".join(combo), ring(combo), (RING // 2, RING // 2))
    for colour in ORDER:
        sf.add("world/shrine/stone_" + colour, [stone(colour, f) for f in range(4)], (8, 29))
    g = glow()
    sf.add("world/shrine/glow", g, (g.w // 2, g.h // 2))
    print(sf.save())


if __name__ == "__main__":
    main()
