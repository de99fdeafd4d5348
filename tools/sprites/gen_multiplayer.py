#!/usr/bin/env python3
"""The team match: Dovizaz's combo frames (his body leaning into each of three
swings) and the sword's smear, Artaz's hook arm (rest, spin-up, thrown), the
team hooks and the hook stuck in a caught hero ("StabbedAxe"), Mira's bow
(rest, draw, loose) and the team arrows, the team ring under every networked
hero, and the match's controls (the aim stick, the round attack button and its
icons) and the roster's empty portrait.
Team 1 is red, team 2 blue, as in the roster.
Writes assets/sprites/mp/multiplayer.sprite."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, SpriteFile, mix, with_alpha  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
K = "1a1220"  # outline
TEAM = {1: ("e82828", "ff8a7a", "8a1010"), 2: ("3a78ff", "9cc0ff", "12328a")}
STEEL = ("f2f6ff", "b8c4d8", "7a869c", "4a5264")


def read_sprite(path, name):
    """Frames of one sprite of a .sprite file, as canvases."""
    lines = open(path, encoding="utf-8").read().splitlines()
    i = lines.index("sprite " + name)
    w, h = map(int, lines[i + 1].split()[1:])
    pal, frames, j = {}, [], i + 4
    while j < len(lines) and lines[j].startswith("  "):
        ch, col = lines[j].split()
        pal[ch] = col
        j += 1
    while j < len(lines) and lines[j] == "frame":
        cv = Canvas(w, h)
        for y in range(h):
            for x, ch in enumerate(lines[j + 1 + y]):
                if ch != ".":
                    cv.set(x, y, pal[ch])
        frames.append(cv)
        j += 1 + h
    return frames


def sword(cv, hx, hy, deg, length=11):
    """A blade from the hand at (hx, hy) at `deg` degrees (0 ahead, 90 up)."""
    a = math.radians(deg)
    dx, dy = math.cos(a), -math.sin(a)
    for i in range(1, length + 1):
        x, y = round(hx + dx * i), round(hy + dy * i)
        cv.set(x, y, STEEL[0] if i < length else "ffffff")
        # the blade's darker flat, on the side away from the light
        cv.set(round(hx + dx * i - dy), round(hy + dy * i + dx), STEEL[1])


def dovizaz_attack():
    """Twelve 36x24 frames: per swing a wind-up, the strike (leaning in), the
    follow-through and the recovery, the sword swung through each (down, up,
    then a wide sweep). Pivot at the feet, as the body's."""
    body = read_sprite(os.path.join(ROOT, "hero", "dovizaz.sprite"), "hero/dovizaz/idle")[0]
    # The body without the sword it holds upright: the blade's columns above the hand.
    bare = body.copy()
    for y in range(0, 12):
        for x in range(15, 20):
            bare.set(x, y, None)
    swings = [(110, 10, -35, 60), (-60, 20, 75, 60), (150, 0, -70, 60)]
    frames = []
    for swing in range(3):
        for step, lean in enumerate((-1, 2 + (swing == 2), 1, 0)):
            cv = Canvas(36, 24)  # room ahead for the blade at full reach
            cv.blit(bare, 4 + lean, 0)
            hand = (4 + lean + 16, 12)
            blade = Canvas(36, 24)
            sword(blade, hand[0], hand[1], swings[swing][step])
            cv.blit(blade.outlined(K), 0, 0)
            cv.blit(bare.crop(15, 12, 5, 2), 4 + lean + 15, 12)  # the hand stays over the grip
            if lean >= 2:  # the cloak trails behind the lunge
                for y in range(10, 16):
                    if cv.get(4 + lean, y):
                        cv.set(3 + lean, y, "7a1e34")
            frames.append(cv)
    return frames


def sword_arc():
    """A crescent smear, 32x32, four frames that sweep and fade. Pivot centre."""
    frames = []
    for f in range(4):
        cv = Canvas(32, 32)
        start, span = -70 + f * 25, 110
        fade = [255, 230, 160, 80][f]
        for r in range(9, 15):
            for a in range(0, span, 3):
                t = a / span
                ang = math.radians(start + a)
                x, y = 16 + r * math.cos(ang), 16 - r * math.sin(ang)
                edge = r in (9, 14)
                col = "ffffff" if r in (12, 13) else ("cfe0ff" if not edge else "8aa8e0")
                alpha = int(fade * (0.35 + 0.65 * round(t * 3) / 3))
                cv.set(round(x), round(y), with_alpha(col, alpha))
        frames.append(cv)
    return frames


