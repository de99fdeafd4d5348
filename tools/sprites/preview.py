#!/usr/bin/env python3
"""Check .sprite files strictly and draw PNG contact sheets of them.

usage: preview.py [--out DIR] [--scale N] [--group PREFIX ...] [FILES or DIRS]

Every file is parsed with the same rules the game's loader uses; any error
prints "file:line: message" and the exit status is 1. Sheets are written per
top-level name group (hero, enemy, world, ...) or per --group prefix.
Standard library only.
"""

import argparse
import os
import re
import struct
import sys
import zlib

HEX_RE = re.compile(r"^[0-9a-fA-F]{6}([0-9a-fA-F]{2})?$")
NAME_RE = re.compile(r"^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*$")


class SpriteError(Exception):
    pass


class Sprite:
    def __init__(self, name, path, line):
        self.name, self.path, self.line = name, path, line
        self.w = self.h = None
        self.pivot = None
        self.palette = None
        self.frames = []


def parse_file(path, known):
    """Parse one file; known maps names to sprites seen so far (all files)."""
    with open(path, "rb") as fh:
        raw = fh.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        raise SpriteError("%s:1: not UTF-8 (%s)" % (path, e))
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    sprites = []
    local = {}
    cur = None
    state = "top"  # top | header | palette | frame
    rows_left = 0
    frame = None

    def err(n, msg):
        raise SpriteError("%s:%d: %s" % (path, n, msg))

    def finish(n):
        if cur is None:
            return
        if rows_left:
            err(n, "frame of %s ends after %d of %d rows" % (cur.name, cur.h - rows_left, cur.h))
        if cur.w is None:
            err(n, "sprite %s has no size" % cur.name)
        if cur.palette is None:
            err(n, "sprite %s has no palette" % cur.name)
        if not cur.frames:
            err(n, "sprite %s has no frame" % cur.name)

    for i, line in enumerate(lines, 1):
        if line.endswith("\r"):
            line = line[:-1]
        if state == "frame":
            if len(line) != cur.w:
                err(i, "row has %d characters, %s is %d wide" % (len(line), cur.name, cur.w))
            for ch in line:
                if ch == " ":
                    err(i, "space is not a pixel character")
                if ch != "." and ch not in cur.palette:
                    err(i, "character %r is not in the palette of %s" % (ch, cur.name))
            frame.append(line)
            rows_left -= 1
            if rows_left == 0:
                cur.frames.append(frame)
                state = "header"
            continue
        stripped = line.strip()
        if stripped.startswith("#"):
            continue
        if stripped == "":
            continue
        parts = stripped.split()
        kw = parts[0]
        if kw == "sprite":
            finish(i)
            if len(parts) != 2 or not NAME_RE.match(parts[1]):
                err(i, "expected 'sprite <name>'")
            name = parts[1]
            if name in known or name in local:
                other = known.get(name) or local.get(name)
                err(i, "sprite %s already defined at %s:%d" % (name, other.path, other.line))
            cur = Sprite(name, path, i)
            local[name] = cur
            sprites.append(cur)
            state = "header"
            continue
        if cur is None:
            err(i, "%r before any 'sprite' line" % kw)
        if kw == "size":
            if cur.w is not None:
                err(i, "size given twice")
            if cur.frames:
                err(i, "size after a frame")
            if len(parts) != 3 or not all(p.isdigit() for p in parts[1:]):
                err(i, "expected 'size <width> <height>'")
            cur.w, cur.h = int(parts[1]), int(parts[2])
            if cur.w < 1 or cur.h < 1:
                err(i, "size must be at least 1x1")
            state = "header"
        elif kw == "pivot":
            if len(parts) != 3 or not all(re.match(r"^-?\d+$", p) for p in parts[1:]):
                err(i, "expected 'pivot <x> <y>'")
            cur.pivot = (int(parts[1]), int(parts[2]))
            state = "header"
        elif kw == "palette":
            if len(parts) != 1:
                err(i, "'palette' takes no argument")
            if cur.palette is not None:
                err(i, "second palette for %s" % cur.name)
            cur.palette = {}
            state = "palette"
        elif kw == "inherit-palette":
            if len(parts) != 2:
                err(i, "expected 'inherit-palette <sprite name>'")
            if cur.palette is not None:
                err(i, "second palette for %s" % cur.name)
            src = local.get(parts[1])
            if src is None or src is cur:
                err(i, "inherit-palette: no sprite %s earlier in this file" % parts[1])
            cur.palette = dict(src.palette)
            state = "header"
        elif kw == "frame":
            if len(parts) != 1:
                err(i, "'frame' takes no argument")
            if cur.w is None:
                err(i, "frame before size")
            if cur.palette is None:
                err(i, "frame before palette")
            state = "frame"
            rows_left = cur.h
            frame = []
        elif state == "palette" and len(kw) == 1:
            if len(parts) != 2:
                err(i, "expected '<char> RRGGBB[AA]'")
            ch, hx = parts
            if ch == ".":
                err(i, "'.' is always transparent and cannot be redefined")
            if ch in cur.palette:
                err(i, "character %r defined twice" % ch)
            if not HEX_RE.match(hx):
                err(i, "bad colour %r (want RRGGBB or RRGGBBAA)" % hx)
            cur.palette[ch] = hx
        else:
            err(i, "unexpected line %r" % stripped[:40])
    if state == "frame":
        err(len(lines) + 1, "file ends inside a frame of %s" % cur.name)
    finish(len(lines) + 1)
    for s in sprites:
        if s.pivot is None:
            s.pivot = (s.w // 2, s.h - 1)
    return sprites


def collect(paths):
    files = []
    for p in paths:
        if os.path.isdir(p):
            for root, _, names in os.walk(p):
                for n in sorted(names):
                    if n.endswith(".sprite"):
                        files.append(os.path.join(root, n))
        else:
            files.append(p)
    return sorted(files)


def load_all(paths):
    known, errors = {}, []
    for f in collect(paths):
        try:
            for s in parse_file(f, known):
                known[s.name] = s
        except SpriteError as e:
            errors.append(str(e))
    return known, errors


# ---------------------------------------------------------------------------
# PNG writing

def write_png(path, w, h, rgba_rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rgba_rows)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as fh:
        fh.write(png)


FONT = {
    # 3x5 glyphs, rows top to bottom, bits left to right
    "a": "010101111101101", "b": "110101110101110", "c": "011100100100011",
    "d": "110101101101110", "e": "111100110100111", "f": "111100110100100",
    "g": "011100101101011", "h": "101101111101101", "i": "111010010010111",
    "j": "001001001101010", "k": "101101110101101", "l": "100100100100111",
    "m": "101111111101101", "n": "110101101101101", "o": "010101101101010",
    "p": "110101110100100", "q": "010101101110011", "r": "110101110101101",
    "s": "011100010001110", "t": "111010010010010", "u": "101101101101111",
    "v": "101101101101010", "w": "101101111111101", "x": "101101010101101",
    "y": "101101010010010", "z": "111001010100111", "0": "111101101101111",
    "1": "010110010010111", "2": "110001010100111", "3": "110001010001110",
    "4": "101101111001001", "5": "111100110001110", "6": "011100111101111",
    "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
    "/": "001001010100100", "_": "000000000000111", "-": "000000111000000",
    " ": "000000000000000", "x": "101101010101101",
}


class Sheet:
    def __init__(self, w, h, bg=(40, 40, 48)):
        self.w, self.h = w, h
        self.buf = bytearray(bytes(bg + (255,)) * (w * h))

    def put(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            r, g, b, a = rgba
            i = (y * self.w + x) * 4
            if a == 255:
                self.buf[i:i + 4] = bytes((r, g, b, 255))
            elif a:
                br, bg_, bb = self.buf[i], self.buf[i + 1], self.buf[i + 2]
                t = a / 255.0
                self.buf[i:i + 4] = bytes((int(br + (r - br) * t), int(bg_ + (g - bg_) * t),
                                           int(bb + (b - bb) * t), 255))

    def rect(self, x0, y0, w, h, rgba):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.put(x, y, rgba)

    def text(self, x, y, s, rgba=(230, 230, 230, 255), scale=2):
        for ch in s.lower():
            g = FONT.get(ch, FONT[" "])
            for gy in range(5):
                for gx in range(3):
                    if g[gy * 3 + gx] == "1":
                        self.rect(x + gx * scale, y + gy * scale, scale, scale, rgba)
            x += 4 * scale

    def save(self, path):
        rows = [self.buf[y * self.w * 4:(y + 1) * self.w * 4] for y in range(self.h)]
        write_png(path, self.w, self.h, rows)


def to_rgba(hx):
    r, g, b = int(hx[0:2], 16), int(hx[2:4], 16), int(hx[4:6], 16)
    a = int(hx[6:8], 16) if len(hx) == 8 else 255
    return r, g, b, a


def draw_sheet(sprites, path, scale=5, max_w=1800, bg=(58, 62, 70)):
    pad = 8
    label_h = 14
    # layout: one row per sprite (frames side by side), wrapped by width
    items = []
    for s in sprites:
        fw, fh = s.w * scale, s.h * scale
        w = max(len(s.frames) * (fw + 4), len(s.name) * 8) + pad
        items.append((s, w, fh + label_h + pad))
    max_w = max([max_w] + [w + 2 * pad for _, w, _ in items])
    x = y = pad
    row_h = 0
    places = []
    for s, w, h in items:
        if x + w > max_w and x > pad:
            x = pad
            y += row_h
            row_h = 0
        places.append((s, x, y))
        x += w
        row_h = max(row_h, h)
    total_h = y + row_h + pad
    sheet = Sheet(max_w, total_h, bg)
    for s, x0, y0 in places:
        sheet.text(x0, y0, s.name, scale=2)
        fy = y0 + label_h
        for fi, fr in enumerate(s.frames):
            fx = x0 + fi * (s.w * scale + 4)
            # checker behind so transparency reads
            for cy in range(s.h):
                for cx in range(s.w):
                    shade = (70, 74, 82) if (cx // 2 + cy // 2) % 2 else (62, 66, 74)
                    sheet.rect(fx + cx * scale, fy + cy * scale, scale, scale, shade + (255,))
            for cy, row in enumerate(fr):
                for cx, ch in enumerate(row):
                    if ch == ".":
                        continue
                    sheet.rect(fx + cx * scale, fy + cy * scale, scale, scale, to_rgba(s.palette[ch]))
            px, py = s.pivot
            sheet.rect(fx + px * scale + scale // 2 - 1, fy + py * scale + scale // 2 - 1, 2, 2,
                       (255, 0, 255, 255))
    sheet.save(path)
    return path


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("paths", nargs="*", default=["assets/sprites"])
    ap.add_argument("--out", default="/tmp/sprite_preview")
    ap.add_argument("--scale", type=int, default=5)
    ap.add_argument("--group", action="append", default=[],
                    help="name prefix to put on its own sheet (repeatable)")
    ap.add_argument("--check", action="store_true", help="only check, draw nothing")
    ap.add_argument("--match", default=None, help="draw only sprites whose name matches this regex")
    ap.add_argument("--sheet", default=None, help="put every drawn sprite on one sheet with this name")
    a = ap.parse_args(argv)
    sprites, errors = load_all(a.paths)
    for e in errors:
        print(e, file=sys.stderr)
    print("%d sprites, %d errors" % (len(sprites), len(errors)))
    if a.check:
        return 1 if errors else 0
    os.makedirs(a.out, exist_ok=True)
    groups = {}
    for name, s in sorted(sprites.items()):
        if a.match and not re.search(a.match, name):
            continue
        if a.sheet:
            groups.setdefault(a.sheet, []).append(s)
            continue
        key = None
        for g in a.group:
            if name.startswith(g):
                key = g
        if key is None:
            key = name.split("/")[0]
        groups.setdefault(key, []).append(s)
    for key, ss in sorted(groups.items()):
        out = os.path.join(a.out, key.strip("/").replace("/", "_") + ".png")
        draw_sheet(ss, out, scale=a.scale)
        print("wrote", out)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
