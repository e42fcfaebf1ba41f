#!/usr/bin/env python3
"""Writes demoscript.txt, the script the demonstration plays, from the scene described below.

The script is one line of commands: digits and "," give a point, "B" presses there ("-" when
the y is negative), "M" moves with the button held, "U" releases; letters pick tools and
colours, show captions and run effects (the player lists them all). The player draws what the
script says with the real tools, so a fill lands 10 right of and 20 below its press point, the
eraser 5 right and 5 below, and the tool "Geranium" draws its flower in the rectangle dragged.

To change the picture, edit SCENE and run
    python3 painter/demo/demoscript.py            (rewrites demoscript.txt beside this file)
    python3 painter/demo/demoscript.py --check    (fails when demoscript.txt is out of date)
The generator spreads the pencil's moves over the drawing strokes in proportion to their
length, so that the script keeps its fixed length and command counts.
"""

import math
import os
import sys

LENGTH = 5448
MOVES = 637
SKY_WEIGHT = 4.0

# ---------------------------------------------------------------- shapes


def ellipse(cx, cy, rx, ry, start=-90.0, bumps=0, depth=0.0):
    """A closed outline; with bumps, a cloud or bush whose rim swells `bumps` times."""
    points = []
    for i in range(49):
        t = math.radians(start + i * 7.5)
        swell = 1.0 + depth * abs(math.sin(bumps * t / 2)) if bumps else 1.0
        points.append((cx + rx * swell * math.cos(t), cy + ry * swell * math.sin(t)))
    return points


def rectangle(x1, y1, x2, y2):
    # Closes one pixel past the corner so the outline has no gap a fill could leak through.
    return [(x1, y1), (x2, y1), (x2, y2), (x1, y2), (x1, y1 - 1)]


def tuft(x, y):
    return [(x, y), (x + 2, y - 7), (x + 3, y), (x + 5, y - 8), (x + 6, y), (x + 9, y - 6)]


def bird(x, y):
    return [(x - 7, y - 3), (x - 3, y - 1), (x, y + 3), (x + 3, y - 1), (x + 7, y - 3)]


# ---------------------------------------------------------------- the scene

# The opening stroke is written point by point: it is the first thing a new user sees.
FIRST_STROKE = [(173, 47), (173, 48), (174, 48), (176, 49), (175, 50), (173, 50), (173, 50), (171, 52),
                (169, 54)]

MOUNTAIN_RIGHT = [(173, 47), (205, 85), (228, 70), (245, 58), (290, 100), (320, 90), (350, 110), (402, 104)]

