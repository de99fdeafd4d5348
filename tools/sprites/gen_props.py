#!/usr/bin/env python3
"""Breakable props and their pieces: pot, barrel, crate, one tree per level.

Writes assets/sprites/prop/{pot,barrel,crate,trees}.sprite.
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, SpriteFile, shade_ball  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
K = "1a1018"
SHADOW = "00000055"


def grounded(cv, rx, ry=1.3):
    sh = Canvas(cv.w, cv.h)
    sh.ellipse(cv.w / 2.0, cv.h - 1.5, rx, ry, SHADOW)
    out = cv.copy()
    out.blit_behind(sh, 0, 0)
    return out


CLAY = ["f0a070", "d07a4a", "a85636", "76362a"]


def pot():
    cv = Canvas(14, 16)
    shade_ball(cv, 7, 9.5, 5.6, 5.0, CLAY)
    rim = [
        "..ooooo..",
        ".oLLLLLo.",
        "..lllll..",
    ]
    pal = {"o": CLAY[2], "L": CLAY[0], "l": CLAY[1]}
    cv.blit(Canvas.from_ascii(rim, pal), 2, 2)
    cv.rect(4, 3, 8, 3, "3a1a18")
    # painted band
    for x in range(2, 13):
        if cv.opaque(x, 9):
            cv.set(x, 9, "f4d8a0" if x % 3 else "3a6aa0")
    return grounded(cv.outlined(K), 5)


def shards(ramp, shapes):
    out = []
    for rows in shapes:
        pal = {"L": ramp[0], "l": ramp[1], "d": ramp[2], "x": ramp[3] if len(ramp) > 3 else ramp[2]}
        cv = Canvas(8, 8)
        cv.blit(Canvas.from_ascii(rows, pal), 1, 1)
        out.append(cv.outlined(K))
    return out


POT_SHARDS = [
    ["LLl..", "Llld.", ".ldd."],
    [".Ll..", "LLld.", "Lldd.", ".dd.."],
    ["LLLl.", ".lld."],
    [".L...", "Lll..", "lldd.", "..d.."],
]

WOOD = ["c89058", "a06c3c", "744a28", "4e2e18"]
IRON = ["a8b0c0", "6e7688", "444a5a"]


def barrel():
    rows = [
        "...oooooooo...",
        "..oTTTTTTTto..",
        ".oTtttttttTto.",
        ".ottttttttttd.",
        ".iIIIIIIIIiin.",
        ".LLlLLlLLldld.",
        "LLLlLLlLLldldd",
        "LLLlLLlLLldldd",
        "LLLlLLlLLldldd",
        "iIIIIIIIIiinnn",
        "LLLlLLlLLldldd",
        "LLLlLLlLLldldd",
        ".LLlLLlLLldld.",
        ".iIIIIIIIiinn.",
        "..dlllllldd...",
    ]
    pal = {"o": WOOD[2], "T": "d8a870", "t": WOOD[1], "L": WOOD[0], "l": WOOD[1], "d": WOOD[2],
           "I": IRON[0], "i": IRON[1], "n": IRON[2]}
    cv = Canvas(16, 18)
    cv.blit(Canvas.from_ascii(rows, pal), 1, 1)
    return grounded(cv.outlined(K), 6)


BARREL_PIECES = [
    ["Ll.", "Ll.", "Ld.", "ld.", "ld."],
    [".Ll", "LLd", "Ll.", "l.."],
    ["xxxxx", "x...x"],
    ["LLLl.", "lllld"],
]


def crate():
    rows = [
        "..tTTTTTTTTTt.",
        ".tTTTTTTTTTTdd",
        "tttttttttttddd",
        "oLLLLLLLLLLldd",
        "oLllLLLLLllldd",
        "oLlLlLLLlLlldd",
        "oLLLLlLlLLLldd",
        "oLLLLLlLLLLldd",
        "oLLLLlLlLLLldd",
        "oLlLlLLLlLlld.",
        "oLllLLLLLllld.",
        "oLLLLLLLLLLld.",
        "oddddddddddd..",
    ]
    pal = {"t": WOOD[1], "T": "ddb07a", "L": WOOD[0], "l": WOOD[2], "d": WOOD[3], "o": WOOD[2]}
    cv = Canvas(16, 16)
    cv.blit(Canvas.from_ascii(rows, pal), 1, 1)
    return grounded(cv.outlined(K), 6)


CRATE_PIECES = [
    ["LLLLLl", "llllld"],
    ["Ll", "Ll", "Ll", "ld"],
    ["L...", ".Ll.", "..ld"],
    ["LLl", "lld"],
]


def tree(kind):
    w, h = 32, 48
    cv = Canvas(w, h)
    bark = ["a8784a", "7a5030", "543420", "38221a"]
    # trunk with roots
    trunk = [
        "..L.LLld.d..",
        "...LLLldd...",
        "....LLld....",
        "....LLld....",
        "....LLld....",
        "....LLld....",
        "....LLld....",
        "....LLld....",
        "....Llld....",
        "...LLllld...",
        "...Llllld...",
        "..LLlllldd..",
        ".LLl.lld.dd.",
        "Ll.........d",
    ]
    pal = {"L": bark[0], "l": bark[1], "d": bark[2]}
    if kind == 3:
        trunk = trunk[-5:]
    tc = Canvas.from_ascii(trunk, pal)
    cv.blit(tc, 10, h - 2 - tc.h)
    rnd = random.Random(kind)
    if kind == 1:
        leaves = ["9ad060", "6cb04a", "4a8c3c", "2e6232"]
        blobs = [(16, 16, 11, 10), (9, 22, 7, 6.5), (23, 22, 7, 6.5), (16, 8, 8, 6.5), (16, 26, 9, 5)]
    elif kind == 2:
        leaves = ["f8c060", "e88a34", "c05a28", "7e3420"]
        blobs = [(16, 16, 11, 10), (8, 21, 6.5, 6.5), (24, 21, 6.5, 6.5), (16, 7, 8, 6.5), (16, 26, 9, 5)]
    if kind in (1, 2):
        for (bx, by, rx, ry) in blobs:
            shade_ball(cv, bx, by, rx, ry, leaves)
        # leaf texture: little clumps of light and shade
        for _ in range(40):
            x, y = rnd.randrange(w), rnd.randrange(h - 12)
            c = cv.get(x, y)
            if c == leaves[1] and cv.get(x - 1, y - 1) == leaves[1]:
                cv.set(x, y, leaves[0])
            elif c == leaves[2] and cv.get(x + 1, y + 1) == leaves[2]:
                cv.set(x, y, leaves[3])
        if kind == 1:
            for (x, y) in ((11, 14), (20, 19), (15, 24), (24, 13)):
                cv.set(x, y, "e84858")
        else:
            for _ in range(6):
                cv.set(rnd.randrange(6, 26), rnd.randrange(38, 46), rnd.choice(leaves[:3]))
    else:
        # snowy pine: stacked tiers, snow on the upper faces
        pine = ["4e8a6a", "356e54", "24523e", "163428"]
        snow = ["ffffff", "dce8f4", "b4c6dc"]
        tiers = [(4, 10, 5), (11, 18, 8), (18, 27, 11), (26, 37, 14)]
        for (t0, t1, half) in tiers:
            for y in range(t0, t1 + 1):
                f = (y - t0) / float(t1 - t0)
                hw = 1 + f * half
                for x in range(int(16 - hw), int(16 + hw) + 1):
                    dx = (x - 16) / max(hw, 1)
                    c = pine[1] if dx < -0.2 else pine[2] if dx < 0.5 else pine[3]
                    if y == t1:
                        c = pine[3]
                    cv.set(x, y, c)
                    # snow lies on the tier's upper part and on the left, lit side
                    if f < 0.35 or (f < 0.6 and dx < -0.3 and (x + y) % 2 == 0):
                        cv.set(x, y, snow[0] if dx < 0.2 else snow[1])
            # snow drips along the tier's lower edge
            for x in range(int(16 - half), int(16 + half) + 1, 3):
                if cv.opaque(x, t1 - 1):
                    cv.set(x, t1 - 1, snow[2])
        cv.set(16, 3, snow[0])
        cv.set(16, 2, snow[1])
    cv = cv.outlined(K)
    return grounded(cv, 10, 1.6)


def tree_pieces():
    bark = {"L": "a8784a", "l": "7a5030", "d": "543420", "x": "38221a"}
    out = []
    for rows in (["LLLl", "Llld", "lldd"], [".....L", "...LLl", ".LLl..", "Ll...."],
                 ["LLl", "Lld"], ["..L.", ".Ll.", "Ll..", "l..."]):
        cv = Canvas(8, 8)
        cv.blit(Canvas.from_ascii(rows, bark), 1, 1)
        out.append(cv.outlined(K))
    # a leafy clump in place of the small splinter
    cv = Canvas(8, 8)
    shade_ball(cv, 4, 4, 3, 2.6, ["9ad060", "6cb04a", "4a8c3c", "2e6232"])
    out[3] = cv.outlined(K)
    return out


def main():
    head = "Generated by tools/sprites/gen_props.py"
    sf = SpriteFile(os.path.join(ROOT, "prop", "pot.sprite"), header="Clay pot and its shards. " + head)
    p = pot()
    sf.add("prop/pot", p, (p.w // 2, p.h - 2))
    for i, c in enumerate(shards(CLAY, POT_SHARDS)):
        sf.add("prop/pot_piece_%d" % i, c, (4, 4))
    print(sf.save())
    sf = SpriteFile(os.path.join(ROOT, "prop", "barrel.sprite"), header="Barrel and its staves. " + head)
    b = barrel()
    sf.add("prop/barrel", b, (b.w // 2, b.h - 2))
    pieces = shards(WOOD, BARREL_PIECES)
    # the hoop piece is iron
    pieces[2] = pieces[2].recolored({WOOD[3]: IRON[1]})
    for i, c in enumerate(pieces):
        sf.add("prop/barrel_piece_%d" % i, c, (4, 4))
    print(sf.save())
    sf = SpriteFile(os.path.join(ROOT, "prop", "crate.sprite"), header="Wooden crate and its planks. " + head)
    c = crate()
    sf.add("prop/crate", c, (c.w // 2, c.h - 2))
    for i, cc in enumerate(shards(WOOD, CRATE_PIECES)):
        sf.add("prop/crate_piece_%d" % i, cc, (4, 4))
    print(sf.save())
    sf = SpriteFile(os.path.join(ROOT, "prop", "trees.sprite"),
                    header="One breakable tree per level (oak, autumn tree, snowy pine) and tree pieces. " + head)
    for k in (1, 2, 3):
        t = tree(k)
        sf.add("prop/tree_%d" % k, t, (16, 46))
    for i, tp in enumerate(tree_pieces()):
        sf.add("prop/tree_piece_%d" % i, tp, (4, 4))
    print(sf.save())


if __name__ == "__main__":
    main()
