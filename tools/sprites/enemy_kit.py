"""Building blocks for enemy sprites: shaded body parts, outline, walk
helpers and a shared death animation (flash, recoil, fall or splat, then a
puff of smoke)."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, shade_ball, mix, hex_rgba, with_alpha  # noqa: E402

K = "180f1c"
SHADOW = "00000055"


def lum(c):
    r, g, b, _ = hex_rgba(c)
    return 0.3 * r + 0.59 * g + 0.11 * b


def finish(cv, shadow_rx=None, outline=K):
    """Outline the figure and lay a soft shadow under its feet."""
    out = cv.outlined(outline)
    if shadow_rx:
        sh = Canvas(out.w, out.h)
        sh.ellipse(out.w / 2.0, out.h - 1.5, shadow_rx, 1.3, SHADOW)
        out.blit_behind(sh, 0, 0)
    return out


def ball(cv, cx, cy, rx, ry, ramp, contour=True, **kw):
    """Draw a shaded ball; where it covers earlier paint, give it a contour."""
    part = Canvas(cv.w, cv.h)
    shade_ball(part, cx, cy, rx, ry, ramp, **kw)
    if contour:
        for y in range(part.h):
            for x in range(part.w):
                if part.px[y][x] is None:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if part.get(x + dx, y + dy) is None and cv.get(x + dx, y + dy) is not None \
                            and cv.get(x + dx, y + dy) != K:
                        part.px[y][x] = K
                        break
    cv.blit(part, 0, 0)
    return cv


def limb(cv, x0, y0, x1, y1, r, ramp, contour=True):
    """A capsule from (x0, y0) to (x1, y1) with radius r, lit like a ball."""
    part = Canvas(cv.w, cv.h)
    n = max(1, int(math.hypot(x1 - x0, y1 - y0) * 2))
    for i in range(n + 1):
        t = i / float(n)
        shade_ball(part, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, ramp, dither=False)
    if contour:
        for y in range(part.h):
            for x in range(part.w):
                if part.px[y][x] is None:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if part.get(x + dx, y + dy) is None and cv.get(x + dx, y + dy) is not None \
                            and cv.get(x + dx, y + dy) != K:
                        part.px[y][x] = K
                        break
    cv.blit(part, 0, 0)
    return cv


def decal(cv, rows, legend, x, y):
    cv.blit(Canvas.from_ascii(rows, legend), int(round(x)), int(round(y)))
    return cv


def eye(cv, x, y, colour="1a1020", glint="ffffff", tall=True, size=1):
    for dy in range(2 * size if tall else size):
        for dx in range(size):
            cv.set(x + dx, y + dy, colour)
    if glint:
        cv.set(x, y, glint)
    return cv


def scaled(cv, sx, sy, anchor_x=None, anchor_y=None):
    """Nearest-neighbour scale about an anchor (default: bottom centre)."""
    ax = cv.w / 2.0 if anchor_x is None else anchor_x
    ay = cv.h if anchor_y is None else anchor_y
    out = Canvas(cv.w, cv.h)
    for y in range(cv.h):
        for x in range(cv.w):
            u = (x + 0.5 - ax) / sx + ax
            v = (y + 0.5 - ay) / sy + ay
            out.px[y][x] = cv.get(int(math.floor(u)), int(math.floor(v)))
    return out


def widen(cv, w):
    out = Canvas(w, cv.h)
    out.blit(cv, (w - cv.w) // 2, 0)
    return out


def grounded(cv, bottom):
    """Shift so the lowest painted row sits on row `bottom`."""
    bb = cv.bbox()
    if not bb:
        return cv
    return cv.shifted(0, bottom - bb[3])


def strip_shadow(cv):
    return cv.mapped(lambda c, x, y: None if (len(c) == 8 and c.startswith("000000")) else c)


SMOKE = ["f0ecf8", "c8c0d8", "8e86a4"]


def smoke_of(c):
    L = lum(c)
    return SMOKE[0] if L > 150 else SMOKE[1] if L > 80 else SMOKE[2]


def flash_of(c):
    if c == K:
        return c
    return "ffffff" if lum(c) > 70 else "e8e0f0"


def die_frames(walk0, style="fall", shadow_rx=None):
    """Six death frames from the first walk frame (outlined, with shadow).
    style: "fall" tips over backwards; "flip" rolls a beast onto its back;
    "splat" flattens into a puddle;
    "fade" (ghosts) stretches up and thins out."""
    base = strip_shadow(walk0)
    w, h = base.w, base.h
    W = max(w, h + 2) if style == "fall" else w
    base = widen(base, W)
    bottom = h - 2
    rx = shadow_rx or w / 3.0

    def with_shadow(cv, r=rx):
        sh = Canvas(cv.w, cv.h)
        sh.ellipse(cv.w / 2.0, cv.h - 1.5, r, 1.3, SHADOW)
        out = cv.copy()
        out.blit_behind(sh, 0, 0)
        return out

    frames = [with_shadow(base.mapped(lambda c, x, y: flash_of(c)))]
    recoil = scaled(base, 1.1, 0.88).shifted(-1, 0)
    frames.append(with_shadow(recoil))
    if style == "fall":
        m = 16
        big = Canvas(W + 2 * m, h + 2 * m)
        big.blit(base, m, m)
        for deg, dark in ((-55, 0.0), (-90, 0.3)):
            rot = big.rotated(deg, W / 2.0 + m, bottom + m)
            bb = rot.bbox()
            cx = (bb[0] + bb[2]) / 2.0
            rot = rot.shifted(int(round(W / 2.0 + m - cx)), bottom + m - bb[3])
            cv = rot.crop(m, m, W, h)
            if dark:
                cv = cv.mapped(lambda c, x, y, d=dark: c if c == K else mix(c, "2a2038", d))
            frames.append(with_shadow(cv, rx * 1.3))
        lying = frames[-1]
    elif style == "flip":
        # four-legged: stagger, then roll over onto its back, legs up
        m = 16
        big = Canvas(W + 2 * m, h + 2 * m)
        big.blit(base, m, m)
        rot = big.rotated(-25, W / 2.0 + m, bottom + m)
        bb = rot.bbox()
        rot = rot.shifted(0, bottom + m - bb[3]).crop(m, m, W, h)
        frames.append(with_shadow(rot, rx * 1.1))
        up = base.flipped_y()
        bb = up.bbox()
        up = up.shifted(0, bottom - bb[3])
        up = up.mapped(lambda c, x, y: c if c == K else mix(c, "2a2038", 0.3))
        frames.append(with_shadow(up, rx * 1.2))
        lying = frames[-1]
    elif style == "splat":
        for sy, sx, dark in ((0.6, 1.25, 0.0), (0.35, 1.4, 0.25)):
            cv = scaled(base, sx, sy, anchor_y=bottom + 1)
            if dark:
                cv = cv.mapped(lambda c, x, y, d=dark: c if c == K else mix(c, "2a2038", d))
            frames.append(with_shadow(cv, rx * 1.2))
        lying = frames[-1]
    else:  # fade
        for sy, sx, a in ((1.2, 0.85, 0xb0), (1.4, 0.7, 0x70)):
            cv = scaled(base, sx, sy, anchor_y=bottom + 1)
            cv = cv.mapped(lambda c, x, y, a=a: with_alpha(c[:6], a))
            frames.append(cv)
        lying = frames[-1]
    # burst into a puff of smoke, then a few fading wisps
    src = strip_shadow(lying)
    bb = src.bbox() or (0, 0, W - 1, h - 1)
    cx, cy = (bb[0] + bb[2]) / 2.0, (bb[1] + bb[3]) / 2.0
    bw, bh = (bb[2] - bb[0]) / 2.0 + 1, (bb[3] - bb[1]) / 2.0 + 1
    r = max(2.0, min(bw, bh + 2) * 0.55)
    cloud = Canvas(W, h)
    blobs = [(-0.55, 0.2), (0.0, -0.15), (0.55, 0.2), (-0.25, 0.45), (0.3, 0.5)]
    for (ox, oy) in blobs:
        shade_ball(cloud, cx + ox * bw, cy + oy * bh - 1, r, r * 0.9,
                   [SMOKE[0] + "e8", SMOKE[1] + "e0", SMOKE[2] + "d0"], dither=False)
    frames.append(cloud.outlined("4a4460a0"))
    puff = Canvas(W, h)
    for i, (ox, oy) in enumerate(blobs[:4]):
        px, py = cx + ox * bw * 1.4, cy + oy * bh - 3 - i % 2
        rr = max(1.2, r * 0.5)
        puff.ellipse(px, py, rr, rr * 0.85, SMOKE[1] + "90")
        puff.ellipse(px - 0.4, py - 0.4, rr * 0.55, rr * 0.5, SMOKE[0] + "b0")
    frames.append(puff)
    return frames