# Each entry: a caption or command string, or ("draw", points) for a pencil stroke whose moves the
# generator chooses, or ("stroke", points, moves) with a fixed number of moves, ("fill", x, y)
# to fill the area at (x, y), ("drag", x1, y1, x2, y2) for a press, one move and a release.
SCENE = [
    "WbK",
    ("draw", FIRST_STROKE[:-1] + [(169, 54), (131, 108)], "first"),  # mountain, down to the roof
    ("draw", MOUNTAIN_RIGHT, "caption T"),                           # "T" comes during this one
    ("draw", [(139, 125), (402, 125)]),                              # horizon behind the house
    # the house
    ("draw", [(85, 66), (16, 123)]),
    ("draw", [(85, 66), (154, 123)]),
    ("draw", [(12, 120), (158, 120)]),
    ("draw", [(30, 117), (30, 201)]),
    ("draw", [(140, 117), (140, 201)]),
    ("draw", [(0, 200), (140, 200), (200, 192), (240, 183), (280, 179), (330, 178), (402, 177)]),
    ("draw", rectangle(40, 132, 64, 156)),
    ("draw", [(52, 131), (52, 157)]),
    ("draw", [(39, 144), (65, 144)]),
    ("draw", rectangle(106, 132, 130, 156)),
    ("draw", [(118, 131), (118, 157)]),
    ("draw", [(105, 144), (131, 144)]),
    ("draw", [(37, 159), (67, 159)]),                                # window sills
    ("draw", [(103, 159), (133, 159)]),
    ("draw", [(76, 201), (76, 152), (96, 152), (96, 201)]),
    ("draw", [(112, 93), (112, 74), (124, 74), (124, 102)]),         # chimney
    ("draw", [(118, 70), (123, 62), (115, 54), (122, 45), (116, 36), (121, 28),
                      (117, 20), (120, 10)]),                        # smoke, too tall
    # a kite
    ("draw", [(210, 6), (220, 16), (210, 36), (200, 16), (210, 5)]),
    ("draw", [(210, 5), (210, 37)]),
    ("draw", [(199, 16), (221, 16)]),
    ("draw", [(210, 36), (216, 42), (210, 48), (218, 54), (214, 60)]),
    ("draw", [(210, 43), (216, 47), (216, 42), (210, 46)]),
    ("draw", [(212, 51), (219, 56), (218, 50), (212, 55)]),
    # the sun; three rays start above the picture
    ("draw", ellipse(38, 30, 14, 14)),
    ("draw", [(38, -6), (38, 11)]),
    ("draw", [(20, -4), (29, 13)]),
    ("draw", [(56, -4), (47, 13)]),
    ("draw", [(4, 30), (19, 30)]),
    ("draw", [(57, 30), (72, 30)]),
    ("draw", [(26, 44), (16, 54)]),
    ("draw", [(50, 44), (60, 54)]),
    ("draw", [(38, 49), (38, 60)]),
    # sky
    ("draw", ellipse(272, 24, 28, 10, bumps=8, depth=0.25)),
    ("draw", ellipse(345, 50, 24, 9, bumps=6, depth=0.25)),
    ("draw", bird(300, 76)),
    ("draw", bird(322, 68)),
    ("draw", bird(146, 36)),
    ("draw", bird(166, 24)),
    ("draw", bird(372, 84)),
    # the foreground: a pond, bushes and grass
    ("draw", ellipse(195, 222, 32, 10)),
    ("draw", ellipse(36, 222, 26, 12, bumps=10, depth=0.2)),
    ("draw", ellipse(128, 226, 20, 10, bumps=8, depth=0.2)),
] + [("draw", tuft(x, y)) for x, y in [(8, 212), (66, 214), (90, 236), (150, 208), (160, 240),
                                          (380, 226)]] + [
    ("draw", [(5, 181), (5, 200)]),                                  # a fence beside the house
    ("draw", [(14, 179), (14, 200)]),
    ("draw", [(23, 181), (23, 200)]),
    ("draw", [(86, 200), (80, 215), (92, 232), (84, 246)]),          # a path from the door
    ("draw", [(96, 200), (104, 214), (98, 230), (106, 246)]),
    # the eraser shortens the smoke
    "[L",
    ("stroke", [(104, 2), (124, 6), (106, 12), (124, 16), (108, 20), (122, 22)], 14),
    # fills: eight window panes in blue; roof, chimney and door in red; walls and clouds in silver
    "]sZ",
    ("fill", 46, 138), ("fill", 58, 138), ("fill", 46, 150), ("fill", 58, 150),
    ("fill", 112, 138), ("fill", 124, 138), ("fill", 112, 150), ("fill", 124, 150),
    "r", ("fill", 85, 100), ("fill", 118, 86), ("fill", 86, 180),
    "w", ("fill", 60, 180), ("fill", 272, 24), ("fill", 345, 50),
    ("fill", 180, 30),                                               # the sky, by mistake
    "O{",
    # undo at work: a stroke, a fill that goes wrong, and undo takes the fill back
    "K", ("stroke", [(100, 170), (104, 176), (112, 176), (116, 170)], 4),
    "kZ", ("fill", 100, 90), "O",
    "bK", ("stroke", [(20, 140), (24, 146), (28, 140)], 3),
    "pZ", ("fill", 250, 160), "O",
    "bK", ("stroke", [(91, 176), (93, 178)], 1),
    "zZ", ("fill", 60, 180), "O",
    # grey mountains, an orange sun and an aqua pond
    "t", ("fill", 200, 115), "k", ("fill", 38, 30), "g", ("fill", 195, 222),
    # select most of the picture and give it a shadow
    "}V", ("drag", 10, 3, 320, 235),
    "!$Y",
    # a geranium with a lime stem and leaf, then seven copies of it across the meadow
    "rQ", ("stroke", [(262, 131), (293, 163)], 8),
    "zK", ("stroke", [(277, 161), (277, 177), (277, 170), (285, 164), (281, 171), (277, 171)], 7),
    "RV",
] + [item for dx, dy in [(42, 10), (84, -5), (-42, 15), (63, 35), (105, 30), (-21, 48), (24, -16)]
     for item in ("S", ("drag", 261, 130, 294, 177), "C", ("drag", 280, 155, 280 + dx, 155 + dy))] + [
    # programming: a tiny selection makes the shadow effect current once more, then the new
    # effect is typed, registered and run
    ".S", ("drag", 2, 2, 4, 4), "$",
    "J", ("press", 152, 152), "I", "&=",
]

# ---------------------------------------------------------------- the generator


def path_length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def sample(points, moves):
    """`moves` points evenly spaced along the polyline, ending at its last vertex."""
    total = path_length(points)
    result = []
    for i in range(1, moves + 1):
        target = total * i / moves
        walked = 0.0
        for a, b in zip(points, points[1:]):
            step = math.dist(a, b)
            if walked + step >= target - 1e-9 or b is points[-1]:
                f = 0.0 if step == 0 else min(1.0, (target - walked) / step)
                result.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
                break
            walked += step
    return [(int(round(x)), int(round(y))) for x, y in result]


