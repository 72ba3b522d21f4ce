#!/usr/bin/env python3
"""Writes the survival floors' golden scripts beside this file.

A floor is long and its sun has to be gathered by hand, so the scripts are generated: the
packets chosen, a plan of plantings (each tried again a few times, since a packet still cooling
or too dear for the sun in the bank only ignores the click, and a planted cell refuses the
next), and a held sweep along each row every four seconds that gathers the sun lying there.
Run it again after changing a plan: python3 tests/game/battle/survival/scripts/make_scripts.py
"""
import os

# The lawn's cell centres (world units) and the line a row's sun lies on.
COLUMN = [-6.9 + 1.4 * c for c in range(9)]
ROW = [2.0 - 1.6 * r for r in range(5)]
SUN_LINE = [1.45 - 1.6 * r for r in range(5)]
# The seed bank's slots and the chooser's packets on its first page (screen pixels, 1920x1080).
SLOT_X = [215, 321, 426, 533, 638, 745, 852, 959]
PACKET_X = [95, 216, 336, 456, 576, 696, 816, 935]
PACKET_Y = [422, 574]
START_BUTTON = (521, 748)
PAGE_TAB_X = [136, 328, 520, 712, 903]
PAGE_TAB_Y = 305
SWEEP_EVERY = 240
SWEEP_FRAMES = 16


# Where the first page shows a packet that stands elsewhere in its order (the pea shooter first,
# the guard nut after the sunflower, the tall nut in the second row).
PAGE0_PLACE = {0: 2, 2: 12, 12: 0}


