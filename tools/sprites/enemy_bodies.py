"""Enemy body kits: slime, bat, ghost, beast (four legs), big brute and
ASCII humanoids on the heroes' leg poses. Every kit returns walk frames
(facing right); the death frames come from enemy_kit.die_frames."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, mix, with_alpha  # noqa: E402
from enemy_kit import K, ball, limb, decal, eye, finish  # noqa: E402
from hero_legs import PANTS, ROBE  # noqa: E402


# ---------------------------------------------------------------------------
# slime / mushroom / blob

SQUASH = [(1.0, 1.0), (1.1, 0.86), (1.0, 1.0), (0.9, 1.12)]


def slime(w, h, ramp, eye_col="1a1020", deco=None, mushroom=None):
    frames = []
    for f, (sx, sy) in enumerate(SQUASH):
        cv = Canvas(w, h)
        bottom = h - 2
        rx = (w / 2.0 - 1.5) * sx
        ry = (h / 2.0 - (3.0 if deco else 0.5)) * sy if not mushroom else (h * 0.3) * sy
        cx = w / 2.0
        cy = bottom - ry * 0.8 + 1
        if mushroom:
            # stem below, cap on top
            srx = rx * 0.5
            ball(cv, cx, bottom - ry * 0.9 + 1, srx, ry * 0.95, mushroom["stem"],
                 clip=lambda x, y: y <= bottom)
            crx, cry = rx, h * 0.28 * (2 - sy)
            ccy = bottom - ry * 1.6 - cry * 0.2
            ball(cv, cx, ccy, crx, cry, ramp, clip=lambda x, y, c=ccy: y <= c + 1)
            for (ox, oy) in mushroom.get("spots", []):
                cv.set(int(cx + ox * crx), int(ccy + oy * cry), mushroom["spot"])
                cv.set(int(cx + ox * crx) + 1, int(ccy + oy * cry), mushroom["spot"])
            ey = int(bottom - ry * 0.9 + 1 - ry * 0.2)
            es = 2 if w >= 24 else 1
            eye(cv, int(cx + srx * 0.1), ey, eye_col, size=es)
            eye(cv, int(cx + srx * 0.7), ey, eye_col, size=es)
        else:
            ball(cv, cx, cy, rx, ry, ramp, clip=lambda x, y: y <= bottom)
            hx, hy = int(cx - rx * 0.5), int(cy - ry * 0.55)
            cv.set(hx, hy, "ffffff")
            cv.set(hx + 1, hy, "ffffff")
            cv.set(hx, hy + 1, "ffffffb0")
            ey = int(cy - ry * 0.1)
            eye(cv, int(cx + rx * 0.2), ey, eye_col)
            eye(cv, int(cx + rx * 0.6), ey, eye_col)
            if w >= 20:
                # a wide mouth on big slimes
                for x in range(int(cx + rx * 0.15), int(cx + rx * 0.7)):
                    cv.set(x, ey + 3, "1a1020")
        if deco:
            deco(cv, cx, cy - ry, f)
        frames.append(finish(cv, shadow_rx=rx * 0.9))
    return frames


# ---------------------------------------------------------------------------
# bat / bird

BAT = [
    [
        ".w............w.",
        ".Ww..........wW.",
        ".WWw..b..b..wWW.",
        ".WwWw.bbbb.wWwW.",
        "..WwWwBBBBwWwW..",
        "...WwBBBeBeBW...",
        "....wBBBBBBw....",
        ".....BBffBB.....",
        "......B..B......",
        "................",
    ],
    [
        "................",
        "................",
        "......b..b......",
        "......bbbb......",
        "WWww.BBBBBB.wwWW",
        "WwWwwBBBeBeBwWwW",
        ".WwWwBBBBBBwWwW.",
        "..w.w.BffB.w.w..",
        "......B..B......",
        "................",
    ],
    [
        "................",
        "................",
        "......b..b......",
        "......bbbb......",
        ".....BBBBBB.....",
        "...wwBBBeBeBw...",
        "..WwWBBBBBBWwW..",
        ".WwW.wBffBw.WwW.",
        ".Ww....BB....wW.",
        ".w............w.",
    ],
]
BAT_CYCLE = [0, 1, 2, 1]
BAT_BOB = [0, 1, 2, 1]


def bat(pal, bird=False):
    frames = []
    for f in range(4):
        rows = BAT[BAT_CYCLE[f]]
        if bird:
            rows = [r.replace("b", ".").replace("f", "B") for r in rows]
        cv = Canvas(18, 16)
        part = Canvas.from_ascii(rows, pal)
        cv.blit(part, 1, 1 + BAT_BOB[f])
        if bird:
            y = 1 + BAT_BOB[f] + 5
            cv.set(13, y, pal["Y"])
            cv.set(14, y, pal["Y"])
            cv.set(13, y + 1, pal["y"])
            # tail feathers
            cv.set(8, y + 4, pal["B"])
            cv.set(9, y + 4, pal["B"])
        out = cv.outlined(K)
        sh = Canvas(18, 16)
        sh.ellipse(9, 14.5, 3.5, 1.0, "00000040")
        out.blit_behind(sh, 0, 0)
        frames.append(out)
    return frames


# ---------------------------------------------------------------------------
# ghost / wisp

def ghost(w, h, ramp, eye_col="1a1020", alpha=None, flame=None, glow=None):
    frames = []
    for f in range(4):
        cv = Canvas(w, h)
        bob = [0, -1, -1, 0][f]
        cx = w / 2.0 + 0.5
        top = 2 + bob
        r = w / 2.0 - 2
        hy = top + r
        # tail: narrowing blobs that sway
        n = 5
        for i in range(n):
            t = (i + 1) / float(n)
            sway = math.sin(f * math.pi / 2 + i * 0.9) * 1.2 * t
            y = hy + t * (h - 4 - hy)
            ball(cv, cx - t * 2 + sway, y, r * (1 - 0.7 * t), r * 0.6, ramp, contour=False)
        ball(cv, cx, hy, r, r, ramp, contour=False)
        if flame:
            # flickering flame tips on the head
            for i, dx in enumerate((-2, 0, 2)):
                hgt = 2 + ((f + i) % 3)
                for k in range(hgt):
                    cv.set(int(cx + dx), int(top - k + 1), flame[min(k, len(flame) - 1)])
        ey = int(hy - 1)
        es = max(1, w // 9)
        for dx in (0, 1.6 * es + 1):
            x = int(cx + dx - 1)
            for yy in range(int(es * 1.5) + 1):
                for xx in range(es):
                    cv.set(x + xx, ey + yy, eye_col)
        my = ey + int(es * 1.5) + 2
        for xx in range(es):
            cv.set(int(cx + es) + xx, my, eye_col)
            if es > 1:
                cv.set(int(cx + es) + xx, my + 1, eye_col)
        # small arms
        cv.set(int(cx - r - 0), int(hy + 2), ramp[1])
        cv.set(int(cx + r + 0), int(hy + 2), ramp[2])
        out = cv.outlined(K)
        if alpha:
            out = out.mapped(lambda c, x, y: with_alpha(c[:6], alpha) if len(c) == 6 else c)
        if glow:
            halo = out.outlined(with_alpha(glow, 0x50))
            halo.blit(out, 0, 0)
            out = halo
        sh = Canvas(w, h)
        sh.ellipse(w / 2.0, h - 1.5, w / 4.0, 1.0, "00000038")
        out.blit_behind(sh, 0, 0)
        frames.append(out)
    return frames


# ---------------------------------------------------------------------------
# four-legged beast, facing right

GALLOP = [  # (far front, near front, far back, near back) foot x offsets, body bob
    ((2, -1, -2, 1), 0),
    ((0, 1, 0, -1), -1),
    ((-2, 2, 2, -2), 0),
    ((0, 0, 1, 0), -1),
]


def beast(w, h, s, fur, pal_extra, head="wolf", tusks=None, mane=None, eye_col="ffe040"):
    """w, h canvas; s scale (1 = wolf-sized, 20x14)."""
    frames = []
    far = [mix(c, "1a1020", 0.35) for c in fur]
    for f, (offs, bob) in enumerate(GALLOP):
        cv = Canvas(w, h)
        ox = (w - 20 * s) / 2.0
        P = lambda x, y: (ox + x * s, h - 2 - (13 - y) * s + (bob * s if y < 9 else 0))
        ff, nf, fb, nb = offs
        # far legs
        for (lx, d) in ((13.5, ff), (5.5, fb)):
            x0, y0 = P(lx, 8)
            x1, y1 = P(lx + d * 0.7, 12.5)
            limb(cv, x0, y0, x1, y1 - 0.2, 0.9 * s + 0.3, far, contour=False)
        # tail
        x0, y0 = P(3.5, 6)
        x1, y1 = P(0.8, 3.5 + (f % 2))
        limb(cv, x0, y0, x1, y1, 0.9 * s + 0.2, fur)
        # body
        bx, by = P(9, 6.5)
        ball(cv, bx, by, 6.2 * s, 3.6 * s, fur)
        if mane:
            mx, my = P(12.5, 5.5)
            ball(cv, mx, my, 3.2 * s, 3.4 * s, mane)
        # near legs
        for (lx, d) in ((13, nf), (5, nb)):
            x0, y0 = P(lx, 8)
            x1, y1 = P(lx + d * 0.7, 12.5)
            limb(cv, x0, y0, x1, y1 - 0.2, 1.0 * s + 0.3, fur)
        # head
        hx, hy = P(15.5, 4.2)
        ball(cv, hx, hy, 3.0 * s, 2.8 * s, fur)
        sx, sy = P(18.3, 5.2)
        ball(cv, sx, sy, 1.9 * s, 1.4 * s, pal_extra.get("snout", fur))
        # ears
        ex, ey = P(14.2, 1.2)
        if head == "wolf":
            cv.set(int(ex), int(ey), fur[2])
            cv.set(int(ex), int(ey + 1), fur[1])
            cv.set(int(ex + 1), int(ey + 1), fur[1])
            if s > 1.2:
                ball(cv, ex + 0.5, ey + 0.5, 1.1 * s, 1.4 * s, fur)
        # nose and eye
        nx, ny = P(20, 4.7)
        cv.set(int(nx), int(ny), "1a1020")
        e_x, e_y = P(16.5, 3.6)
        cv.set(int(e_x), int(e_y), eye_col)
        if s > 1.3:
            cv.set(int(e_x) + 1, int(e_y), eye_col)
        if tusks:
            tx, ty = P(18.5, 6.5)
            cv.set(int(tx), int(ty), tusks)
            cv.set(int(tx) + 1, int(ty) - 1, tusks)
        frames.append(finish(cv, shadow_rx=6 * s))
    return frames


# ---------------------------------------------------------------------------
# big brute (ogre, troll, yeti, treant, bosses), facing right

STEP = [2, 0, -2, 0]
BOB = [0, -1, 0, -1]


def brute(w, h, s, skin, cloth=None, head_r=4.5, features=(), weapon=None, eye_col="ffe040",
          arm=None, fur=None, frames_n=4, arm_pose=None, one_eye=False, horn=None, crown=None,
          belly=None, feet=None, extra=None):
    """Built on a 28x30 design grid scaled by s and centred in w x h."""
    frames = []
    far = [mix(c, "1a1020", 0.3) for c in skin]
    for f in range(frames_n):
        step = STEP[f % 4] if arm_pose is None else 0
        bob = BOB[f % 4] if arm_pose is None else 0
        cv = Canvas(w, h)
        ox = (w - 28 * s) / 2.0
        P = lambda x, y, b=True: (ox + x * s, h - 2 - (28 - y) * s + (bob * s if b else 0))
        legc = cloth or skin
        farleg = [mix(c, "1a1020", 0.3) for c in legc]
        # far leg, far arm
        x0, y0 = P(11.5, 19)
        x1, y1 = P(11 - step, 26, False)
        limb(cv, x0, y0, x1, y1, 2.6 * s, farleg, contour=False)
        if feet:
            ball(cv, x1 + 0.8 * s, y1 + 0.6 * s, 2.2 * s, 1.4 * s, [mix(c, "1a1020", 0.3) for c in feet])
        ax0, ay0 = P(7.5, 11)
        ax1, ay1 = P(5.5 + step * 0.5, 19.5)
        limb(cv, ax0, ay0, ax1, ay1, 2.3 * s, far, contour=False)
        # body
        bx, by = P(13.5, 14)
        ball(cv, bx, by, 8.2 * s, 7.6 * s, fur or skin)
        if belly:
            ball(cv, bx + 2 * s, by + 2.5 * s, 4.6 * s, 4.4 * s, belly)
        if cloth:
            # loincloth / kilt
            kx, ky = P(13.5, 20)
            ball(cv, kx, ky, 7.2 * s, 3.2 * s, cloth)
        # near leg
        x0, y0 = P(16, 19)
        x1, y1 = P(16.5 + step, 26, False)
        limb(cv, x0, y0, x1, y1, 2.8 * s, legc)
        if feet:
            ball(cv, x1 + 1 * s, y1 + 0.6 * s, 2.4 * s, 1.5 * s, feet)
        # head
        hx, hy = P(16.5, 6.5)
        ball(cv, hx, hy, head_r * s, head_r * 0.95 * s, skin)
        if horn:
            for side in (-1, 1):
                x0, y0 = P(16.5 + side * 3, 3)
                x1, y1 = P(16.5 + side * 5.5, -0.5)
                limb(cv, x0, y0, x1, y1, 1.0 * s, horn)
        if crown:
            cx0, cy0 = P(13, 1.2)
            for i in range(int(7 * s)):
                x = int(cx0) + i
                cv.set(x, int(cy0) + 1, crown[1])
                cv.set(x, int(cy0), crown[0])
                if i % max(2, int(2 * s)) == 0:
                    cv.set(x, int(cy0) - 1, crown[0])
                    if s > 1.4:
                        cv.set(x, int(cy0) - 2, crown[0])
        # face, to the right of the head
        if one_eye:
            ex, ey = P(18.5, 5.5)
            r = max(1.2, 1.6 * s)
            cv.ellipse(ex, ey, r + 0.6, r + 0.4, "1a1020")
            cv.ellipse(ex, ey, r, r * 0.9, "ffffff")
            cv.ellipse(ex + 0.4 * s, ey, r * 0.5, r * 0.55, eye_col)
            cv.set(int(ex + 0.4 * s), int(ey), "1a1020")
        else:
            for dx in (0, 2.6):
                ex, ey = P(17.2 + dx, 5.5)
                cv.set(int(ex), int(ey), eye_col)
                cv.set(int(ex), int(ey) - 1, "1a1020")
                if s >= 1.5:
                    cv.set(int(ex) + 1, int(ey), eye_col)
                    cv.set(int(ex) + 1, int(ey) - 1, "1a1020")
                    if s >= 2:
                        cv.set(int(ex), int(ey) + 1, eye_col)
                        cv.set(int(ex) + 1, int(ey) + 1, eye_col)
        mx, my = P(18, 8.8)
        for i in range(max(2, int(3 * s))):
            cv.set(int(mx) + i, int(my), "1a1020")
        if "tusks" in features:
            cv.set(int(mx), int(my) - 1, "fff4e0")
            cv.set(int(mx) + max(2, int(3 * s)) - 1, int(my) - 1, "fff4e0")
            if s >= 1.5:
                cv.set(int(mx), int(my) - 2, "fff4e0")
                cv.set(int(mx) + max(2, int(3 * s)) - 1, int(my) - 2, "fff4e0")
        # near arm + weapon
        if arm_pose is None:
            sw = -step * 0.5
            ax0, ay0 = P(20, 11)
            ax1, ay1 = P(23 + sw, 18.5)
        else:
            ax0, ay0 = P(20, 11)
            ax1, ay1 = P(*arm_pose[f])
        if weapon and arm_pose is None:
            weapon(cv, ax1, ay1, s, f)
        limb(cv, ax0, ay0, ax1, ay1, 2.5 * s, arm or skin)
        if weapon and arm_pose is not None:
            weapon(cv, ax1, ay1, s, f)
        if extra:
            extra(cv, P, s, f)
        frames.append(finish(cv, shadow_rx=8 * s))
    return frames


def club(wood):
    def draw(cv, x, y, s, f):
        x1, y1 = x + 3 * s, y - 8 * s
        limb(cv, x, y + 1 * s, x1, y1, 1.0 * s + 0.3, wood, contour=False)
        ball(cv, x1 + 0.5 * s, y1 - 0.5 * s, 2.2 * s, 2.6 * s, wood)
    return draw


def axe(wood, metal):
    def draw(cv, x, y, s, f):
        x1, y1 = x + 2 * s, y - 10 * s
        limb(cv, x, y + 2 * s, x1, y1, 0.8 * s + 0.2, wood, contour=False)
        ball(cv, x1 + 2.5 * s, y1 + 1.5 * s, 3.2 * s, 2.8 * s, metal,
             clip=lambda px, py: px >= x1)
    return draw


def staff(wood, orb):
    def draw(cv, x, y, s, f):
        x1, y1 = x + 1 * s, y - 12 * s
        limb(cv, x, y + 4 * s, x1, y1, 0.7 * s + 0.2, wood, contour=False)
        ball(cv, x1, y1 - 1.2 * s, 1.9 * s, 1.9 * s, orb)
    return draw


# ---------------------------------------------------------------------------
# ASCII humanoids on the heroes' legs

WALK_POSES = ["run0", "run2", "run3", "run5"]
WALK_BOB = [1, 0, 1, 0]


def humanoid(upper, pal, w=20, h=24, leg_top=15, robe=False, short=False, pivot_x=10,
             extra=None, poses=None, bobs=None, uppers=None):
    """upper: ASCII rows of head/torso/arms (facing right)."""
    sets = ROBE if robe else PANTS
    frames = []
    poses = poses or WALK_POSES
    bobs = bobs or WALK_BOB
    for i, pose in enumerate(poses):
        rows = sets[pose]
        if short:
            rows = [rows[j] for j in (0, 2, 4, 5, 6)]
        cv = Canvas(w, h)
        legs = Canvas.from_ascii(rows, pal, w=20)
        cv.blit(legs, pivot_x - 10, leg_top)
        up = Canvas.from_ascii((uppers[i] if uppers else upper), pal)
        cv.blit(up, 0, bobs[i] - 1)
        cv = cv.shifted(0, 1)
        if extra:
            extra(cv, i)
        out = cv.outlined(K)
        sh = Canvas(w, h)
        sh.ellipse(pivot_x, h - 2.5, 5.5, 1.5, "00000055")
        out.blit_behind(sh, 0, 0)
        frames.append(out)
    return frames