def press(x, y):
    return f"{x},{-y}-" if y < 0 else f"{x},{y}B"


def move(x, y):
    # the format has no minus for moves: a stroke from above the picture moves along its top row
    return f"{x},{max(y, 0)}M"


def stroke_text(points, moves, tag=None):
    if tag == "first":
        # the opening points exactly as written, then the rest of the line sampled
        fixed = FIRST_STROKE
        rest = sample(points[len(fixed) - 1:], moves - (len(fixed) - 1))
        return press(*fixed[0]) + "".join(move(*p) for p in fixed[1:] + rest)
    start = (int(round(points[0][0])), int(round(points[0][1])))
    moved = [move(*p) for p in sample(points, moves)]
    if tag == "caption T":
        moved.insert(min(6, len(moved)), "T")
    return press(*start) + "".join(moved)


def render(plan):
    out = []
    for item in SCENE:
        if isinstance(item, str):
            out.append(item)
            continue
        kind = item[0]
        if kind == "draw":
            out.append(stroke_text(item[1], plan[id(item)], item[2] if len(item) > 2 else None))
        elif kind == "stroke":
            out.append(stroke_text(item[1], item[2]))
        elif kind == "fill":
            out.append(press(item[1] - 10, item[2] - 20))
        elif kind == "press":
            out.append(press(item[1], item[2]))
        elif kind == "drag":
            _, x1, y1, x2, y2 = item
            out.append(press(x1, y1) + move(x2, y2) + f"{x2},{y2}U")
    return "".join(out)


def plan_moves():
    """Moves for each drawn stroke: proportional to its length, then nudged to the exact size."""
    drawn = [item for item in SCENE if not isinstance(item, str) and item[0] == "draw"]
    fixed = sum(item[2] for item in SCENE if not isinstance(item, str) and item[0] == "stroke")
    fixed += sum(1 for item in SCENE if not isinstance(item, str) and item[0] == "drag")
    free = MOVES - fixed
    # A stroke keeps at least a move per corner; the first keeps its written points.
    minimum = {id(d): (len(FIRST_STROKE) if len(d) > 2 and d[2] == "first" else
                       len(d[1]) - 1 if len(d[1]) <= 8 else 8) for d in drawn}
    # Numbers below 100 are written with two digits, so strokes in the sky get more moves per
    # pixel than those on the ground; that is what lets the whole picture fit the fixed length.
    lengths = {id(d): path_length(d[1]) * (SKY_WEIGHT if max(y for _, y in d[1]) < 100 else 1.0)
               for d in drawn}
    total = sum(lengths.values())
    plan = {k: max(minimum[k], int(free * lengths[k] / total)) for k in lengths}
    order = sorted(lengths, key=lambda k: -lengths[k])
    i = 0
    while sum(plan.values()) != free:
        k = order[i % len(order)]
        if sum(plan.values()) < free:
            plan[k] += 1
        elif plan[k] > minimum[k] + 1:
            plan[k] -= 1
        i += 1
    # Hand a move from one stroke to another until the script has its length; short strokes in
    # the sky write fewer digits than long ones on the ground.
    item = {id(d): d for d in drawn}

    def size(k, moves):
        d = item[k]
        return len(stroke_text(d[1], moves, d[2] if len(d) > 2 else None))

    share = dict(plan)
    for _ in range(500):
        excess = len(render(plan)) - LENGTH
        if excess == 0:
            return plan
        best = None
        for a in order:
            if plan[a] <= max(minimum[a], share[a] - 2):
                continue
            give = size(a, plan[a] - 1) - size(a, plan[a])
            for b in order:
                if a != b and plan[b] < share[b] + 2:
                    change = give + size(b, plan[b] + 1) - size(b, plan[b])
                    candidate = abs(excess + change)
                    if best is None or candidate < best[0]:
                        best = (candidate, a, b)
        if best is None or best[0] >= abs(excess):
            break
        plan[best[1]] -= 1
        plan[best[2]] += 1
    sys.exit(f"cannot fit the scene into {LENGTH} characters (off by {len(render(plan)) - LENGTH})")


def main():
    script = render(plan_moves())
    counts = {c: script.count(c) for c in "B-MU"}
    if counts != {"B": 97, "-": 3, "M": MOVES, "U": 16}:
        sys.exit(f"the scene gives {counts}; it needs 97 B, 3 -, {MOVES} M and 16 U")
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demoscript.txt")
    if "--check" in sys.argv:
        with open(target, encoding="ascii") as f:
            if f.read() != script:
                sys.exit("demoscript.txt differs from the scene; run painter/demo/demoscript.py")
        return
    with open(target, "w", encoding="ascii", newline="") as f:
        f.write(script)


if __name__ == "__main__":
    main()