def packet(index, page=0):
    place = PAGE0_PLACE.get(index, index) if page == 0 else index
    return PACKET_X[place % 8], PACKET_Y[place // 8]


def script(header, choose, plan, sweep_from, sweep_to, extra=()):
    events = []
    frame = 200
    page = 0
    for chosen in choose:
        on_page, index = chosen if isinstance(chosen, tuple) else (0, chosen)
        if on_page != page:
            page = on_page
            events.append((frame, f"click {PAGE_TAB_X[page]} {PAGE_TAB_Y}"))
            frame += 25
        x, y = packet(index, page)
        events.append((frame, f"click {x} {y}"))
        frame += 25  # one packet flies to the bank at a time
    events.append((frame + 40, f"click {START_BUTTON[0]} {START_BUTTON[1]}"))
    busy = set()
    for start, slot, column, row, tries in plan:
        for k in range(tries):
            f = start + 60 * k
            events.append((f, f"click {SLOT_X[slot]} 82"))
            events.append((f + 5, f"click world {COLUMN[column]:.1f} {ROW[row]:.1f}"))
            busy.update(range(f - 2, f + 8))
    f = sweep_from
    while f < sweep_to:
        g = f
        for y in SUN_LINE:
            while any(x in busy for x in range(g, g + SWEEP_FRAMES + 2)):
                g += 10
            events.append((g, f"drag world -7.5 {y:.2f} 6.0 {y:.2f} {SWEEP_FRAMES}"))
            busy.update(range(g, g + SWEEP_FRAMES + 2))
            g += SWEEP_FRAMES + 2
        f += SWEEP_EVERY
    events.extend(extra)
    events.sort(key=lambda e: e[0])
    lines = ["# " + line for line in header.strip().splitlines()]
    lines.append("# Written by make_scripts.py; change the plan there and run it again.")
    lines += [f"at {f} {text}" for f, text in events]
    return "\n".join(lines) + "\n"


# The deck of a finished adventure. Chooser page 0: 0 guard nut, 1 sunflower, 2 tall nut,
# 4 twin sunflower, 7 repeater, 8 snow pea, 9 cactus, 10 torchwood, 12 pea shooter; page 4:
# 4 gulp bloom. Bank slots in the order chosen.
CHOOSE = [1, 7, 0, 8, 2, 10, 9, 4]
SUNFLOWER, REPEATER, NUT, SNOW_PEA, TALL_NUT = 0, 1, 2, 3, 4

# Two columns of sunflowers, nuts where the first zombies walk, then three columns of repeaters.
DEFENCE = [
    (650, SUNFLOWER, 0, 3, 1), (1110, SUNFLOWER, 0, 4, 8), (1600, SUNFLOWER, 0, 2, 8),
    (2100, SUNFLOWER, 0, 0, 8), (2600, SUNFLOWER, 0, 1, 8), (3030, NUT, 6, 3, 8),
    (3500, REPEATER, 2, 3, 15), (4430, SUNFLOWER, 1, 3, 8), (4830, NUT, 6, 4, 8),
    (5230, REPEATER, 2, 4, 15), (6130, SUNFLOWER, 1, 4, 8), (6530, REPEATER, 2, 0, 15),
    (7430, SUNFLOWER, 1, 2, 8), (7830, REPEATER, 2, 2, 15), (8730, SUNFLOWER, 1, 0, 8),
    (9130, REPEATER, 2, 1, 15), (10030, SUNFLOWER, 1, 1, 8), (10430, REPEATER, 3, 3, 15),
    (11330, REPEATER, 3, 4, 15), (12230, REPEATER, 3, 0, 15), (13130, REPEATER, 3, 2, 15),
    (14030, REPEATER, 3, 1, 15), (14930, NUT, 6, 0, 8), (15330, NUT, 6, 2, 8),
    (15730, NUT, 6, 1, 8), (16130, REPEATER, 4, 3, 15), (17030, REPEATER, 4, 4, 15),
    (17930, REPEATER, 4, 0, 15), (18830, REPEATER, 4, 2, 15), (19730, REPEATER, 4, 1, 15),
    (20630, NUT, 6, 3, 8), (21030, NUT, 6, 4, 8),
]

# Floor 50's zombies take about 47 times the hit points of floor 1's (mowers and peas barely
# scratch them), so the gulp blooms (page 4) swallow the first zombie of each row whole, and a
# sunflower far right in a pole vaulter's row takes its vault so that it walks into the bloom.
CHOOSE_50 = [1, 8, 0, 2, (4, 4), 7, 12, 10]
SF, GULP = 0, 4
SWALLOW = [
    (710, SF, 0, 3, 3), (1160, SF, 0, 4, 8), (1640, SF, 0, 2, 10), (2270, SF, 0, 0, 10),
    (2900, SF, 0, 1, 10), (3530, GULP, 4, 3, 20), (4730, GULP, 2, 4, 30), (6130, SF, 8, 2, 15),
    (7030, SF, 8, 3, 15), (7930, SF, 8, 4, 12), (8300, GULP, 1, 0, 30), (8330, GULP, 2, 2, 30),
    (9230, GULP, 1, 3, 30), (11130, SF, 8, 1, 8),
]

SCRIPTS = {
    "floor_1_won.txt": script(
        """
Floor 1 of the day course won from the chooser: eight packets, sunflowers, nuts and repeaters
(the last zombie falls at frame 21874), the win collected at the toast, and back on the survival
screen the course's card opens its chooser with floor 2 open.
""", CHOOSE, DEFENCE, 700, 21860,
        [(22000, "click world 0 0.6"), (22300, "click 510 560")]),
    "floor_defence.txt": script(
        """
A survival floor from the chooser to its first huge wave: eight packets, then sunflowers, nuts
and repeaters planted as the sun allows.
""", CHOOSE, DEFENCE, 700, 11700),
    "floor_50_swallow.txt": script(
        """
Floor 50 from the chooser to its first huge wave (frame 11528): sunflowers, and gulp blooms
swallowing the first zombies of each row, with sunflowers far right taking the pole vaulters'
vaults.
""", CHOOSE_50, SWALLOW, 700, 11700),
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, text in SCRIPTS.items():
        with open(os.path.join(here, name), "w", encoding="utf-8") as out:
            out.write(text)
