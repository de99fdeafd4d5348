"""Small pixel-art toolkit used by the sprite generators.

A Canvas holds RGBA colours as hex strings ("rrggbb" or "rrggbbaa") or None
for transparent pixels. Generators draw on canvases, then SpriteFile writes
them in the game's .sprite text format. Python 3 standard library only.
"""

import math
import os

# Characters handed out to colours when a drawing did not suggest one.
CHAR_POOL = (
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    "+-*=%&@$!?:;,^~<>/|()[]{}'\"_`\\"
)

# Colour -> preferred character, filled in as ASCII drawings are read so the
# written files stay close to the hand-drawn source.
PREFERRED_CHAR = {}


def norm_hex(c):
    c = c.lower().lstrip("#")
    if len(c) == 8 and c.endswith("ff"):
        c = c[:6]
    assert len(c) in (6, 8), c
    return c


def hex_rgba(c):
    c = norm_hex(c)
    r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
    a = int(c[6:8], 16) if len(c) == 8 else 255
    return r, g, b, a


def rgba_hex(r, g, b, a=255):
    clamp = lambda v: max(0, min(255, int(round(v))))
    s = "%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))
    if clamp(a) != 255:
        s += "%02x" % clamp(a)
    return s


def mix(c1, c2, t):
    a, b = hex_rgba(c1), hex_rgba(c2)
    return rgba_hex(*[a[i] + (b[i] - a[i]) * t for i in range(4)])


def with_alpha(c, a):
    r, g, b, _ = hex_rgba(c)
    return rgba_hex(r, g, b, a)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    # -- access -----------------------------------------------------------
    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return None

    def set(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = norm_hex(c) if c else None

    def copy(self):
        o = Canvas(self.w, self.h)
        o.px = [row[:] for row in self.px]
        return o

    def opaque(self, x, y):
        return self.get(x, y) is not None

    # -- building -----------------------------------------------------------
    @staticmethod
    def from_ascii(rows, legend, w=None, h=None):
        rows = [r for r in rows]
        h = h or len(rows)
        w = w or max(len(r) for r in rows)
        cv = Canvas(w, h)
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch in ". ":
                    continue
                if ch not in legend:
                    raise KeyError("char %r not in legend (row %d: %r)" % (ch, y, row))
                col = legend[ch]
                if col is None:
                    continue
                col = norm_hex(col)
                PREFERRED_CHAR.setdefault(col, ch)
                cv.px[y][x] = col
        return cv

    def blit(self, src, ox, oy):
        for y in range(src.h):
            for x in range(src.w):
                c = src.px[y][x]
                if c is not None:
                    self.set(ox + x, oy + y, c)
        return self

    def blit_behind(self, src, ox, oy):
        for y in range(src.h):
            for x in range(src.w):
                c = src.px[y][x]
                if c is not None and self.get(ox + x, oy + y) is None:
                    self.set(ox + x, oy + y, c)
        return self

    def crop(self, x0, y0, w, h):
        o = Canvas(w, h)
        for y in range(h):
            for x in range(w):
                o.px[y][x] = self.get(x0 + x, y0 + y)
        return o

    def shifted(self, dx, dy):
        o = Canvas(self.w, self.h)
        o.blit(self, dx, dy)
        return o

    def flipped_x(self):
        o = Canvas(self.w, self.h)
        o.px = [row[::-1] for row in self.px]
        return o

    def flipped_y(self):
        o = Canvas(self.w, self.h)
        o.px = [row[:] for row in self.px[::-1]]
        return o

    def rot90(self, cw=True):
        o = Canvas(self.h, self.w)
        for y in range(self.h):
            for x in range(self.w):
                if cw:
                    o.px[x][self.h - 1 - y] = self.px[y][x]
                else:
                    o.px[self.w - 1 - x][y] = self.px[y][x]
        return o

    def recolored(self, mapping):
        m = {norm_hex(k): (norm_hex(v) if v else None) for k, v in mapping.items()}
        o = self.copy()
        for y in range(self.h):
            for x in range(self.w):
                c = o.px[y][x]
                if c in m:
                    o.px[y][x] = m[c]
        return o

    def mapped(self, fn):
        o = self.copy()
        for y in range(self.h):
            for x in range(self.w):
                if o.px[y][x] is not None:
                    o.px[y][x] = fn(o.px[y][x], x, y)
        return o

    def bbox(self):
        xs = [x for y in range(self.h) for x in range(self.w) if self.px[y][x]]
        ys = [y for y in range(self.h) for x in range(self.w) if self.px[y][x]]
        if not xs:
            return None
        return min(xs), min(ys), max(xs), max(ys)

    # -- effects --------------------------------------------------------------
    def outlined(self, color, diagonal=False, only_alpha_above=0):
        """External outline: transparent pixels that touch the shape."""
        o = self.copy()
        nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            nb += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is not None:
                    continue
                for dx, dy in nb:
                    c = self.get(x + dx, y + dy)
                    if c is not None and hex_rgba(c)[3] > only_alpha_above:
                        o.px[y][x] = norm_hex(color)
                        break
        return o

    def rotated(self, deg, cx, cy, out_w=None, out_h=None, ox=0, oy=0):
        """Rotate about (cx, cy) with a coarse RotSprite: sample an 8x
        nearest-neighbour upscale so edges stay crisp."""
        out_w = out_w or self.w
        out_h = out_h or self.h
        o = Canvas(out_w, out_h)
        a = math.radians(deg)
        ca, sa = math.cos(a), math.sin(a)
        for y in range(out_h):
            for x in range(out_w):
                # votes from a few sub-samples
                votes = {}
                for sy in (0.3, 0.7):
                    for sx in (0.3, 0.7):
                        px = x + sx - ox - cx
                        py = y + sy - oy - cy
                        u = ca * px + sa * py + cx
                        v = -sa * px + ca * py + cy
                        c = self.get(int(math.floor(u)), int(math.floor(v)))
                        votes[c] = votes.get(c, 0) + 1
                best = max(votes.items(), key=lambda kv: (kv[1], kv[0] is not None))
                if best[0] is not None and best[1] >= 2:
                    o.px[y][x] = best[0]
                elif best[0] is None and best[1] == 2:
                    # tie: keep the opaque colour so thin parts do not vanish
                    others = [k for k in votes if k is not None]
                    o.px[y][x] = others[0] if others else None
        return o

    # -- primitives -----------------------------------------------------------
    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)
        return self

    def line(self, x0, y0, x1, y1, c):
        x0, y0, x1, y1 = int(x0), int(y0), int(x1), int(y1)
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy
        return self

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.set(x, y, c)
        return self