def hook(team):
    """The hook head: a barbed steel hook on a ring in the team's colour,
    pointing right, 14x12, pivot at its middle."""
    base, light, dark = TEAM[team]
    cv = Canvas(14, 12)
    # ring and shank
    for x, y in [(1, 5), (1, 6), (2, 4), (2, 7), (3, 4), (3, 7), (4, 5), (4, 6)]:
        cv.set(x, y, base)
    cv.set(2, 5, dark), cv.set(3, 6, light)
    for x in range(5, 11):
        cv.set(x, 5, STEEL[1]), cv.set(x, 6, STEEL[2])
    # the curve and the barbs
    for x, y, c in [(11, 4, STEEL[0]), (12, 3, STEEL[1]), (12, 2, STEEL[2]), (11, 1, STEEL[2]),
                    (11, 7, STEEL[0]), (12, 8, STEEL[1]), (12, 9, STEEL[2]), (11, 10, STEEL[2]),
                    (12, 5, STEEL[0]), (12, 6, STEEL[1]), (13, 5, "ffffff"), (10, 2, STEEL[3]),
                    (10, 9, STEEL[3])]:
        cv.set(x, y, c)
    return cv.outlined(K)


def stabbed_axe():
    """The hook stuck in a caught hero: half of it shows, with a chain link."""
    cv = Canvas(10, 10)
    for x, y, c in [(4, 1, STEEL[0]), (5, 1, STEEL[1]), (6, 2, STEEL[1]), (6, 3, STEEL[2]),
                    (5, 4, STEEL[2]), (4, 4, STEEL[3]), (3, 5, "d02020"), (4, 6, "d02020"),
                    (2, 6, "a01818"), (6, 6, "6a6470"), (7, 7, "9a96a8"), (8, 8, "6a6470")]:
        cv.set(x, y, c)
    return cv.outlined(K)


def artaz_arm():
    """Artaz's arm holding the hook on its chain, 20x20, pivot at the shoulder
    (left middle): at rest, four spin-up frames with the hook circling, and
    the empty hand of the throw."""
    skin, sleeve = "c48a5a", "4e6e3a"
    frames = []

    def arm():
        cv = Canvas(20, 20)
        for x in range(0, 6):
            cv.set(x, 9, sleeve), cv.set(x, 10, sleeve)
        for x in range(6, 9):
            cv.set(x, 9, skin), cv.set(x, 10, skin)
        return cv

    def with_hook(cv, ang):
        hx, hy = 8 + 7 * math.cos(ang), 10 - 7 * math.sin(ang)
        n = 6
        for i in range(1, n):
            t = i / n
            cv.set(round(8 + (hx - 8) * t), round(10 + (hy - 10) * t), "8a8696" if i % 2 else "c8c4d4")
        for dx, dy, c in [(0, 0, STEEL[0]), (1, 0, STEEL[1]), (0, 1, STEEL[2]), (-1, 0, STEEL[2]), (0, -1, STEEL[1])]:
            cv.set(round(hx) + dx, round(hy) + dy, c)
        return cv

    frames.append(with_hook(arm(), math.radians(-60)).outlined(K))
    for f in range(4):
        frames.append(with_hook(arm(), math.radians(90 * f + 30)).outlined(K))
    frames.append(arm().outlined(K))
    return frames


def mira_bow():
    """Mira's bow pointing right, 16x24, pivot at the grip: at rest, three
    frames of the draw (the string and the arrow pulled back) and the loose
    (the string snapping forward)."""
    wood, light, string = "8a5a2e", "c89050", "f0ead8"
    frames = []
    for pull in (0, 2, 4, 6, -1):
        cv = Canvas(16, 24)
        for y in range(2, 22):
            t = (y - 12) / 10
            x = 10 - round(4 * t * t)
            cv.set(x, y, wood)
            cv.set(x + 1, y, light if abs(y - 12) < 3 else wood)
        sx = 6 - max(pull, 0) if pull >= 0 else 8
        for y in range(2, 22):
            t = abs(y - 12) / 10
            x = round(sx + (6 - sx) * t)
            cv.set(x, y, string)
        if pull > 0:  # the arrow on the string
            for x in range(sx, 15):
                cv.set(x, 12, "d8c8a0")
            cv.set(15, 12, STEEL[0]), cv.set(14, 11, STEEL[2]), cv.set(14, 13, STEEL[2])
        frames.append(cv.outlined(K))
    return frames


def arrow(team):
    """An arrow pointing right, 16x5, with fletching in the team's colour."""
    base, light, dark = TEAM[team]
    cv = Canvas(16, 5)
    for x in range(3, 13):
        cv.set(x, 2, "d8c8a0")
    for x, y, c in [(13, 1, STEEL[2]), (13, 3, STEEL[2]), (13, 2, STEEL[0]), (14, 2, "ffffff"),
                    (0, 1, light), (1, 1, base), (2, 1, base), (0, 3, light), (1, 3, base), (2, 3, base),
                    (1, 2, dark), (2, 2, dark), (0, 0, dark), (0, 4, dark)]:
        cv.set(x, y, c)
    return cv.outlined(K)


