#!/usr/bin/env python3
"""HUD pieces: bars, slots, joystick, panel, button, pause, coin and skull.

Slate panels with bronze trim. Writes assets/sprites/ui/hud.sprite.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, SpriteFile, shade_ball, with_alpha  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")

K = "140e1c"
RIM_HI, RIM, RIM_LO = "f2cf7a", "c08a3e", "7a5024"
SLATE_HI, SLATE, SLATE_LO = "463e5c", "2e283e", "1e1a2a"


def framed(w, h, inner, inner_shade=None, rim=(RIM_HI, RIM, RIM_LO)):
    """Outline, bevelled rim (lit from the top-left) and a filled inside."""
    cv = Canvas(w, h)
    cv.rect(0, 0, w - 1, h - 1, K)
    hi, mid, lo = rim
    cv.rect(1, 1, w - 2, h - 2, mid)
    for x in range(1, w - 1):
        cv.set(x, 1, hi)
        cv.set(x, h - 2, lo)
    for y in range(1, h - 1):
        cv.set(1, y, hi)
        cv.set(w - 2, y, lo)
    cv.set(w - 2, 1, mid)
    cv.set(1, h - 2, mid)
    cv.rect(2, 2, w - 3, h - 3, K)
    cv.rect(3, 3, w - 4, h - 4, inner)
    if inner_shade:
        for x in range(3, w - 3):
            cv.set(x, 3, inner_shade)
    # round the corners
    for (x, y) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        cv.set(x, y, None)
    return cv


def bar_frame():
    w, h = 64, 10
    cv = Canvas(w, h)
    cv.rect(0, 0, w - 1, h - 1, K)
    cv.rect(1, 1, w - 2, h - 2, RIM)
    for x in range(1, w - 1):
        cv.set(x, 1, RIM_HI)
        cv.set(x, h - 2, RIM_LO)
    cv.rect(2, 2, w - 3, h - 3, K)
    cv.rect(3, 3, w - 4, h - 4, "0c0812")
    for (x, y) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        cv.set(x, y, None)
    # rivets
    for x in (5, w - 6):
        cv.set(x, 1, "fff0b0")
    return cv


def bar_fill(cols):
    cv = Canvas(4, 4)
    for y, c in enumerate(cols):
        cv.rect(0, y, 3, y, c)
    return cv


def slot_frame(locked=False):
    cv = framed(20, 20, with_alpha(SLATE_LO, 0xd8), with_alpha(SLATE, 0xd8))
    if locked:
        cv.rect(3, 3, 16, 16, with_alpha("0c0812", 0xe8))
        lock = [
            "..kkkk..",
            ".kGwwGk.",
            ".kw..wk.",
            "kkkkkkkk",
            "kYYYYyok",
            "kYyKKyok",
            "kYyKyyok",
            "kyyyyyok",
            "kooooook",
            ".kkkkkk.",
        ]
        pal = {"k": K, "G": "8a96aa", "w": "c8d2e0", "Y": "dca642", "y": "b08030",
               "o": "7a5024", "K": "2c2438"}
        cv.blit(Canvas.from_ascii(lock, pal), 6, 5)
    return cv


def joystick_base():
    s = 48
    cv = Canvas(s, s)
    cv.ellipse(24, 24, 23.5, 23.5, "ffffff50")
    cv.ellipse(24, 24, 22.0, 22.0, "10101840")
    cv.ellipse(24, 24, 20.5, 20.5, "ffffff28")
    cv.ellipse(24, 24, 19.0, 19.0, "10101830")
    # direction notches
    for (x, y) in ((24, 5), (24, 42), (5, 24), (42, 24)):
        cv.rect(x - 1, y - 1, x, y, "ffffff70")
    return cv


def joystick_knob():
    s = 24
    cv = Canvas(s, s)
    shade_ball(cv, 12, 12, 10.5, 10.5, ["f4f4fae0", "cfd2dee0", "a4a8bce0", "7a7e96e0"])
    return cv.outlined("14101ca0")


def panel():
    cv = framed(48, 48, SLATE, SLATE_HI)
    # faint inner bevel and corner studs
    for x in range(3, 45):
        cv.set(x, 44, SLATE_LO)
    for y in range(3, 45):
        cv.set(44, y, SLATE_LO)
    for (x, y) in ((4, 4), (43, 4), (4, 43), (43, 43)):
        cv.set(x, y, RIM)
        cv.set(x + (1 if x < 24 else -1), y, RIM_LO)
    return cv


def button():
    w, h = 48, 16
    cv = Canvas(w, h)
    cv.rect(0, 0, w - 1, h - 1, K)
    cv.rect(1, 1, w - 2, h - 2, "b87a3a")
    cv.rect(1, 1, w - 2, 6, "d89a4e")
    for x in range(1, w - 1):
        cv.set(x, 1, "f6c878")
        cv.set(x, h - 2, "6e4220")
        cv.set(x, h - 3, "8e5a2c")
    for y in range(1, h - 1):
        cv.set(1, y, "e8b064")
        cv.set(w - 2, y, "7a4a24")
    for (x, y) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        cv.set(x, y, None)
    return cv


def pause():
    cv = Canvas(16, 16)
    shade_ball(cv, 8, 8, 7.5, 7.5, ["5a5276", "3e3858", "2a2440"], dither=False)
    cv.rect(5, 4, 6, 11, "f4f0ff")
    cv.rect(9, 4, 10, 11, "f4f0ff")
    cv.rect(6, 5, 6, 11, "c8c0e0")
    cv.rect(10, 5, 10, 11, "c8c0e0")
    return cv.outlined(K)


def coin_icon():
    rows = [
        "..yyyy..",
        ".yYYYYo.",
        "yYWYyYoo",
        "yYYyoYoo",
        "yYYyoYoo",
        "yYYYYYoo",
        ".yoooooo"[:-1] + ".",
        "..oooo..",
    ]
    pal = {"Y": "fbe27a", "y": "dca642", "o": "9a6426", "W": "ffffff"}
    cv = Canvas(10, 10)
    cv.blit(Canvas.from_ascii(rows, pal), 1, 1)
    return cv.outlined(K)


def skull_icon():
    rows = [
        "..WWWW..",
        ".WWWWWWw",
        "WWWWWWww",
        "WkkWWkkw",
        "WkkWWkkw",
        ".WWkkWw.",
        "..wWWw..",
        "..w.w.w.",
    ]
    pal = {"W": "f4f0e4", "w": "b8b0a0", "k": "2a2030"}
    cv = Canvas(10, 10)
    cv.blit(Canvas.from_ascii(rows, pal), 1, 1)
    return cv.outlined(K)


def main():
    sf = SpriteFile(os.path.join(ROOT, "ui", "hud.sprite"),
                    header="HUD pieces. Generated by tools/sprites/gen_ui.py")
    sf.add("ui/bar_frame", bar_frame(), (0, 0))
    sf.add("ui/bar_fill", bar_fill(["ffffff", "e8e8ee", "c8c8d4", "a0a0b0"]), (0, 0))
    sf.add("ui/bar_fill_hp", bar_fill(["ff8a7a", "e83a3a", "c22a32", "8e1a28"]), (0, 0))
    sf.add("ui/bar_fill_xp", bar_fill(["a8e4ff", "4aa8f0", "3480d8", "2456a8"]), (0, 0))
    sf.add("ui/slot_frame", slot_frame(), (0, 0))
    sf.add("ui/slot_locked", slot_frame(True), (0, 0))
    sf.add("ui/joystick_base", joystick_base(), (24, 24))
    sf.add("ui/joystick_knob", joystick_knob(), (12, 12))
    sf.add("ui/panel", panel(), (0, 0))
    sf.add("ui/button", button(), (0, 0))
    sf.add("ui/pause", pause(), (8, 8))
    sf.add("ui/coin_icon", coin_icon(), (5, 5))
    sf.add("ui/skull_icon", skull_icon(), (5, 5))
    print(sf.save())


if __name__ == "__main__":
    main()
