#!/usr/bin/env python3
"""Enemy sprites for the three levels, their mini-bosses and bosses, and the
special enemies (cyclops, jungle assassin, commander).

Writes assets/sprites/enemy/l<n>/<kind>.sprite and enemy/<special>.sprite.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from spritelib import Canvas, SpriteFile, mix, with_alpha, shade_ball  # noqa: E402
from enemy_kit import K, ball, limb, die_frames, finish, strip_shadow  # noqa: E402
from enemy_bodies import slime, bat, ghost, beast, brute, club, axe, staff, humanoid  # noqa: E402
import enemy_art as A  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")

# colour ramps, light to dark
GREEN_SLIME = ["c0f488", "7cd456", "4ea43e", "2e6a34"]
PURPLE = ["c89ae8", "9a62c8", "6a3a98", "42226a"]
GREY_FUR = ["c8c8cc", "9a9aa4", "6e6e7c", "4a4a58"]
OGRE = ["d8b890", "b08c68", "86644a", "5a4234"]
OGRE_CLOTH = ["a8804c", "80603a", "5a4228", "3a2a1a"]
WOOD = ["b07c48", "86582e", "5e3c20", "3e2616"]
IRON = ["e0e6ee", "a6b0c0", "6e7890", "464e64"]
GHOST = ["f4f8ff", "d0dcf0", "a0b0d0", "7080a8"]
GOLD = ["fbe27a", "d8a040"]


def crown_deco(cv, cx, top, f):
    y = int(top) - 1
    for i, x in enumerate(range(int(cx) - 4, int(cx) + 5)):
        cv.set(x, y + 1, GOLD[1])
        cv.set(x, y, GOLD[0])
        if i % 2 == 0:
            cv.set(x, y - 1, GOLD[0])
    cv.set(int(cx), y, "e83a3a")


def bat_pal(body, wing, wing_dark, ear, eye="ff3838", fang="ffffff", beak=None):
    p = {"B": body, "W": wing, "w": wing_dark, "b": ear, "e": eye, "f": fang}
    if beak:
        p["Y"], p["y"] = beak
    return p


def enemy(walk, style):
    return {"walk": walk, "style": style}


# ---------------------------------------------------------------------------
# level 1: meadow

def level1():
    L = {}
    L["slime"] = enemy(slime(14, 13, GREEN_SLIME), "splat")
    L["bat"] = enemy(bat(bat_pal("5a3a6e", "8a5aa0", "4e2e62", "7a4a90")), "fall")
    L["goblin"] = enemy(humanoid(A.GOBLIN_UP, A.GOBLIN, w=16, h=19, leg_top=11, short=True, pivot_x=8), "fall")
    L["skeleton"] = enemy(humanoid(A.SKELETON, A.BONE), "fall")
    L["wolf"] = enemy(beast(22, 16, 1.0, GREY_FUR, {"snout": ["e0e0e4", "b8b8c0", "8a8a96", "5e5e6c"]}), "flip")
    L["orc"] = enemy(humanoid(A.ORC_UP, A.ORC), "fall")
    L["ghost"] = enemy(ghost(16, 20, GHOST, alpha=0xd8), "fade")
    L["ogre"] = enemy(brute(30, 32, 1.0, OGRE, cloth=OGRE_CLOTH, features=("tusks",), weapon=club(WOOD)), "fall")
    L["miniboss_0"] = enemy(slime(30, 26, ["8ae0ff", "4aa8f0", "2a70c8", "1c3e8a"], deco=crown_deco), "splat")
    L["miniboss_1"] = enemy(brute(34, 36, 1.18, ["9ccc66", "6ea448", "4a7a36", "2e5226"],
                                  cloth=["8a94a8", "5e687e", "3e465a", "262c3a"], features=("tusks",),
                                  weapon=axe(WOOD, IRON), horn=["f0ead8", "c8c0a6", "8a8270", "5a5448"],
                                  eye_col="ff3030"), "fall")
    L["miniboss_2"] = enemy(beast(36, 26, 1.65, ["8a7a70", "665850", "483c38", "2e2626"],
                                  {"snout": ["b0a498", "8a7a70", "665850", "483c38"]},
                                  mane=["5a4a44", "40342e", "2c2420", "1c1614"], eye_col="ff3030"), "flip")
    L["boss"] = enemy(brute(52, 56, 1.85, OGRE, cloth=["c04a3a", "902e2a", "62201e", "3e1416"],
                            features=("tusks",), weapon=club(WOOD), crown=GOLD, eye_col="ff4030",
                            feet=["8a6a48", "644a30", "42301e", "2a1e14"]), "fall")
    return L


# ---------------------------------------------------------------------------
# level 2: autumn forest

def level2():
    L = {}
    L["mushroom"] = enemy(slime(14, 15, ["f08a6a", "d8503c", "a0302e", "6a1e24"],
                                mushroom={"stem": ["fff4e0", "e8d8b8", "c0aa88", "8a7658"],
                                          "spot": "fff8f0", "spots": [(-0.5, -0.4), (0.2, -0.6), (0.55, -0.1)]}),
                          "splat")
    L["crow"] = enemy(bat(bat_pal("2e2a3a", "4a4660", "262234", "2e2a3a", eye="ffd040", beak=("f8c040", "b08020")),
                          bird=True), "fall")
    L["kobold"] = enemy(humanoid(A.GOBLIN_UP, dict(A.GOBLIN, S="e89a5a", s="c0703e", z="8a4a2a", e="ffe040",
                                                    A="5a6a3a", a="404e2a", b="2a341c"),
                                 w=16, h=19, leg_top=11, short=True, pivot_x=8), "fall")
    L["zombie"] = enemy(humanoid(A.ZOMBIE_UP, A.ZOMBIE), "fall")
    L["boar"] = enemy(beast(24, 17, 1.1, ["a06a48", "7a4a30", "56321e", "3a2014"],
                            {"snout": ["d8a088", "b07a64", "8a5a48", "5e3a2e"]}, head="boar",
                            tusks="fff4e0", mane=["5a3a28", "42281a", "2e1a10", "1e100a"], eye_col="ff3030"), "flip")
    L["bandit"] = enemy(humanoid(A.BANDIT_UP, A.BANDIT), "fall")
    L["wisp"] = enemy(ghost(16, 20, ["fff0a0", "ffc050", "f08030", "b84a20"], eye_col="5a1a10",
                            flame=["ffe070", "ffb040", "f07030"], glow="ffb040"), "fade")
    L["treant"] = enemy(brute(30, 34, 1.0, ["a07850", "7a5634", "563a22", "3a2616"],
                              fur=["a07850", "7a5634", "563a22", "3a2616"], eye_col="b8ff60",
                              arm=["8a6440", "6a4a2c", "4a321e", "2e1e12"],
                              extra=leaf_crown(["f0b050", "d87a30", "a84a24", "6e2e18"], 1.0)), "fall")
    L["miniboss_0"] = enemy(slime(28, 28, ["e0a0f0", "b060c8", "7a3a98", "4a2268"],
                                  mushroom={"stem": ["fff4e0", "e8d8b8", "c0aa88", "8a7658"], "spot": "fff0ff",
                                            "spots": [(-0.5, -0.4), (0.1, -0.7), (0.55, -0.2), (-0.1, -0.2)]}),
                            "splat")
    L["miniboss_1"] = enemy(beast(38, 27, 1.7, ["8a5a3a", "6a4028", "4a2a1a", "301a10"],
                                  {"snout": ["c08870", "9a6650", "74483a", "4e2e24"]}, head="boar",
                                  tusks="fff4e0", mane=["3e2a1e", "2c1c14", "1e120c", "140a06"],
                                  eye_col="ff3030"), "flip")
    L["miniboss_2"] = enemy(brute(34, 36, 1.18, ["8a7a6a", "665a4c", "4a4036", "302a24"],
                                  fur=["8a7a6a", "665a4c", "4a4036", "302a24"], eye_col="ffe040",
                                  features=("tusks",), horn=["f0ead8", "c8c0a6", "8a8270", "5a5448"],
                                  belly=["b0a08a", "8a7a6a", "665a4c", "4a4036"]), "fall")
    L["boss"] = enemy(brute(54, 58, 1.9, ["8a6440", "6a4a2c", "4a321e", "2e1e12"],
                            fur=["8a6440", "6a4a2c", "4a321e", "2e1e12"], eye_col="b8ff60",
                            arm=["7a5634", "5e4026", "42281a", "2a1a10"],
                            horn=["a07850", "7a5634", "563a22", "3a2616"],
                            extra=leaf_crown(["f8c060", "e88a34", "c05a28", "7e3420"], 1.9),
                            weapon=staff(WOOD, ["e0ffa0", "a0e060", "60a840", "3a7030"])), "fall")
    return L


def leaf_crown(leaves, s):
    def draw(cv, P, s_, f):
        for (x, y, r) in ((12.5, 2.5, 3.2), (17, 1.2, 3.4), (21, 3.2, 2.8), (9, 5, 2.5), (14.5, 12, 2.4),
                          (8, 14, 2.2)):
            px, py = P(x, y)
            ball(cv, px, py, r * s, r * 0.85 * s, leaves)
    return draw


# ---------------------------------------------------------------------------
# level 3: tundra

def level3():
    L = {}
    L["ice_slime"] = enemy(slime(14, 13, ["eaffff", "a8e8fc", "62b8ec", "3a78c0"], eye_col="1a2a50"), "splat")
    L["ice_bat"] = enemy(bat(bat_pal("4a6a9a", "a8d4f4", "5a8ac0", "6a8ab8", eye="c8ffff")), "fall")
    L["snow_imp"] = enemy(humanoid(A.GOBLIN_UP, dict(A.GOBLIN, S="b8d8f4", s="84acd8", z="5478ac", e="ff4060",
                                                      A="e8eef8", a="b8c6dc", b="8898b8"),
                                   w=16, h=19, leg_top=11, short=True, pivot_x=8), "fall")
    frost = dict(A.BONE, W="e8f6ff", w="a8d0ec", G="6a92c0", e="60e8ff", P="d8f0ff", p="a0c8e8", q="6a92c0",
                 F="d8f0ff", f="a0c8e8", g="6a92c0", M="c8f0ff", m="6ab0e0", r="4a7ab0")
    L["frost_skeleton"] = enemy(humanoid(A.SKELETON, frost), "fall")
    L["white_wolf"] = enemy(beast(22, 16, 1.0, ["ffffff", "dce4f0", "a8b6cc", "74849e"],
                                  {"snout": ["ffffff", "e8eef6", "c0cade", "8a98b0"]}, eye_col="40c8ff"), "flip")
    troll = dict(A.ORC, S="9ab4c8", s="6e8aa4", z="4a6280", e="ffe040", A="c8d0d8", a="98a4b4", b="6a7688")
    L["frost_troll"] = enemy(humanoid(A.ORC_UP, troll), "fall")
    L["ice_wraith"] = enemy(ghost(16, 20, ["e8ffff", "a8e4fc", "6ab4e8", "3a7ac0"], eye_col="102040",
                                  alpha=0xc8, glow="a8e4fc"), "fade")
    yeti = ["ffffff", "dce6f2", "aab8cc", "788aa4"]
    L["yeti"] = enemy(brute(30, 32, 1.0, ["a8c0d8", "7e98b4", "5a7290", "3e5070"], fur=yeti,
                            arm=yeti, features=("tusks",), eye_col="40c8ff",
                            belly=["c8d8ec", "a8bcd6", "8aa0be", "6a80a0"]), "fall")
    ice = ["f0ffff", "b0e8fc", "6ab4e8", "3a74b8"]
    L["miniboss_0"] = enemy(brute(34, 36, 1.18, ice, fur=ice, arm=ice, eye_col="ffffff",
                                  extra=ice_spikes(["ffffff", "c8f0ff", "7ac4f0", "4a88c8"])), "fall")
    L["miniboss_1"] = enemy(brute(34, 36, 1.2, ["a8c0d8", "7e98b4", "5a7290", "3e5070"], fur=yeti, arm=yeti,
                                  features=("tusks",), eye_col="ff4040",
                                  horn=["5a5070", "443c58", "2e2840", "1e1a2c"],
                                  belly=["c8d8ec", "a8bcd6", "8aa0be", "6a80a0"], weapon=club(WOOD)), "fall")
    L["miniboss_2"] = enemy(ghost(28, 34, ["f0ffff", "b0e8fc", "6ab4e8", "3a74b8"], eye_col="102040",
                                  alpha=0xd0, glow="b0e8fc", flame=["ffffff", "c8f4ff", "7ac4f0"]), "fade")
    L["boss"] = enemy(brute(54, 58, 1.9, ["a8c8e8", "7ea0c8", "5a78a4", "3e5480"],
                            cloth=["e8eef6", "b8c6dc", "8898b8", "5e6e90"], eye_col="80f0ff",
                            crown=["c8f4ff", "6ab4e8"], features=("tusks",),
                            weapon=axe(WOOD, ["f0ffff", "b0e8fc", "6ab4e8", "3a74b8"]),
                            feet=["8898b8", "6a7a9c", "4e5a7a", "343e5a"]), "fall")
    return L


def ice_spikes(ramp):
    def draw(cv, P, s, f):
        for (x, y, h) in ((10, 8, 4), (13.5, 6.5, 5), (17, 7.5, 3.5), (8, 12, 3)):
            px, py = P(x, y)
            for k in range(int(h * s)):
                w = max(0, int((h * s - k) / 2.2))
                for dx in range(-w, w + 1):
                    cv.set(int(px) + dx, int(py) - k, ramp[0] if dx < 0 else ramp[1] if dx == 0 else ramp[2])
    return draw


# ---------------------------------------------------------------------------
# special enemies

def cyclops():
    skin = ["e0b894", "b88e6a", "8a6448", "5e4232"]
    cloth = ["8a7a5a", "665a40", "46402c", "2e2a1c"]
    base = dict(s=1.15, cloth=cloth, one_eye=True, eye_col="5ab0ff", features=("tusks",),
                feet=["6e5a40", "54442e", "3a2e20", "241c14"])
    walk = brute(34, 36, skin=skin, weapon=club(WOOD), **base)
    # throw: wind up with the boulder over the head, hold, hurl, follow through
    poses = [(15, -1), (11, -2), (26, 6), (25, 15)]
    rock = ["c8c0b4", "9a9286", "6e685e", "4a4640"]

    def boulder_in_hand(cv, x, y, s, f):
        if f < 2:
            ball(cv, x, y - 2.5 * s, 3.2 * s, 3.0 * s, rock)

    throw = brute(34, 46, skin=skin, weapon=boulder_in_hand, arm_pose=poses, **base)
    return walk, throw, rock


def boulder_frames(rock):
    frames = []
    for f in range(4):
        cv = Canvas(14, 14)
        ball(cv, 7, 7, 5.6, 5.4, rock)
        # cracks that turn with the rock
        a = f * math.pi / 2
        for t in (-1.5, -0.5, 0.5, 1.5):
            x = 7 + math.cos(a) * t * 1.3 - math.sin(a) * 1.5
            y = 7 + math.sin(a) * t * 1.3 + math.cos(a) * 1.5
            cv.set(int(x), int(y), rock[3])
        cv.set(int(7 + math.cos(a + 2) * 3), int(7 + math.sin(a + 2) * 3), rock[3])
        frames.append(cv.outlined(K))
    return frames


def assassin():
    walk = humanoid(A.ASSASSIN_UP, A.ASSASSIN)
    # skill: crouch, lunge with a blur, slash pose, recover
    up = A.ASSASSIN_UP
    crouch = ["...................."] * 2 + up[:-2]
    frames = humanoid(up, A.ASSASSIN, poses=["kneel", "run0", "run0", "stand"], bobs=[3, 0, 0, 0],
                      uppers=[up, up, up, up])
    # frames[1]: leaning dash with speed lines behind
    dash = frames[1].copy()
    lean = Canvas(dash.w, dash.h)
    for y in range(dash.h):
        shift = (dash.h - y) // 6
        for x in range(dash.w):
            c = dash.get(x, y)
            if c is not None:
                lean.set(x + shift, y, c)
    for y in (8, 11, 14, 17):
        for x in range(0, 5):
            if lean.get(x, y) is None:
                lean.set(x, y, "ffffff80" if x > 1 else "ffffff40")
    frames[1] = lean
    # frames[2]: blade swept forward with a smear
    sl = frames[2].copy()
    for i, (x, y) in enumerate(((17, 6), (18, 7), (19, 9), (19, 11), (18, 13), (17, 14))):
        sl.set(x, y, "ffffffc0" if i % 2 else "e8f4ffe0")
    frames[2] = sl
    del crouch
    return walk, frames


def slash_frames():
    frames = []
    w, h = 32, 20
    for f in range(4):
        cv = Canvas(w, h)
        span = [0.45, 0.8, 1.0, 1.0][f]
        alpha = [0xff, 0xff, 0xd0, 0x70][f]
        thick = [2.0, 3.0, 3.2, 2.0][f]
        for i in range(60):
            t = -1 + 2 * i / 59.0
            if abs(t) > span:
                continue
            ang = t * 1.25
            for r in range(int(8 - thick), 9):
                x = 10 + math.cos(ang) * r * 2.2
                y = 10 + math.sin(ang) * r * 1.1
                edge = r >= 8 - 0.5
                c = "ffffff" if edge else ("c8f0ff" if r > 8 - thick + 1 else "60c8f0")
                fade = 1 - abs(t) / max(span, 0.01)
                a = int(alpha * (0.4 + 0.6 * fade))
                cv.set(int(x), int(y), with_alpha(c, a // 32 * 32 + 31))
        frames.append(cv)
    return frames


def commander():
    walk = humanoid(A.COMMANDER_UP, A.COMMANDER, w=22, h=26, leg_top=17, pivot_x=11)
    up = A.COMMANDER_UP
    # skill: raise the horn and roar; rings of sound spread out
    raised = [r for r in up]
    frames = humanoid(up, A.COMMANDER, w=22, h=26, leg_top=17, pivot_x=11,
                      poses=["stand"] * 4, bobs=[0, -1, -1, 0])
    out = []
    for f, fr in enumerate(frames):
        cv = fr.copy()
        # rings of the war cry spread from the mouth
        for k in range(2):
            r = 2 + f * 2 + k * 3
            if f == 0 or r > 12:
                continue
            col = "fff0a0" if k == 0 else "ffd060c0"
            for a in range(-60, 61, 8):
                x = 16 + math.cos(math.radians(a)) * r * 0.7
                y = 9 + math.sin(math.radians(a)) * r
                cv.set(int(x), int(y), col)
                cv.set(int(x) + 1, int(y), col)
        out.append(cv)
    del raised
    return walk, out


# ---------------------------------------------------------------------------

def pivot_of(cv):
    return (cv.w // 2, cv.h - 2)


def write_enemy(path, name, walk, style, header):
    sf = SpriteFile(path, header=header)
    sf.add(name + "/walk", walk, pivot_of(walk[0]))
    dying = die_frames(walk[0], style)
    sf.add(name + "/dying", dying, pivot_of(dying[0]))
    return sf


def main():
    head = "Generated by tools/sprites/gen_enemies.py"
    for n, cast in ((1, level1()), (2, level2()), (3, level3())):
        for kind, e in cast.items():
            path = os.path.join(ROOT, "enemy", "l%d" % n, kind + ".sprite")
            sf = write_enemy(path, "enemy/l%d/%s" % (n, kind), e["walk"], e["style"],
                             "Level %d %s: walk and dying. %s" % (n, kind, head))
            sf.save()
        print("level", n, ":", ", ".join(cast))
    walk, throw, rock = cyclops()
    sf = write_enemy(os.path.join(ROOT, "enemy", "cyclops.sprite"), "enemy/cyclops", walk, "fall",
                     "Cyclops: walk, dying, throw and its boulder. " + head)
    sf.add("enemy/cyclops/throw", throw, pivot_of(throw[0]))
    sf.add("enemy/cyclops/boulder", boulder_frames(rock), (7, 7))
    print(sf.save())
    walk, skill = assassin()
    sf = write_enemy(os.path.join(ROOT, "enemy", "jungle_assassin.sprite"), "enemy/jungle_assassin", walk, "fall",
                     "Jungle assassin: walk, dying, skill and its slash. " + head)
    sf.add("enemy/jungle_assassin/skill", skill, pivot_of(skill[0]))
    sf.add("enemy/jungle_assassin/slash", slash_frames(), (10, 10))
    print(sf.save())
    walk, skill = commander()
    sf = write_enemy(os.path.join(ROOT, "enemy", "commander.sprite"), "enemy/commander", walk, "fall",
                     "Commander: walk, dying and rallying cry. " + head)
    sf.add("enemy/commander/skill", skill, pivot_of(skill[0]))
    print(sf.save())


if __name__ == "__main__":
    main()
