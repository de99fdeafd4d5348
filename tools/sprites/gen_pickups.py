#!/usr/bin/env python3
"""Pick-ups: experience gems, coin, gold bag, potions, cloak, chest.

Writes assets/sprites/pickup/{gems,loot,chest}.sprite.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, SpriteFile, with_alpha, mix  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
K = "160f1e"
SHADOW = "00000050"

GEM_SHAPES = [
    [  # small
        "...L...",
        "..LLm..",
        ".LLLmm.",
        "LWLlmmd",
        "lLllmdd",
        ".llmdd.",
        "..lmd..",
        "...d...",
    ],
    [  # medium
        "....L....",
        "...LLm...",
        "..LLLmm..",
        ".LWLLmmd.",
        "LWLLlmmdd",
        "lLLllmmdd",
        ".lLlmmdd.",
        "..llmdd..",
        "...lmd...",
        "....d....",
    ],
    [  # large, cut on top
        "...LLLmm...",
        "..LWLLlmm..",
        ".LWLLLlmmd.",
        "LLLLLllmmdd",
        "lLLLllmmddd",
        "llLlllmmddd",
        ".llllmmddd.",
        "..lllmmdd..",
        "...llmdd...",
        "....lmd....",
        ".....d.....",
    ],
]

GEMS = [  # blue, green, red, purple: light, mid, shade, dark
    (0, ["9ae0ff", "4aa8f4", "2a70d0", "1c3c8e"]),
    (1, ["a8f488", "4ecc4e", "2a9440", "1a5a30"]),
    (1, ["ff9a8a", "ec4040", "b42032", "6e1428"]),
    (2, ["f0b8ff", "b460f0", "7c30c8", "48187e"]),
]


def gem_frames(shape, ramp):
    L, m, l, d = ramp
    pal = {"W": "ffffff", "L": L, "l": m, "m": l, "d": d}
    base = Canvas.from_ascii(GEM_SHAPES[shape], pal)
    w, h = base.w + 4, base.h + 5
    frames = []
    for f in range(4):
        cv = Canvas(w, h)
        cv.blit(base, 2, 2)
        cv = cv.outlined(K)
        # soft shadow on the ground
        sh = Canvas(w, h)
        sh.ellipse(w / 2.0, h - 1.5, w / 3.0, 1.2, SHADOW)
        cv.blit_behind(sh, 0, 0)
        # a glint that travels: none, facet flash, star, fading star
        cx = 2 + base.w // 2 - 1
        if f == 1:
            for y in range(2, h - 3):
                for x in range(2, w - 2):
                    if cv.get(x, y) == pal["L"].lower() and (x + y) % 3 == 0:
                        cv.set(x, y, "ffffff")
        elif f == 2:
            for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
                cv.set(cx - 1 + dx, 2 + dy, "ffffff")
            cv.set(cx - 1, 0, "ffffffa0")
            cv.set(cx - 3, 2, "ffffffa0")
        elif f == 3:
            cv.set(cx - 1, 2, "ffffff")
            cv.set(cx - 2, 1, "ffffffa0")
        frames.append(cv)
    return frames


def coin_frames():
    full = [
        "..yyyy..",
        ".yYYYYo.",
        "yYWYyYoo",
        "yYYyoYoo",
        "yYYyoYoo",
        "yYYYYYoo",
        ".yoooooo",
        "..oooo..",
    ]
    half = [
        "...yy...",
        "..yYYo..",
        "..YWyo..",
        "..YYyo..",
        "..YYyo..",
        "..YYYo..",
        "..yooo..",
        "...oo...",
    ]
    edge = [
        "...yo...",
        "...Yo...",
        "...Yo...",
        "...Yo...",
        "...Yo...",
        "...Yo...",
        "...yo...",
        "...oo...",
    ]
    pal = {"Y": "fbe27a", "y": "dca642", "o": "9a6426", "W": "ffffff"}
    out = []
    for rows in (full, half, edge, half):
        cv = Canvas(10, 12)
        cv.blit(Canvas.from_ascii(rows, pal), 1, 1)
        cv = cv.outlined(K)
        sh = Canvas(10, 12)
        sh.ellipse(5, 10.8, 3.2, 1.0, SHADOW)
        cv.blit_behind(sh, 0, 0)
        out.append(cv)
    return out


def on_ground(rows, pal, w, h, pad=(1, 1), shadow_w=None):
    cv = Canvas(w, h)
    cv.blit(Canvas.from_ascii(rows, pal), *pad)
    cv = cv.outlined(K)
    sh = Canvas(w, h)
    sh.ellipse(w / 2.0, h - 1.4, shadow_w or w / 2.6, 1.2, SHADOW)
    cv.blit_behind(sh, 0, 0)
    return cv


def gold_bag():
    rows = [
        "....y.y.....",
        "...oYyYo....",
        "....lLl.....",
        "...lLLLl....",
        "..lLLLLLl...",
        ".lLLYyLLLl..",
        ".lLYYYyLLl..",
        ".lLLYyLLll..",
        ".dlLLLLlld..",
        "..ddlllld...",
    ]
    pal = {"y": "dca642", "Y": "fbe27a", "o": "9a6426", "L": "d0a060", "l": "9a7040", "d": "5e4226"}
    cv = on_ground(rows, pal, 14, 14)
    # a few coins spilling out
    for (x, y, c) in ((10, 10, "fbe27a"), (11, 10, "dca642"), (11, 9, "fbe27a")):
        cv.set(x, y, c)
    return cv


def potion(liquid):
    L, m, d = liquid
    rows = [
        "...lLl...",
        "...ddd...",
        "....w....",
        "...wWw...",
        "..wW.Gw..",
        ".wLLLmmw.",
        "wLWLmmmdw",
        "wLLmmmmdw",
        "wmLmmmddw",
        ".wmmmddw.",
        "..wwwww..",
    ]
    pal = {"l": "b07c48", "L": L, "d": "6e4628", "w": "d8e8f4", "W": "ffffff", "G": "8a96aa",
           "m": m}
    pal2 = dict(pal)
    pal2["d"] = d
    # the cork keeps its brown; the liquid's darkest shade uses the liquid colour
    rows = [r[:3] + r[3:].replace("d", "D") if i > 2 else r for i, r in enumerate(rows)]
    pal["D"] = d
    return on_ground(rows, pal, 11, 14)


def swift_frames():
    base = potion(("a0fff0", "30d8c0", "189888"))
    out = []
    for f in range(2):
        cv = base.copy()
        wing = "ffffff" if f == 0 else "d8f4ff"
        y0 = 5 if f == 0 else 4
        for (x, y) in ((0, y0), (0, y0 + 1), (1, y0 + 1)):
            cv.set(x, y, wing)
        for (x, y) in ((10, y0), (10, y0 + 1), (9, y0 + 1)):
            cv.set(x, y, wing)
        out.append(cv)
    return out


def cloak():
    rows = [
        "....kkkkkk....",
        "...kPPPPPPk...",
        "..kPPKKKKpPk..",
        "..kPKKKKKKpk..",
        "..kPKKKKKKpk..",
        "..kPPKKKKppk..",
        ".kPPPPYYppppk.",
        ".kPPPpppppppk.",
        "kPPPpprrppppuk",
        "kPPppprrpppuuk",
        "kPppppprrpuuuk",
        "kppupupurpuuuk",
        ".kkukkukkukkk.",
    ]
    pal = {"k": "241c30", "P": "6e6488", "p": "4c4464", "u": "342e48", "Y": "e8c060",
           "K": "120e18", "r": "b02838"}
    cv = Canvas(16, 16)
    cv.blit(Canvas.from_ascii(rows, pal), 1, 1)
    cv = cv.outlined(K)
    sh = Canvas(16, 16)
    sh.ellipse(8, 14.6, 6.5, 1.2, SHADOW)
    cv.blit_behind(sh, 0, 0)
    return cv


CHEST_PAL = {
    "W": "c88a4a", "w": "9a6434", "d": "6a3e20", "Y": "fbe27a", "y": "dca642", "o": "9a6426",
    "K": "2a1a1a", "L": "fff6c0",
}

CHEST_BODY = [
    "yYYYYYYYYYYYYYy.",
    "oWWWWWWyWWWWWWo.",
    "owwwwwyYywwwwwo.",
    "owwwwwoKowwwwwo.",
    "owwwwwwowwwwwwo.",
    "odddddddddddddo.",
    "oooooooooooooo..",
]
CHEST_LID = [
    "..yYYYYYYYYYYy..",
    ".yWWWWWWWWWWWWy.",
    "yWWWWWWWWWWWWWWo",
    "oWwwwwwwwwwwwwwo",
    "oyYYYYYYYYYYYYyo",
]


def chest_closed():
    cv = Canvas(18, 16)
    cv.blit(Canvas.from_ascii(CHEST_BODY, CHEST_PAL), 1, 7)
    cv.blit(Canvas.from_ascii(CHEST_LID, CHEST_PAL), 1, 2)
    cv = cv.outlined(K)
    sh = Canvas(18, 16)
    sh.ellipse(9, 14.6, 7.5, 1.2, SHADOW)
    cv.blit_behind(sh, 0, 0)
    return cv


LID_INNER = [
    ".yYYYYYYYYYYYYy.",
    ".oKddddddddddKo.",
    "..oddddddddddo..",
    "..oooooooooooo..",
]
CHEST_TREASURE = [
    "..YLYyY.yYLYy...",
    ".KyYyKYLYyYyKK..",
]


def chest_open_frames():
    w, h = 22, 26
    body = Canvas.from_ascii(CHEST_BODY, CHEST_PAL)
    lid = Canvas.from_ascii(CHEST_LID, CHEST_PAL)
    inner = Canvas.from_ascii(LID_INNER, CHEST_PAL)
    treasure = Canvas.from_ascii(CHEST_TREASURE, CHEST_PAL)
    by = h - 2 - body.h
    # closed, lid lifts, lid swings back (foreshortened), open with growing light
    stages = ["closed", "lift", "half", "open", "open", "open"]
    light = [0, 1, 1, 2, 3, 2]
    frames = []
    for stage, lt in zip(stages, light):
        cv = Canvas(w, h)
        if stage != "closed":
            cv.blit(treasure, 3, by - 2)
        cv.blit(body, 3, by)
        if stage == "closed":
            cv.blit(lid, 3, by - lid.h)
        elif stage == "lift":
            cv.blit(lid, 3, by - lid.h - 2)
        elif stage == "half":
            cv.blit(lid.crop(0, 0, lid.w, 3), 3, by - 7)
            cv.blit(inner.crop(0, 1, inner.w, 2), 3, by - 4)
        else:
            cv.blit(inner, 3, by - 2 - inner.h)
        cv = cv.outlined(K)
        if lt:
            glow = Canvas(w, h)
            for r, a in ((lt * 3 + 3, 0x40), (lt * 2 + 2, 0x70)):
                glow.ellipse(w / 2.0, by - 2, r + 2, r * 0.9, with_alpha("fff0a0", a))
            for x in range(5, w - 5, 3):
                for y in range(max(0, by - 6 - lt * 4), by - 6):
                    if (x + y) % 2 == 0:
                        glow.set(x, y, with_alpha("ffffff", 0x80))
            cv.blit_behind(glow, 0, 0)
            if lt >= 2:
                for (x, y) in ((3, by - 7), (w - 4, by - 9), (w // 2, by - 12 - lt)):
                    cv.set(x, y, "ffffff")
        sh = Canvas(w, h)
        sh.ellipse(w / 2.0, h - 1.4, 8, 1.2, SHADOW)
        cv.blit_behind(sh, 0, 0)
        frames.append(cv)
    return frames


def main():
    head = "Generated by tools/sprites/gen_pickups.py"
    sf = SpriteFile(os.path.join(ROOT, "pickup", "gems.sprite"),
                    header="Experience gems, rising value: blue, green, red, purple. " + head)
    for i, (shape, ramp) in enumerate(GEMS):
        fr = gem_frames(shape, ramp)
        sf.add("pickup/gem_%d" % i, fr, (fr[0].w // 2, fr[0].h - 2))
    print(sf.save())
    sf = SpriteFile(os.path.join(ROOT, "pickup", "loot.sprite"),
                    header="Coins, potions and the assassin's cloak. " + head)
    sf.add("pickup/coin", coin_frames(), (5, 10))
    sf.add("pickup/gold_bag", gold_bag(), (7, 12))
    sf.add("pickup/health_potion", potion(("ff8a7a", "e83a3a", "9a1e2a")), (5, 12))
    sf.add("pickup/swiftness_potion", swift_frames(), (5, 12))
    sf.add("pickup/cloak", cloak(), (8, 13))
    print(sf.save())
    sf = SpriteFile(os.path.join(ROOT, "pickup", "chest.sprite"),
                    header="Treasure chest, closed and opening. " + head)
    sf.add("pickup/chest", chest_closed(), (9, 14))
    sf.add("pickup/chest_open", chest_open_frames(), (11, 24))
    print(sf.save())


if __name__ == "__main__":
    main()