def shade_ball(cv, cx, cy, rx, ry, ramp, light=(-0.55, -0.65, 0.52), rim=None,
               dither=True, clip=None, bands=None):
    """Fill an ellipse shaded like a lit ball (light from the top-left).
    ramp: colours from brightest to darkest. Returns the mask drawn."""
    lx, ly, lz = light
    ln = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / ln, ly / ln, lz / ln
    n = len(ramp)
    bands = bands or [0.86, 0.62, 0.34, 0.12][: n - 1]
    drawn = set()
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            u = (x + 0.5 - cx) / rx
            v = (y + 0.5 - cy) / ry
            d = u * u + v * v
            if d > 1.0:
                continue
            if clip and not clip(x, y):
                continue
            w = math.sqrt(max(0.0, 1.0 - d))
            i = lx * u + ly * v + lz * w
            k = n - 1
            for bi, t in enumerate(bands):
                if i > t:
                    k = bi
                    break
            if dither and k < n - 1 and (x + y) % 2 == 0:
                # soften band edges with a light checker
                nxt = bands[k] if k < len(bands) else -1
                if i - nxt < 0.04:
                    k = min(n - 1, k + 1)
            cv.set(x, y, ramp[k])
            drawn.add((x, y))
    return drawn


def part_outline(base, part, color):
    """Blit part on base; pixels of the part on its own border that sit over
    already-painted pixels of base get the contour colour."""
    out = base.copy()
    for y in range(part.h):
        for x in range(part.w):
            c = part.px[y][x]
            if c is None:
                continue
            edge = False
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if part.get(x + dx, y + dy) is None and base.get(x + dx, y + dy) is not None:
                    edge = True
            out.px[y][x] = norm_hex(color) if edge else c
    return out


# ---------------------------------------------------------------------------
# Writing the .sprite format

class SpriteFile:
    def __init__(self, path, header=None):
        self.path = path
        self.sprites = []  # (name, w, h, pivot, frames)
        self.header = header

    def add(self, name, frames, pivot=None):
        if isinstance(frames, Canvas):
            frames = [frames]
        w, h = frames[0].w, frames[0].h
        for f in frames:
            assert (f.w, f.h) == (w, h), (name, f.w, f.h, w, h)
        if pivot is None:
            pivot = (w // 2, h - 1)
        self.sprites.append((name, w, h, pivot, frames))

    def text(self):
        out = []
        if self.header:
            for line in self.header.splitlines():
                out.append("# " + line if line else "#")
        for name, w, h, (px, py), frames in self.sprites:
            colours = []
            seen = set()
            for f in frames:
                for row in f.px:
                    for c in row:
                        if c is not None and c not in seen:
                            seen.add(c)
                            colours.append(c)
            if not colours:
                raise ValueError("sprite %s is empty" % name)
            cmap = {}
            used = set()
            for c in colours:
                pc = PREFERRED_CHAR.get(c)
                if pc and pc not in used and pc not in ".# ":
                    cmap[c] = pc
                    used.add(pc)
            for c in colours:
                if c in cmap:
                    continue
                for ch in CHAR_POOL:
                    if ch not in used:
                        cmap[c] = ch
                        used.add(ch)
                        break
                else:
                    raise ValueError("sprite %s has too many colours" % name)
            out.append("#")
            out.append("sprite " + name)
            out.append("size %d %d" % (w, h))
            out.append("pivot %d %d" % (px, py))
            out.append("palette")
            for c in colours:
                out.append("  %s %s" % (cmap[c], c))
            for f in frames:
                out.append("frame")
                for row in f.px:
                    out.append("".join(cmap[c] if c is not None else "." for c in row))
        return "\n".join(out) + "\n"

    def save(self):
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        with open(self.path, "w", encoding="utf-8") as fh:
            fh.write(self.text())
        return self.path
