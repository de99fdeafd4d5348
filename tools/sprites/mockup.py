#!/usr/bin/env python3
"""Draw a fake in-game scene per level from the .sprite files, to judge
how tiles, decor, heroes, enemies and pick-ups read together.

usage: mockup.py [--out /tmp/sprite_preview] [--scale 3]
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import preview  # noqa: E402

W, H = 360, 200


def blit(sheet, spr, frame, x, y, scale, flip=False):
    """Draw sprite frame with its pivot at world pixel (x, y)."""
    px, py = spr.pivot
    rows = spr.frames[frame % len(spr.frames)]
    for cy, row in enumerate(rows):
        for cx, ch in enumerate(row):
            if ch == ".":
                continue
            sx = (spr.w - 1 - cx) if flip else cx
            X, Y = x + sx - px, y + cy - py
            if 0 <= X < W and 0 <= Y < H:
                sheet.rect(X * scale, Y * scale, scale, scale, preview.to_rgba(spr.palette[ch]))


def scene(sprites, lv, out, scale):
    rnd = random.Random(lv)
    sh = preview.Sheet(W * scale, H * scale)
    g = lambda n: sprites.get(n)
    tiles = [g("world/level%d/ground_%d" % (lv, i)) for i in range(4)]
    tiles = [t for t in tiles if t]
    if not tiles:
        return None
    for ty in range(0, H, 32):
        for tx in range(0, W, 32):
            t = rnd.choice(tiles[:1] * 5 + tiles)
            blit(sh, t, 0, tx + t.pivot[0], ty + t.pivot[1], scale)
    far = g("world/level%d/parallax_far" % lv)
    near = g("world/level%d/parallax_near" % lv)
    for layer, y in ((far, 40), (near, 52)):
        if layer:
            for x in range(0, W + layer.w, layer.w):
                blit(sh, layer, 0, x + layer.pivot[0], y, scale)
    things = []
    for i in range(18):
        d = g("world/level%d/decor_%d" % (lv, rnd.randrange(6)))
        if d:
            things.append((rnd.randrange(70, H), rnd.randrange(W), d, 0, False))
    heroes = sorted(n for n in sprites if n.startswith("hero/") and n.endswith("/idle"))
    for i, n in enumerate(heroes):
        things.append((110 + (i % 2) * 30, 20 + i * 34, sprites[n], 0, False))
    enemies = sorted(n for n in sprites if n.startswith("enemy/l%d/" % lv) and n.endswith("/walk"))
    for i, n in enumerate(enemies):
        things.append((160 + (i % 3) * 14, 10 + i * 28 % (W - 20), sprites[n], i, True))
    picks = sorted(n for n in sprites if n.startswith("pickup/") or n.startswith("prop/"))
    for i, n in enumerate(picks):
        things.append((88 + (i % 2) * 8, 8 + i * 16 % (W - 10), sprites[n], 0, False))
    tree = g("prop/tree_%d" % lv)
    if tree:
        things.append((100, 330, tree, 0, False))
    for y, x, s, f, flip in sorted(things, key=lambda t: t[0]):
        blit(sh, s, f, x, y, scale, flip)
    path = os.path.join(out, "mockup_level%d.png" % lv)
    sh.save(path)
    return path


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default="/tmp/sprite_preview")
    ap.add_argument("--scale", type=int, default=3)
    ap.add_argument("paths", nargs="*", default=["assets/sprites"])
    a = ap.parse_args(argv)
    sprites, errors = preview.load_all(a.paths)
    for e in errors:
        print(e, file=sys.stderr)
    os.makedirs(a.out, exist_ok=True)
    for lv in (1, 2, 3):
        p = scene(sprites, lv, a.out, a.scale)
        if p:
            print("wrote", p)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
