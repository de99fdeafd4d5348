#!/usr/bin/env python3
"""World art per level: tileable ground, decor, parallax layers.

level1 green meadow, level2 autumn forest, level3 snowy tundra.
Writes assets/sprites/world/level<n>.sprite.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, SpriteFile, shade_ball, mix, with_alpha  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
T = 32
OUT = "1e1a24"


def pnoise(seed, period, cells):
    """Periodic value noise sampler on a torus of size period."""
    rnd = random.Random(seed)
    grid = [[rnd.random() for _ in range(cells)] for _ in range(cells)]
    step = period / cells

    def f(x, y):
        gx, gy = x / step, y / step
        x0, y0 = int(math.floor(gx)), int(math.floor(gy))
        tx, ty = gx - x0, gy - y0
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        g = lambda i, j: grid[j % cells][i % cells]
        a = g(x0, y0) + (g(x0 + 1, y0) - g(x0, y0)) * tx
        b = g(x0, y0 + 1) + (g(x0 + 1, y0 + 1) - g(x0, y0 + 1)) * tx
        return a + (b - a) * ty
    return f


def wset(cv, x, y, c):
    # details never touch the border, so neighbouring variants still match
    if 1 <= x < cv.w - 1 and 1 <= y < cv.h - 1:
        cv.set(x, y, c)


LEVELS = {
    1: dict(
        name="meadow",
        ground=["66a446", "5c9a40", "52903a", "4a8636"],
        blade_dark="3a6e2c", blade_light="86c05a",
        dirt=["a08a5a", "8a744a", "6e5c3c"],
        flowers=["f4f0e0", "f8d848", "e85a6a", "a8c8f8"],
        pebble=["b8b4a8", "8c8880", "5e5a56"],
    ),
    2: dict(
        name="autumn",
        ground=["a47c46", "98703e", "8c6638", "805c32"],
        blade_dark="6e4a26", blade_light="d2a45a",
        dirt=["76583a", "664a30", "523a26"],
        flowers=["d8582e", "e8a03a", "b83a2a", "f0c858"],
        pebble=["a49a8c", "7c746a", "54504a"],
    ),
    3: dict(
        name="tundra",
        ground=["e8eef6", "dae2ee", "cad4e4", "b8c4d8"],
        blade_dark="9aa8c2", blade_light="f8fbff",
        dirt=["d4e4f4", "bcd2ea", "a4bcdc"],
        flowers=["ffffff", "c8e8ff", "9ad0f0", "e0f0ff"],
        pebble=["8e96a8", "6a7286", "4a5064"],
    ),
}


def ground_tile(lv, variant):
    L = LEVELS[lv]
    g = L["ground"]
    cv = Canvas(T, T)
    # every variant shares the base noise so any two tiles meet seamlessly;
    # the variant's own noise fades out towards the edges
    n1 = pnoise(lv * 100, T, 4)
    n2 = pnoise(lv * 100 + 50, T, 8)
    n3 = pnoise(lv * 100 + variant * 13 + 7, T, 4)
    for y in range(T):
        for x in range(T):
            win = math.sin(math.pi * (x + 0.5) / T) * math.sin(math.pi * (y + 0.5) / T)
            v = 0.15 + 0.45 * n1(x, y) + 0.25 * n2(x, y) + (n3(x, y) - 0.5) * 1.0 * win
            # ordered dither between bands keeps the texture crisp
            bayer = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]][y % 4][x % 4] / 16.0
            v += (bayer - 0.5) * 0.12
            if v > 0.62:
                c = g[0]
            elif v > 0.46:
                c = g[1]
            elif v > 0.32:
                c = g[2]
            else:
                c = g[3]
            cv.set(x, y, c)
    rnd = random.Random(lv * 1000 + variant * 7)
    # grass blades / leaf flecks / snow sparkle
    blades = [14, 22, 10, 16][variant]
    for _ in range(blades):
        x, y = rnd.randrange(T), rnd.randrange(T)
        if lv == 1:
            wset(cv, x, y, L["blade_dark"])
            wset(cv, x - 1, y - 1, L["blade_dark"])
            wset(cv, x + 1, y - 1, L["blade_dark"])
            wset(cv, x, y - 1, L["blade_light"])
        elif lv == 2:
            c = rnd.choice(L["flowers"][:3] + [L["blade_dark"]])
            wset(cv, x, y, c)
            wset(cv, x + 1, y, c)
            wset(cv, x, y + 1, L["blade_dark"])
        else:
            wset(cv, x, y, L["blade_dark"])
            wset(cv, x + 1, y, L["blade_light"])
    if variant == 2:
        for _ in range(6):
            x, y = rnd.randrange(T), rnd.randrange(T)
            c = rnd.choice(L["flowers"])
            wset(cv, x, y, c)
            wset(cv, x, y + 1, L["blade_dark"])
        for _ in range(3):
            x, y = rnd.randrange(T), rnd.randrange(T)
            p = L["pebble"]
            wset(cv, x, y, p[0])
            wset(cv, x + 1, y, p[1])
            wset(cv, x, y + 1, p[1])
            wset(cv, x + 1, y + 1, p[2])
    if variant == 3:
        # a soft worn patch (dirt / bare earth / packed ice)
        d = L["dirt"]
        cx, cy = 16 + rnd.randrange(-3, 4), 16 + rnd.randrange(-3, 4)
        for y in range(-6, 7):
            for x in range(-9, 10):
                r = (x / 9.0) ** 2 + (y / 6.0) ** 2 + (n2(cx + x, cy + y) - 0.5) * 0.6
                if r < 0.55:
                    c = d[1] if r > 0.25 or (x + y) % 3 else d[0]
                    if y < -3 and r > 0.3:
                        c = d[2]
                    wset(cv, cx + x, cy + y, c)
                elif r < 0.75 and (x + y) % 2 == 0:
                    wset(cv, cx + x, cy + y, d[1] if lv != 3 else d[0])
    return cv


# ---------------------------------------------------------------------------
# decor

def tuft(cols, dark, w=10, h=8):
    cv = Canvas(w, h)
    rows = [
        "....l.....",
        "..l.lm..l.",
        "..lmlm.lm.",
        ".lmdmmlmm.",
        ".mdmdmmdm.",
        "dmdddmddmd",
    ]
    leg = {"l": cols[0], "m": cols[1], "d": cols[2]}
    part = Canvas.from_ascii(rows, leg)
    cv.blit(part, 0, h - len(rows) - 1)
    out = cv.outlined(dark)
    return out


def flowers(petals, centre, stem, dark):
    rows = [
        "..............",
        "...p.......q..",
        "..pcp.....qcq.",
        "...pg..p...q..",
        "....g.pcp.g...",
        "..g..g.pg.g...",
        "...g.gg.gg....",
        "....gggggg....",
    ]
    leg = {"p": petals[0], "q": petals[1], "c": centre, "g": stem}
    cv = Canvas.from_ascii(rows, leg)
    return cv.outlined(dark)


def rock(ramp, w=14, h=10, dark=OUT, snow=None):
    cv = Canvas(w, h)
    shade_ball(cv, w / 2.0, h / 2.0 + 0.5, w / 2.0 - 1.2, h / 2.0 - 1.2, ramp)
    shade_ball(cv, w / 2.0 - 2.5, h / 2.0 - 0.5, w / 4.0, h / 3.0, ramp)
    if snow:
        for y in range(h):
            for x in range(w):
                if cv.opaque(x, y) and not cv.opaque(x, y - 2) and y < h * 0.6:
                    cv.set(x, y, snow[0] if cv.opaque(x - 1, y) else snow[1])
    return cv.outlined(dark)


def mushroom(cap, spot, stem, dark):
    rows = [
        "...cccc...",
        "..cCCscc..",
        ".cCsCCccd.",
        ".cCCccccd.",
        "..ddddddd.",
        "....tT....",
        "....tT....",
        "...ttTT...",
    ]
    leg = {"C": cap[0], "c": cap[1], "d": cap[2], "s": spot, "t": stem[1], "T": stem[0]}
    return Canvas.from_ascii(rows, leg).outlined(dark)


def bush(ramp, dark, berries=None, w=16, h=12):
    cv = Canvas(w, h)
    shade_ball(cv, 5, 7, 4.5, 4, ramp)
    shade_ball(cv, 10.5, 7.5, 4.5, 3.8, ramp)
    shade_ball(cv, 8, 4.8, 4.2, 3.6, ramp)
    if berries:
        for (x, y) in ((5, 5), (11, 6), (8, 8), (3, 8)):
            cv.set(x, y, berries)
    return cv.outlined(dark)


def bones(bone, dark):
    rows = [
        "..............",
        ".bb.......bb..",
        "..bbbbbbbbb...",
        ".bb..s....bb..",
        "....ssss......",
        "...sbbbbs.....",
        "...sbkbks.....",
        "....sbbs......",
        ".....bb.......",
    ]
    leg = {"b": bone[0], "s": bone[1], "k": bone[2]}
    return Canvas.from_ascii(rows, leg).outlined(dark)


def stump(wood, top, dark):
    rows = [
        "..tTTTTt..",
        ".tTrrrrTt.",
        ".tTTTTTTt.",
        ".WwwwwwwW.",
        ".Wwwlwwww.",
        ".Wwwlwwww.",
        "WWwwwwwwww",
        "w..w...w..",
    ]
    leg = {"t": top[1], "T": top[0], "r": top[2], "W": wood[0], "w": wood[1], "l": wood[2]}
    return Canvas.from_ascii(rows, leg).outlined(dark)


def crystal(ice, dark):
    rows = [
        "....w.......",
        "...wI..w....",
        "...wIi.wI...",
        "..wwIi.wIi..",
        ".w.wIi.wIi..",
        ".wIwIiwwIi..",
        ".wIiIiwIIi..",
        "..iiiiiiii..",
    ]
    leg = {"w": ice[0], "I": ice[1], "i": ice[2]}
    return Canvas.from_ascii(rows, leg).outlined(dark)


def leaf_pile(cols, dark):
    cv = Canvas(14, 8)
    rnd = random.Random(5)
    for y in range(8):
        for x in range(14):
            r = ((x - 6.5) / 6.5) ** 2 + ((y - 5) / 3.0) ** 2
            if r < 1:
                cv.set(x, y, rnd.choice(cols))
    return cv.outlined(dark)


def decor(lv):
    L = LEVELS[lv]
    out = []
    if lv == 1:
        out.append(tuft(["8ccc5a", "5e9e40", "3e7430"], "2a4a22"))
        out.append(flowers(["f8f4e8", "f8d848"], "f0b030", "4a8a34", "2a4a22"))
        out.append(flowers(["e85a6a", "a8c8f8"], "f8e070", "4a8a34", "2a4a22"))
        out.append(rock(["c8c4b8", "a8a498", "84807a", "5e5a58"], dark="2e2c30"))
        out.append(mushroom(["e8503c", "b83a2e", "7a2420"], "fff0e0", ["f0e6d0", "c8b89a"], "2e1a1a"))
        out.append(bush(["7ab84e", "5a9a3e", "3e7a32", "2e5e2a"], "1e3a1e", berries="e84858"))
    elif lv == 2:
        out.append(leaf_pile(["d8582e", "e8a03a", "b83a2a", "c87a30", "f0c858"], "4a2a18"))
        out.append(mushroom(["c8a060", "9a7440", "6a4a28"], "ecd8b0", ["f0e6d0", "c8b89a"], "2e1a10"))
        out.append(stump(["8a5a32", "6a4224", "4a2c18"], ["d8b078", "b08850", "8a6438"], "2a1810"))
        out.append(rock(["b4a898", "908474", "6e6458", "4c443c"], dark="2a241e"))
        out.append(bones(["efe6d0", "c4b8a0", "6a5a4a"], "2e2418"))
        out.append(bush(["d87a34", "b45a28", "8a3e22", "5e2a18"], "3a1a10"))
    else:
        out.append(tuft(["c8b890", "9a8a68", "6e6048"], "4a4030"))
        out.append(crystal(["e8f8ff", "9ad8f8", "5aa0d8"], "2a3a5a"))
        out.append(rock(["b4bccc", "949cb0", "747c92", "565e74"], dark="2a3040", snow=["ffffff", "dce8f4"]))
        out.append(bones(["f4f0e4", "c8c4b8", "6a6a72"], "2a2a34"))
        out.append(bush(["8aa0b8", "6a7e98", "4e5e78", "36425a"], "1e2434", berries="ffffff"))
        out.append(rock(["c8e4f8", "9ac4e8", "6a9ccc", "4a74a8"], w=10, h=8, dark="22304e"))
    return out


# ---------------------------------------------------------------------------
# parallax

PW, PH = 128, 64


def ridge(x, waves, base):
    y = base
    for amp, per, ph in waves:
        y += amp * math.sin(2 * math.pi * (x / float(per)) + ph)
    return y


def parallax(lv, which):
    cv = Canvas(PW, PH)
    rnd = random.Random(lv * 31 + (which == "near"))
    if lv == 1:
        if which == "far":
            # soft hills and two cloud banks, pale and airy
            for x in range(PW):
                top = ridge(x, [(5, 128, 0.3), (3, 64, 1.2), (1.5, 32, 2.0)], 40)
                for y in range(int(top), PH):
                    c = "9cc8a0a0" if y < top + 2 else "86b890a0"
                    if y > top + 10:
                        c = "7aae8490"
                    cv.set(x, y, c)
            for (cx, cy, r) in ((20, 16, 9), (34, 14, 7), (80, 20, 10), (96, 18, 7), (110, 22, 6)):
                for y in range(PH):
                    for x in range(-16, PW + 16):
                        d = ((x - cx) / (r * 1.6)) ** 2 + ((y - cy) / r) ** 2
                        if d < 1:
                            c = "ffffffa0" if y < cy else "e8f0f8a0"
                            cv.set(x % PW, y, c)
        else:
            # near: a dark hedge and tree-line silhouette
            for x in range(PW):
                top = ridge(x, [(3, 64, 0.7), (2, 16, 1.7), (1, 8, 0.2)], 34)
                for y in range(int(top), PH):
                    c = "3e6e3ad8" if y < top + 2 else "2e5a30d8"
                    cv.set(x, y, c)
            for tx in range(8, PW, 21):
                h = rnd.randrange(20, 28)
                top = 34 - h
                for tier in range(3):
                    t0 = top + tier * h // 4
                    t1 = t0 + h // 3 + 2
                    for y in range(t0, t1):
                        w = (y - t0) * 0.55 + 0.5 + tier * 0.6
                        for x in range(int(tx - w), int(tx + w) + 1):
                            c = "2a5230d8" if x < tx else "234a2ad8"
                            if y == t1 - 1:
                                c = "1e4026d8"
                            cv.set(x % PW, y, c)
    elif lv == 2:
        if which == "far":
            for y in range(PH):
                for x in range(PW):
                    if y < 30 and (x * 7 + y * 3) % 11 == 0:
                        pass
            for layer, (base, col) in enumerate(((30, "c8784870"), (38, "9a4e3a90"))):
                for x in range(PW):
                    top = ridge(x, [(4, 128, layer), (3, 32, 1 + layer), (2, 16, 2 * layer)], base)
                    for y in range(int(top), PH):
                        cv.set(x, y, col)
                # pointed tree tops
                for tx in range(3 + layer * 5, PW, 9 + layer * 2):
                    h = rnd.randrange(6, 12)
                    top = ridge(tx, [(4, 128, layer), (3, 32, 1 + layer), (2, 16, 2 * layer)], base)
                    for y in range(int(top - h), int(top) + 1):
                        w = (y - (top - h)) * 0.35
                        for x in range(int(tx - w), int(tx + w) + 1):
                            cv.set(x % PW, y, col)
        else:
            for x in range(PW):
                top = ridge(x, [(3, 64, 0.2), (2, 32, 1.1), (1, 8, 0.4)], 40)
                for y in range(int(top), PH):
                    a = min(200, 60 + int((y - top) * 9) // 28 * 28)
                    cv.set(x, y, with_alpha("e8d0b0", a))
            for _ in range(26):
                x, y = rnd.randrange(PW), rnd.randrange(4, 40)
                c = rnd.choice(["d8582ed0", "e8a03ad0", "b83a2ad0"])
                cv.set(x, y, c)
                cv.set((x + 1) % PW, y, c)
                cv.set(x, y + 1, "6e3a20d0")
    else:
        if which == "far":
            for layer, (base, cols) in enumerate(((26, ("eaf2fac8", "c4d2e6c8", "9eb0ccc8")),
                                                  (40, ("d8e4f2d8", "b0c2dcd8", "8a9ec0d8")))):
                for x in range(PW):
                    top = ridge(x, [(9 - layer * 3, 64, layer * 2.0), (4, 32, 1 + layer), (1.5, 8, layer)], base)
                    smooth = lambda xx, l=layer, b=base: ridge(xx, [(9 - l * 3, 64, l * 2.0), (4, 32, 1 + l)], b)
                    for y in range(int(top), PH):
                        # faces: compare the ridge left and right at a span that grows
                        # with depth, so shadow edges run diagonally down from peaks
                        d = 1 + (y - top) * 0.6
                        slope = smooth(x + d) - smooth(x - d)
                        if y < top + 2 + (x * 5 % 3 == 0):
                            c = cols[0]
                        elif slope > 0.3:
                            c = cols[2]
                        else:
                            c = cols[1]
                        cv.set(x, y, c)
        else:
            for x in range(PW):
                top = ridge(x, [(2, 64, 0.5), (1.5, 16, 1.3)], 44)
                for y in range(int(top), PH):
                    a = min(220, 80 + int((y - top) * 10) // 28 * 28)
                    cv.set(x, y, with_alpha("f4f8ff", a))
            for _ in range(40):
                x, y = rnd.randrange(PW), rnd.randrange(0, 44)
                cv.set(x, y, "ffffffd0")
                if rnd.random() < 0.3:
                    cv.set((x + 1) % PW, y, "ffffff90")
    return cv


def build(lv):
    sf = SpriteFile(os.path.join(ROOT, "world", "level%d.sprite" % lv),
                    header="Level %d (%s) ground, decor and parallax. Generated by tools/sprites/gen_world.py"
                    % (lv, LEVELS[lv]["name"]))
    for v in range(4):
        sf.add("world/level%d/ground_%d" % (lv, v), ground_tile(lv, v), (0, 0))
    for i, d in enumerate(decor(lv)):
        sf.add("world/level%d/decor_%d" % (lv, i), d, (d.w // 2, d.h - 1))
    for which in ("far", "near"):
        sf.add("world/level%d/parallax_%s" % (lv, which), parallax(lv, which), (0, PH - 1))
    return sf.save()


if __name__ == "__main__":
    for lv in (1, 2, 3):
        print(build(lv))