def team_ring():
    """A flat ring on the ground, 24x10, white: the game tints it by team."""
    cv = Canvas(24, 10)
    for a in range(0, 360, 4):
        r = math.radians(a)
        for k, alpha in ((0, 255), (1, 150)):
            x, y = 12 + (11 - k) * math.cos(r), 5 + (4 - k * 0.6) * math.sin(r)
            cv.set(round(x), round(y), with_alpha("ffffff", alpha))
    return cv


def aim_base():
    """The aim stick's base, 48x48: a dashed ring with an arrow at each side."""
    cv = Canvas(48, 48)
    for a in range(0, 360, 2):
        r = math.radians(a)
        on = (a // 12) % 2 == 0
        for rr, col in ((22, "ffffff"), (21, "ffd66e")):
            if on or rr == 21:
                cv.set(round(24 + rr * math.cos(r)), round(24 + rr * math.sin(r)), with_alpha(col, 220 if on else 110))
    for r in range(0, 16):
        for a in range(0, 360, 6):
            t = math.radians(a)
            cv.set(round(24 + r * math.cos(t)), round(24 + r * math.sin(t)), with_alpha("10101a", 70))
    return cv


def aim_knob():
    cv = Canvas(20, 20)
    for y in range(20):
        for x in range(20):
            d = math.hypot(x - 9.5, y - 9.5)
            if d <= 9.5:
                cv.set(x, y, mix("fff0b8", "d89a30", round(min(1, d / 9.5) * 5) / 5) if d < 8.5 else "6a4010")
    return cv


def round_button():
    cv = Canvas(40, 40)
    for y in range(40):
        for x in range(40):
            d = math.hypot(x - 19.5, y - 19.5)
            if d <= 19.5:
                if d > 18:
                    c = "3a2410"
                elif d > 16:
                    c = "ffd66e"
                else:
                    c = with_alpha(mix("5a3a70", "281838", round(min(1, (y + x) / 60) * 6) / 6), 220)
                cv.set(x, y, c)
    return cv


def icon_strike():
    """Crossed swords, 20x20."""
    cv = Canvas(20, 20)
    for i in range(3, 17):
        cv.set(i, 19 - i, STEEL[0]), cv.set(i + 1, 19 - i, STEEL[2])
        cv.set(i, i, STEEL[1]), cv.set(i + 1, i, STEEL[3])
    for x, y in [(3, 14), (4, 15), (5, 16), (14, 3), (15, 4), (16, 5), (3, 5), (4, 4), (5, 3), (14, 16), (15, 15), (16, 14)]:
        cv.set(x, y, "d8a040")
    return cv.outlined(K)


def icon_hook():
    big = hook(1)
    cv = Canvas(20, 20)
    cv.blit(big, 3, 4)
    return cv


def no_hero():
    """The empty portrait: a hooded silhouette with a question mark, 20x24."""
    cv = Canvas(20, 24)
    for y in range(3, 23):
        for x in range(3, 17):
            d = math.hypot((x - 9.5) / 6.5, (y - 11) / 9)
            if d <= 1:
                cv.set(x, y, "3a3448" if d > 0.8 else "54506a")
    for x, y in [(8, 7), (9, 6), (10, 6), (11, 7), (11, 8), (10, 9), (9, 10), (9, 11), (9, 14)]:
        cv.set(x, y, "e6e0f2")
    return cv.outlined(K)


def main():
    out = SpriteFile(os.path.join(ROOT, "mp", "multiplayer.sprite"), __doc__.strip())
    out.add("mp/dovizaz/attack", dovizaz_attack(), pivot=(14, 22))
    out.add("mp/sword_arc", sword_arc(), pivot=(16, 16))
    out.add("mp/artaz_arm", artaz_arm(), pivot=(1, 10))
    out.add("mp/hook_team1", hook(1), pivot=(8, 7))
    out.add("mp/hook_team2", hook(2), pivot=(8, 7))
    out.add("mp/stabbed_axe", stabbed_axe(), pivot=(5, 5))
    out.add("mp/mira_bow", mira_bow(), pivot=(8, 13))
    out.add("mp/arrow_team1", arrow(1), pivot=(9, 3))
    out.add("mp/arrow_team2", arrow(2), pivot=(9, 3))
    out.add("mp/team_ring", team_ring(), pivot=(12, 5))
    out.add("mp/aim_base", aim_base(), pivot=(24, 24))
    out.add("mp/aim_knob", aim_knob(), pivot=(10, 10))
    out.add("mp/round_button", round_button(), pivot=(20, 20))
    out.add("mp/icon_strike", icon_strike(), pivot=(10, 10))
    out.add("mp/icon_hook", icon_hook(), pivot=(10, 10))
    out.add("mp/no_hero", no_hero(), pivot=(10, 12))
    print(out.save())


if __name__ == "__main__":
    main()
