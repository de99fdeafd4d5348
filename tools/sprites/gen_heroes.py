#!/usr/bin/env python3
"""Hero sprites: hand-drawn upper bodies on shared leg poses.

Each hero is an ASCII drawing of the head, torso, arms and weapon (rows 0..17
of a 20x24 frame, facing right) with its own colour ramps; the legs come from
hero_legs.py. Idle, run, die and revive are built from that one drawing:
breathing bob, run cycle, a backwards fall that ends lying down, and getting
up again in a golden glow.

Writes assets/sprites/hero/<key>.sprite.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, SpriteFile, PREFERRED_CHAR, mix, with_alpha  # noqa: E402
from hero_legs import PANTS, ROBE, LEG_TOP  # noqa: E402
from hero_art import HEROES  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")

W, H = 20, 24
PIVOT = (10, 22)
OUTLINE = "1a1220"
SHADOW = "0000005a"
GLOW = "ffe27a"

DIE_W = 32


def legend(hero):
    pal = dict(hero["pal"])
    pal.setdefault("k", OUTLINE)
    return pal


def legs_canvas(hero, pose):
    sets = ROBE if hero.get("robe") else PANTS
    rows = sets[pose]
    cv = Canvas(W, H)
    part = Canvas.from_ascii(rows, legend(hero), w=W)
    cv.blit(part, 0, LEG_TOP)
    return cv


def upper_canvas(hero, variant=None):
    rows = hero["upper"]
    if variant and variant in hero:
        rows = hero[variant]
    return Canvas.from_ascii(rows, legend(hero), w=W)


def shadow(cv, cx, cy, rx, ry):
    sh = Canvas(cv.w, cv.h)
    sh.ellipse(cx, cy, rx, ry, SHADOW)
    out = cv.copy()
    out.blit_behind(sh, 0, 0)
    return out


def compose(hero, pose, dy=0, variant=None, dx=0):
    cv = legs_canvas(hero, pose)
    up = upper_canvas(hero, variant)
    cv.blit(up, dx, dy)
    return cv


def finish(cv, shadow_at=None):
    out = cv.outlined(OUTLINE)
    if shadow_at:
        out = shadow(out, *shadow_at)
    return out


def glow(cv, strength):
    """Soft gold halo around the outlined figure (revive)."""
    halo = cv.outlined(with_alpha(GLOW, int(200 * strength)))
    halo = halo.outlined(with_alpha(GLOW, int(90 * strength)))
    # brighten the body a little too
    def lift(c, x, y):
        if c == OUTLINE or len(c) == 8:
            return c
        return mix(c, "fff4c0", 0.25)
    out = cv.mapped(lift) if strength >= 0.7 else cv.copy()
    out.blit_behind(halo, 0, 0)
    return out


def close_eyes(hero):
    h = dict(hero)
    pal = dict(hero["pal"])
    if "e" in pal:
        pal["e"] = pal.get("z", OUTLINE)
    h["pal"] = pal
    return h


def idle_frames(hero):
    frames = []
    for dy in (0, 0, 1, 1):
        cv = compose(hero, "stand", dy, variant="upper_idle2" if dy else None)
        frames.append(finish(cv, (10, 21.5, 6, 2)))
    return frames


RUN_BOB = [1, 0, 0, 1, 0, 0]


def run_frames(hero):
    frames = []
    for i in range(6):
        cv = compose(hero, "run%d" % i, RUN_BOB[i] - 1, variant="upper_run" if i % 3 else None)
        cv = cv.shifted(0, 1)
        frames.append(finish(cv, (10, 21.5, 6, 2)))
    return frames


def place_wide(cv, dx=6):
    out = Canvas(DIE_W, H)
    out.blit(cv, dx, 0)
    return out


def fallen(standing, deg, lift=0):
    """Rotate a standing figure (in the wide canvas) backwards about its feet,
    then set it back on the ground, sliding it so the lying pose ends up
    centred on the pivot."""
    t = deg / 90.0
    m = 12  # margin so nothing is lost while rotating
    big = Canvas(DIE_W + 2 * m, H + 2 * m)
    big.blit(standing, m, m)
    rot = big.rotated(-deg, 16 + m, 21 + m)
    x0, y0, x1, y1 = rot.bbox()
    cx = (x0 + x1) / 2.0 - m
    want_cx = cx * (1 - t) + 16 * t
    dx = int(round(want_cx - cx))
    dy = 21 - (y1 - m) - lift
    return rot.shifted(dx, dy).crop(m, m, DIE_W, H)


def die_frames(hero):
    shut = close_eyes(hero)
    stand = place_wide(compose(hero, "stand"))
    hurt = place_wide(compose(shut, "stand", 0, dx=-1))
    kneel = place_wide(compose(shut, "kneel", 3))
    frames = [
        finish(hurt, (16, 21.5, 6, 2)),
        finish(kneel, (16, 21.5, 7, 2)),
        finish(fallen(place_wide(compose(shut, "stand")), 40), (16, 21.5, 8, 2)),
        finish(fallen(place_wide(compose(shut, "stand")), 75), (16, 21.5, 10, 2)),
        finish(fallen(place_wide(compose(shut, "stand")), 90, lift=-1), (16, 21.5, 11, 2)),
        finish(fallen(place_wide(compose(shut, "stand")), 90, lift=-1), (16, 21.5, 11, 2)),
    ]
    # the last frame settles: eyes stay shut, colours a touch duller
    frames[-1] = frames[-1].mapped(lambda c, x, y: c if c == OUTLINE or len(c) == 8 else mix(c, "40384a", 0.18))
    del stand
    return frames


def revive_frames(hero):
    shut = close_eyes(hero)
    lying = finish(fallen(place_wide(compose(shut, "stand")), 90, lift=-1))
    rising = finish(fallen(place_wide(compose(shut, "stand")), 45))
    kneel = finish(place_wide(compose(hero, "kneel", 3)))
    stand = finish(place_wide(compose(hero, "stand")))
    up = finish(place_wide(compose(hero, "stand", -1)))
    sh = lambda cv, rx=7: shadow(cv, 16, 21.5, rx, 2)
    return [
        sh(glow(lying, 0.4), 11),
        sh(glow(lying, 1.0), 11),
        sh(glow(rising, 1.0), 9),
        sh(glow(kneel, 1.0)),
        sh(glow(up, 0.7), 6),
        sh(stand, 6),
    ]


def aura(frames, colour):
    """Pulsing halo for glowing heroes."""
    out = []
    for i, f in enumerate(frames):
        s = 0.7 + 0.3 * (i % 2)
        halo = f.outlined(with_alpha(colour, int(150 * s)), only_alpha_above=0x80)
        halo = halo.outlined(with_alpha(colour, int(60 * s)), only_alpha_above=0x80)
        g = f.copy()
        g.blit_behind(halo, 0, 0)
        out.append(g)
    return out


def build(key, hero):
    # character choice follows this hero's own drawing, whatever ran before
    PREFERRED_CHAR.clear()
    sf = SpriteFile(os.path.join(ROOT, "hero", key + ".sprite"),
                    header="%s: idle, run, die, revive. Generated by tools/sprites/gen_heroes.py" % key)
    idle, run = idle_frames(hero), run_frames(hero)
    if hero.get("aura"):
        idle, run = aura(idle, hero["aura"]), aura(run, hero["aura"])
    sf.add("hero/%s/idle" % key, idle, PIVOT)
    sf.add("hero/%s/run" % key, run, PIVOT)
    sf.add("hero/%s/die" % key, die_frames(hero), (16, 22))
    sf.add("hero/%s/revive" % key, revive_frames(hero), (16, 22))
    return sf.save()


def main(argv):
    keys = argv or list(HEROES)
    for k in keys:
        print(build(k, HEROES[k]))


if __name__ == "__main__":
    main(sys.argv[1:])
