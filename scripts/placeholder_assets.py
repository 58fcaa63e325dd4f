#!/usr/bin/env python3
"""Writes the placeholder art and sounds under assets/.

Atlases (assets/GUI/UIAtlas/*.json) are vector shapes in the engine's atlas
format; sounds (assets/Audio/*.json) are tone descriptions the engine
renders itself. Nothing is downloaded. Run from anywhere:
    python3 scripts/placeholder_assets.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

TEAM = {"Team1": "#e8554e", "Team2": "#4a86e8", "Team3": "#4fbf5f"}
INK = "#2b2b33"


def rect(name, size, fill, radius=0.0, **extra):
    s = {"name": name, "shape": "roundedRect", "size": size, "fill": fill}
    if radius:
        s["radius"] = radius
    s.update(extra)
    return s


def part(shape, offset, size, fill, **extra):
    p = {"shape": shape, "offset": offset, "size": size, "fill": fill}
    p.update(extra)
    return p


def star_points(n, inner, start=90.0):
    pts = []
    for i in range(n * 2):
        r = 0.5 if i % 2 == 0 else 0.5 * inner
        a = math.radians(start + 180.0 * i / n)
        pts.append([round(0.5 + r * math.cos(a), 4), round(0.5 + r * math.sin(a), 4)])
    return pts


# --- characters ---------------------------------------------------------

def body(name, fill):
    # A rounded body 70 x 80 with eyes and feet, pivot in its middle; it looks
    # left (a sprite flipped on x looks right).
    return rect(name, [70, 80], fill, 24, outline=INK, outlineWidth=4, parts=[
        part("circle", [18, 44], [12, 16], "#ffffff", outline=INK, outlineWidth=2),
        part("circle", [40, 44], [12, 16], "#ffffff", outline=INK, outlineWidth=2),
        part("circle", [19, 48], [6, 8], INK),
        part("circle", [41, 48], [6, 8], INK),
        part("roundedRect", [10, -6], [20, 12], INK, radius=6),
        part("roundedRect", [40, -6], [20, 12], INK, radius=6),
    ])


def heart_points(steps=24):
    pts = []
    for i in range(steps):
        t = 2.0 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append([round(0.5 + x / 34.0, 4), round((y + 17.0) / 30.0, 4)])
    return pts


def balloon_shape(shape, x, y, fill):
    # One balloon whose 34 x 40 box starts at (x, y), in a skin's shape.
    if shape == "star":
        return [part("polygon", [x - 4, y - 2], [42, 44], fill, outline=INK, outlineWidth=3,
                     points=star_points(5, 0.5)),
                part("circle", [x + 13, y + 16], [8, 8], "#fffbe0")]
    if shape == "heart":
        return [part("polygon", [x - 2, y], [38, 40], fill, outline=INK, outlineWidth=3, points=heart_points()),
                part("circle", [x + 6, y + 24], [7, 8], "#ffffffb0")]
    if shape == "cloud":
        return [part("circle", [x - 8, y + 4], [26, 24], fill, outline=INK, outlineWidth=3),
                part("circle", [x + 16, y + 4], [26, 24], fill, outline=INK, outlineWidth=3),
                part("circle", [x + 2, y + 12], [30, 30], fill, outline=INK, outlineWidth=3),
                part("roundedRect", [x - 4, y + 6], [42, 12], fill, radius=6)]
    return [part("circle", [x, y], [34, 40], fill, outline=INK, outlineWidth=3),
            part("circle", [x + 8, y + 22], [8, 10], "#ffffffb0")]


def balloons(name, count, fill, sway=0.0, shape="round"):
    # One to three balloons on strings that meet at the bottom middle (the pivot).
    w, h = 96.0, 110.0
    spots = {1: [48], 2: [30, 66], 3: [18, 48, 78]}[count]
    parts = []
    for i, x in enumerate(spots):
        top = 92 if count == 3 and i == 1 else 84
        cx = x + sway
        # The string: a thin quad from the balloon's knot to the pivot.
        parts.append(part("polygon", [0, 0], [w, h], "#4a4a4a", points=[
            [(w / 2 - 1) / w, 0], [(w / 2 + 1) / w, 0], [(cx + 1) / w, (top - 34) / h], [(cx - 1) / w, (top - 34) / h]]))
        parts.extend(balloon_shape(shape, cx - 17, top - 36, fill))
        parts.append(part("polygon", [cx - 4, top - 42], [8, 7], fill, points=[[0.5, 1], [0, 0], [1, 0]]))
    return {"name": name, "shape": "roundedRect", "size": [w, h], "pivot": [0.5, 0], "fill": "#00000000",
            "parts": parts}


# The skins of b_skin_template with a look of their own. The default skins
# (the bunny, the red balloon) wear the template's own look: the body in its
# team's colour and red balloons.
BODY_SKINS = {
    "Bear": ("#a0703c", lambda: [
        part("circle", [-2, 62], [24, 24], "#a0703c", outline=INK, outlineWidth=4),
        part("circle", [48, 62], [24, 24], "#a0703c", outline=INK, outlineWidth=4),
        part("circle", [4, 68], [12, 12], "#e2b98a"), part("circle", [54, 68], [12, 12], "#e2b98a"),
        part("roundedRect", [23, 26], [24, 16], "#e2b98a", radius=8),
        part("circle", [31, 34], [8, 6], INK)]),
    "Fox": ("#f08a2c", lambda: [
        part("polygon", [2, 66], [24, 30], "#f08a2c", outline=INK, outlineWidth=4, points=[[0, 0], [1, 0], [0.2, 1]]),
        part("polygon", [44, 66], [24, 30], "#f08a2c", outline=INK, outlineWidth=4, points=[[0, 0], [1, 0], [0.8, 1]]),
        part("polygon", [10, 10], [50, 30], "#fff4e6", points=[[0, 1], [0.5, 0], [1, 1]]),
        part("circle", [31, 30], [8, 6], INK)]),
    "Penguin": ("#30343f", lambda: [
        part("roundedRect", [12, 6], [46, 52], "#f4f4f4", radius=20),
        part("polygon", [27, 30], [16, 12], "#ffae1a", outline=INK, outlineWidth=2, points=[[0, 1], [1, 1], [0.5, 0]]),
        part("polygon", [-12, 20], [16, 36], "#30343f", points=[[1, 0], [1, 1], [0, 0.2]]),
        part("polygon", [66, 20], [16, 36], "#30343f", points=[[0, 0], [1, 0.2], [0, 1]])]),
    "Dragon": ("#5cbf6a", lambda: [
        part("polygon", [8, 72], [16, 24], "#ffd23f", outline=INK, outlineWidth=3, points=[[0, 0], [1, 0], [0.3, 1]]),
        part("polygon", [46, 72], [16, 24], "#ffd23f", outline=INK, outlineWidth=3, points=[[0, 0], [1, 0], [0.7, 1]]),
        part("polygon", [-26, 30], [30, 40], "#8fe09a", outline=INK, outlineWidth=3,
             points=[[1, 0.2], [1, 0.9], [0, 1], [0.3, 0.6], [0, 0.4]]),
        part("polygon", [66, 30], [30, 40], "#8fe09a", outline=INK, outlineWidth=3,
             points=[[0, 0.2], [1, 0.4], [0.7, 0.6], [1, 1], [0, 0.9]]),
        part("roundedRect", [15, 8], [40, 30], "#d8f5c0", radius=12)]),
}
BALLOON_SKINS = {"Star": ("#ffd23f", "star"), "Heart": ("#ff6fa8", "heart"), "Cloud": ("#f4f8ff", "cloud")}
BODY_STATES = ["Player_LandIdle", "Player_SkyFly", "Player_SkyIdle", "Player_LandRun", "Player_LandSlide",
               "Player_LandSlide_Reversal", "Player_Player_Die"]
BALLOON_STATES = ["Balloon_%s_No%d" % (s, n) for n in (1, 2, 3) for s in ("LandIdle", "Fly", "LandRun")]
BALLOON_SWAY = {"Fly": 0.0, "LandIdle": 0.0, "LandRun": -4.0}


def skin_body(name, fill, extra):
    s = body(name, fill)
    # The skin's ears, beak, belly or wings go over the plain body.
    s["parts"] = s["parts"] + extra
    return s


def player_atlas():
    sprites = [body("Body", "#f2e2c4")]
    for team, colour in TEAM.items():
        sprites.append(body("Body_" + team, colour))
    sprites.append(balloons("Balloon", 3, "#ff5b6e"))
    for n in (1, 2, 3):
        sprites.append(balloons("Balloon_%d" % n, n, "#ff5b6e"))
        for state, sway in (("Fly", 0.0), ("LandIdle", 0.0), ("LandRun", -4.0)):
            sprites.append(balloons("Balloon_%s_No%d" % (state, n), n, "#ff5b6e", sway))
    for skin, (fill, extra) in BODY_SKINS.items():
        sprites.append(skin_body("Body_" + skin, fill, extra()))
    for skin, (fill, shape) in BALLOON_SKINS.items():
        for n in (1, 2, 3):
            for state, sway in BALLOON_SWAY.items():
                sprites.append(balloons("Balloon_%s_%s_No%d" % (skin, state, n), n, fill, sway, shape))
    sprites.append({"name": "Balloon_Boom", "shape": "polygon", "size": [90, 90], "pivot": [0.5, 0],
                    "fill": "#ffd84a", "outline": "#ff7a1a", "outlineWidth": 3, "points": star_points(8, 0.45)})
    for d in range(10):
        sprites.append(rect("Digit_%d" % d, [20, 26], "#000000a0", 5, label=str(d)))
    sprites.append({"name": "No1Mark", "shape": "polygon", "size": [36, 26], "fill": "#ffd23f", "outline": "#9a6b00",
                    "outlineWidth": 2, "points": [[0, 0], [1, 0], [1, 1], [0.75, 0.45], [0.5, 1], [0.25, 0.45], [0, 1]]})
    sprites.append({"name": "LocalMarker", "shape": "polygon", "size": [26, 20], "pivot": [0.5, 0],
                    "fill": "#ffffff", "outline": INK, "outlineWidth": 2, "points": [[0, 1], [1, 1], [0.5, 0]]})
    sprites.append(rect("SupplyBar_Back", [80, 10], "#00000080", 5, pivot=[0, 0.5]))
    sprites.append(rect("SupplyBar_Fill", [80, 10], "#ffe14a", 5, pivot=[0, 0.5]))
    sprites.append({"name": "Prediction_Dot", "shape": "circle", "size": [8, 8], "fill": "#ffffff90"})
    return sprites


# --- map elements -------------------------------------------------------

def ground(name, earth, top):
    return rect(name, [100, 40], earth, 6, outline="#3b2a18", outlineWidth=2,
                parts=[part("roundedRect", [0, 28], [100, 12], top, radius=5)])


def element_atlas():
    s = [
        ground("Ground", "#8b5a2b", "#6cc24a"),
        ground("Ground_Grass", "#8b5a2b", "#6cc24a"),
        ground("Ground_Mud", "#5b3a1e", "#7a4f2a"),
        ground("Ground_Ice", "#9fd4f0", "#e8f8ff"),
        ground("Ground_Candy", "#f7a8c8", "#fff0f6"),
        ground("Ground_Moving", "#7c6a55", "#f0c040"),
        {"name": "Thorns", "shape": "polygon", "size": [100, 40], "fill": "#80868f", "outline": "#3b3f46",
         "outlineWidth": 2, "points": [[0, 0], [1, 0], [1, 0.2], [0.875, 1], [0.75, 0.2], [0.625, 1], [0.5, 0.2],
                                       [0.375, 1], [0.25, 0.2], [0.125, 1], [0, 0.2]]},
        rect("Marshmallow", [100, 50], "#ffc2dc", 24, outline="#e07aa8", outlineWidth=4, parts=[
            part("circle", [16, 26], [18, 12], "#ffffffc0"), part("circle", [62, 30], [12, 8], "#ffffffa0")]),
        {"name": "Windmill", "shape": "roundedRect", "size": [160, 240], "pivot": [0.5, 0.6667],
         "fill": "#00000000", "parts": [
             part("roundedRect", [72, 0], [16, 160], "#b07a4a", radius=4, outline="#5a3a1a", outlineWidth=2)] +
            [part("polygon", [0, 80], [160, 160], "#f4f4f4", outline="#555555", outlineWidth=2,
                  points=[[0.5, 0.5], [0.5 + 0.5 * math.cos(math.radians(a)), 0.5 + 0.5 * math.sin(math.radians(a))],
                          [0.5 + 0.5 * math.cos(math.radians(a + 28)), 0.5 + 0.5 * math.sin(math.radians(a + 28))]])
             for a in (10, 100, 190, 280)] +
            [part("circle", [66, 146], [28, 28], "#d04040", outline="#5a1a1a", outlineWidth=2)]},
        {"name": "Windmill_Blades", "shape": "circle", "size": [160, 160], "fill": "#00000000", "parts": [
            part("polygon", [0, 0], [160, 160], "#f4f4f4", outline="#555555", outlineWidth=2,
                 points=[[0.5, 0.5], [0.5 + 0.5 * math.cos(math.radians(a)), 0.5 + 0.5 * math.sin(math.radians(a))],
                         [0.5 + 0.5 * math.cos(math.radians(a + 28)), 0.5 + 0.5 * math.sin(math.radians(a + 28))]])
            for a in (10, 100, 190, 280)] + [part("circle", [66, 66], [28, 28], "#d04040")]},
        rect("Windmill_Pole", [16, 160], "#b07a4a", 4, pivot=[0.5, 1], outline="#5a3a1a", outlineWidth=2),
        {"name": "Windmill_Wind", "shape": "roundedRect", "size": [200, 120], "fill": "#ffffff30",
         "radius": 30, "outline": "#ffffff80", "outlineWidth": 3},
        {"name": "Shelter", "shape": "polygon", "size": [180, 140], "fill": "#6fcf97a0", "outline": "#2e7d5b",
         "outlineWidth": 5, "points": [[0, 0], [1, 0], [1, 0.62], [0.5, 1], [0, 0.62]], "parts": [
             part("roundedRect", [70, 0], [40, 60], "#2e7d5bc0", radius=8)]},
        {"name": "SupplyPoint", "shape": "circle", "size": [110, 110], "fill": "#fff3b070", "outline": "#e0a800",
         "outlineWidth": 6, "parts": [part("roundedRect", [47, 25], [16, 60], "#f0b400", radius=4),
                                      part("roundedRect", [25, 47], [60, 16], "#f0b400", radius=4)]},
        {"name": "SupplyPoint_Balloon", "shape": "circle", "size": [110, 110], "fill": "#ffd6dc70",
         "outline": "#ff5b6e", "outlineWidth": 6, "parts": [
             part("circle", [38, 40], [34, 40], "#ff5b6e", outline=INK, outlineWidth=3),
             part("roundedRect", [54, 18], [2, 22], "#4a4a4a")]},
        {"name": "SupplyPoint_Score", "shape": "circle", "size": [110, 110], "fill": "#fff3b070",
         "outline": "#e0a800", "outlineWidth": 6, "label": "+"},
        {"name": "SupplyPoint_Rest", "shape": "circle", "size": [110, 110], "fill": "#c8c8c850",
         "outline": "#8a8a8a", "outlineWidth": 6},
        rect("SupplyPoint_Progress", [90, 12], "#ffe14a", 6, pivot=[0, 0.5]),
        rect("PowerGrid_On", [160, 30], "#2f3540", 8, outline="#ffe14a", outlineWidth=3, parts=[
            part("polygon", [8, 3], [144, 24], "#ffe14a", points=[
                [0, 0.5], [0.2, 1], [0.35, 0.35], [0.5, 1], [0.65, 0.35], [0.8, 1], [1, 0.5], [0.8, 0.0],
                [0.65, 0.65], [0.5, 0.0], [0.35, 0.65], [0.2, 0.0]])]),
        rect("PowerGrid_Off", [160, 30], "#2f3540", 8, outline="#6b7280", outlineWidth=3, parts=[
            part("roundedRect", [8, 12], [144, 6], "#6b7280", radius=3)]),
        {"name": "PowerGrid_Pylon", "shape": "polygon", "size": [30, 60], "pivot": [0.5, 0], "fill": "#5b6472",
         "outline": "#2f3540", "outlineWidth": 2, "points": [[0, 0], [0.35, 1], [0.65, 1], [1, 0], [0.7, 0],
                                                             [0.5, 0.6], [0.3, 0]]},
        {"name": "Crown", "shape": "polygon", "size": [40, 32], "fill": "#ffd23f", "outline": "#9a6b00",
         "outlineWidth": 2.5, "points": [[0, 0], [1, 0], [1, 1], [0.75, 0.5], [0.5, 1], [0.25, 0.5], [0, 1]],
         "parts": [part("circle", [16, 4], [8, 8], "#e8554e"), part("circle", [4, 4], [6, 6], "#4a86e8"),
                   part("circle", [30, 4], [6, 6], "#4a86e8")]},
        {"name": "CrownArea", "shape": "circle", "size": [120, 120], "fill": "#ffd23f30", "outline": "#e0a800",
         "outlineWidth": 3},
        {"name": "DizzyArea", "shape": "circle", "size": [140, 140], "fill": "#9b59b650", "outline": "#6c3483",
         "outlineWidth": 4, "label": "@"},
        rect("Block", [100, 100], "#a0a4ab", 8, outline="#50545b", outlineWidth=3),
        {"name": "GuideTarget", "shape": "circle", "size": [120, 120], "fill": "#5fd3e070", "outline": "#137a8a",
         "outlineWidth": 6, "parts": [part("circle", [35, 35], [50, 50], "#137a8a")]},
    ]
    return s


# --- UI -----------------------------------------------------------------

def ui_atlas():
    return [
        rect("Panel", [4, 3], "#2b3a55", 0.3, outline="#dfe6f0", outlineWidth=0.04),
        rect("Button", [2, 0.8], "#f0a030", 0.3, outline="#7a4a10", outlineWidth=0.05),
        rect("Button_Blue", [2, 0.8], "#4a86e8", 0.3, outline="#1d3f7a", outlineWidth=0.05),
        rect("Button_Grey", [2, 0.8], "#9aa0a8", 0.3, outline="#4a4f55", outlineWidth=0.05),
        rect("Bar_Back", [3, 0.3], "#00000090", 0.15),
        rect("Bar_Fill", [3, 0.3], "#7ed957", 0.15),
        {"name": "Icon_Close", "shape": "circle", "size": [0.6, 0.6], "fill": "#e8554e", "outline": "#ffffff",
         "outlineWidth": 0.05, "label": "X"},
        {"name": "Icon_Star", "shape": "polygon", "size": [0.6, 0.6], "fill": "#ffd23f", "outline": "#9a6b00",
         "outlineWidth": 0.03, "points": star_points(5, 0.45)},
        {"name": "Icon_Crown", "shape": "polygon", "size": [0.6, 0.5], "fill": "#ffd23f", "outline": "#9a6b00",
         "outlineWidth": 0.03, "points": [[0, 0], [1, 0], [1, 1], [0.75, 0.5], [0.5, 1], [0.25, 0.5], [0, 1]]},
        {"name": "Icon_Balloon", "shape": "circle", "size": [0.5, 0.6], "fill": "#ff5b6e", "outline": INK,
         "outlineWidth": 0.03},
        {"name": "Arrow_Left", "shape": "polygon", "size": [1, 1], "fill": "#ffffffd0", "outline": INK,
         "outlineWidth": 0.04, "points": [[0, 0.5], [1, 0], [1, 1]]},
        {"name": "Arrow_Right", "shape": "polygon", "size": [1, 1], "fill": "#ffffffd0", "outline": INK,
         "outlineWidth": 0.04, "points": [[1, 0.5], [0, 1], [0, 0]]},
        {"name": "Arrow_Up", "shape": "polygon", "size": [1, 1], "fill": "#ffffffd0", "outline": INK,
         "outlineWidth": 0.04, "points": [[0.5, 1], [0, 0], [1, 0]]},
        {"name": "Arrow_Down", "shape": "polygon", "size": [1, 1], "fill": "#ffffffd0", "outline": INK,
         "outlineWidth": 0.04, "points": [[0.5, 0], [1, 1], [0, 1]]},
        {"name": "Checkmark", "shape": "polygon", "size": [0.4, 0.4], "fill": "#7ed957",
         "points": [[0, 0.55], [0.15, 0.7], [0.4, 0.4], [0.85, 1], [1, 0.85], [0.4, 0.1]]},
        {"name": "Dot", "shape": "circle", "size": [0.2, 0.2], "fill": "#ffffff"},
        {"name": "Dot_Dim", "shape": "circle", "size": [0.2, 0.2], "fill": "#ffffff60"},
    ]


# --- sounds ---------------------------------------------------------------

def tone(wave, hz, seconds, volume=0.5, slide=None):
    t = {"wave": wave, "hz": hz, "seconds": seconds, "volume": volume}
    if slide is not None:
        t["slideTo"] = slide
    return t


def rest(seconds):
    return {"hz": 0, "seconds": seconds}


def melody(notes, wave="triangle", beat=0.18, volume=0.25):
    out = []
    for n in notes:
        if n == 0:
            out.append(rest(beat))
        else:
            out.append(tone(wave, round(440.0 * 2 ** ((n - 69) / 12.0), 2), beat, volume))
    return out


SOUNDS = {
    "Sfx_Run": [tone("noise", 1, 0.05, 0.15), rest(0.1), tone("noise", 1, 0.05, 0.12), rest(0.1)],
    "Sfx_Fly": [tone("saw", 180, 0.3, 0.12, 200), tone("saw", 200, 0.3, 0.12, 180)],
    "Sfx_Dash": [tone("noise", 1, 0.25, 0.2), tone("square", 300, 0.15, 0.1, 120)],
    "Sfx_Bounce": [tone("sine", 300, 0.12, 0.5, 700), tone("sine", 700, 0.08, 0.3, 500)],
    "Sfx_Balloon_Boom": [tone("noise", 1, 0.12, 0.6), tone("square", 120, 0.1, 0.3, 50)],
    "Sfx_Death": [tone("square", 500, 0.15, 0.3, 300), tone("square", 300, 0.15, 0.3, 180),
                  tone("square", 180, 0.3, 0.3, 60)],
    "Sfx_UI_Click": [tone("square", 1200, 0.03, 0.25), tone("square", 900, 0.03, 0.2)],
    "Sfx_UI_Open": [tone("sine", 500, 0.08, 0.4, 900), tone("sine", 900, 0.06, 0.3)],
    "Sfx_UI_Reward": melody([72, 76, 79, 84], "square", 0.09, 0.25) + [tone("square", 1046.5, 0.3, 0.2)],
    "Sfx_UI_Warning": [tone("square", 880, 0.12, 0.3), rest(0.06), tone("square", 660, 0.18, 0.3)],
    "Music_Lobby": melody([60, 64, 67, 72, 67, 64, 62, 65, 69, 74, 69, 65, 60, 64, 67, 64, 62, 0, 60, 0]),
    "Music_Tutorial": melody([67, 69, 71, 72, 71, 69, 67, 0, 64, 65, 67, 69, 67, 65, 64, 0], "sine", 0.22),
    "Music_Battle_01": melody([64, 64, 71, 64, 69, 64, 67, 69, 64, 64, 71, 64, 72, 71, 69, 67], "square", 0.13, 0.15),
    "Music_Battle_02": melody([57, 60, 64, 60, 57, 60, 65, 60, 55, 59, 62, 59, 57, 0, 57, 0], "saw", 0.14, 0.12),
    "Music_Battle_03": melody([69, 72, 76, 72, 74, 71, 67, 71, 69, 72, 77, 76, 74, 72, 71, 0], "triangle", 0.12, 0.3),
}


# --- a gallery of everything, laid out like a small map -------------------

def sprite_obj(name, atlas, sprite, pos, scale=None, order=0, color=None, material=None, children=None, extra=None):
    fields = {"sprite": {"resource": "GUI/UIAtlas/" + atlas, "name": sprite}, "sortingOrder": order}
    if color:
        fields["color"] = color
    if material:
        fields["material"] = material
    o = {"name": name, "position": pos, "components": [{"class": "SpriteRenderer", "fields": fields}]}
    if scale:
        o["scale"] = scale
    if children:
        o["children"] = children
    if extra:
        o["components"] += extra
    return o


def character(name, label, team, pos, balloons_n):
    colour = TEAM[team]
    rgb = [round(int(colour[i:i + 2], 16) / 255.0, 3) for i in (1, 3, 5)]
    return {"name": name, "position": pos, "children": [
        sprite_obj("Body", "Atlas_Battle_Player", "Body_" + team, [0, 0, 0], order=10,
                   material={"_Outline": 1, "_OutlineColor": colour}),
        sprite_obj("Balloon", "Atlas_Battle_Player", "Balloon_Fly_No%d" % balloons_n, [0, 38, 0], order=9),
        {"name": "Name", "position": [0, 168, 0], "components": [
            {"class": "TextMesh", "fields": {"text": label, "color": rgb + [1], "fontSize": 22, "sortingOrder": 20}}]},
    ]}


def gallery():
    E, P = "Atlas_Battle_Elem", "Atlas_Battle_Player"
    objects = [
        sprite_obj("Floor", E, "Ground_Grass", [0, -320, 0], [12.4, 1.5, 1]),
        sprite_obj("IcePlatform", E, "Ground_Ice", [-420, -60, 0], [3, 1, 1]),
        sprite_obj("MudPlatform", E, "Ground_Mud", [420, -60, 0], [3, 1, 1]),
        sprite_obj("CandyPlatform", E, "Ground_Candy", [0, 110, 0], [2.4, 1, 1]),
        sprite_obj("Thorns", E, "Thorns", [60, -270, 0], [1.6, 1, 1]),
        sprite_obj("Marshmallow", E, "Marshmallow", [-560, -266, 0], [1.2, 1, 1]),
        sprite_obj("Windmill", E, "Windmill", [560, -110, 0]),
        sprite_obj("Shelter", E, "Shelter", [-270, -220, 0], order=30),
        sprite_obj("SupplyPoint", E, "SupplyPoint", [300, -235, 0]),
        sprite_obj("PowerGridOn", E, "PowerGrid_On", [120, 270, 0]),
        sprite_obj("PowerGridOff", E, "PowerGrid_Off", [-420, 270, 0]),
        sprite_obj("PylonLeft", E, "PowerGrid_Pylon", [-520, 200, 0], order=-1),
        sprite_obj("DizzyArea", E, "DizzyArea", [470, 170, 0], order=-2),
        sprite_obj("CrownArea", E, "CrownArea", [-130, 10, 0], order=-2),
        sprite_obj("Crown1", E, "Crown", [-150, 0, 0], order=5),
        sprite_obj("Crown2", E, "Crown", [-105, 10, 0], order=5),
        character("PlayerRed", "玩家一", "Team1", [-420, 10, 0], 3),
        character("PlayerBlue", "Player 2", "Team2", [420, 10, 0], 2),
        character("PlayerGreen", "机器人3", "Team3", [0, 172, 0], 1),
        sprite_obj("Digits", P, "Digit_4", [-372, 178, 0], order=21,
                   children=[sprite_obj("Tens", P, "Digit_2", [22, 0, 0], order=21)]),
        sprite_obj("No1Mark", P, "No1Mark", [-420, 70, 0], order=21),
        {"name": "Ui", "components": [
            {"class": "RectTransform"}, {"class": "Canvas", "fields": {"sortingOrder": 0}},
            {"class": "CanvasScaler", "fields": {"referenceResolution": [1280, 720], "matchWidthOrHeight": 1}}],
         "children": [
             {"name": "TopBar", "components": [
                 {"class": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                       "sizeDelta": [360, 56], "anchoredPosition": [8, -8]}},
                 {"class": "Image", "fields": {"sprite": {"resource": "GUI/UIAtlas/Atlas_UI_Common", "name": "Panel"}}}],
              "children": [{"name": "Timer", "components": [
                  {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                  {"class": "Text", "fields": {"text": "剩余时间 <color=\"#ffd23fff\">02:30</color>", "fontSize": 28,
                                               "alignment": 4, "color": [1, 1, 1, 1]}}]}]},
             {"name": "UpButton", "components": [
                 {"class": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                                       "sizeDelta": [96, 96], "anchoredPosition": [-24, 24]}},
                 {"class": "Image", "fields": {"sprite": {"resource": "GUI/UIAtlas/Atlas_UI_Common", "name": "Arrow_Up"}}},
                 {"class": "Button"}]},
         ]},
    ]
    return {"format": 1, "object": {"name": "ArtGallery", "children": objects}}


# --- animator controllers of the character template -----------------------

def controller(default, states):
    # Every state loops but the last one (a death, a burst).
    return {"format": 1, "defaultState": default,
            "states": [{"name": n, "loop": i + 1 < len(states)} for i, n in enumerate(states)]}


def body_controller():
    return controller("Player_LandIdle", BODY_STATES)


def balloon_controller():
    return controller("Balloon_LandIdle_No3", BALLOON_STATES + ["Balloon_Boom"])


def override(base, clips):
    # A skin's look: the base controller's states playing the skin's clips
    # (the sprite renderer shows the sprite named after the clip).
    return {"format": 1, "controller": base, "clips": clips}


def skin_controllers():
    out = {"Player/Anim/Body_Bunny.json": override("Player/Anim/Body", {}),
           "Player/Anim/Balloon_Red.json": override("Player/Anim/Balloon", {})}
    for skin in BODY_SKINS:
        out["Player/Anim/Body_%s.json" % skin] = override("Player/Anim/Body", {s: "Body_" + skin for s in BODY_STATES})
    for skin in BALLOON_SKINS:
        out["Player/Anim/Balloon_%s.json" % skin] = override(
            "Player/Anim/Balloon", {s: s.replace("Balloon_", "Balloon_%s_" % skin, 1) for s in BALLOON_STATES})
    return out


# The fly-skin halos and dash-skin trails: a looping particle effect in the
# skin's colours, made under the character's halo or dive slot.
SKIN_EFFECTS = {
    "Fly_Bubble": [0.62, 0.86, 1.0, 0.9], "Fly_Star": [1.0, 0.86, 0.25, 1.0], "Fly_Rainbow": [0.85, 0.45, 1.0, 1.0],
    "Dash_Wind": [0.9, 0.97, 1.0, 0.8], "Dash_Flame": [1.0, 0.45, 0.15, 1.0], "Dash_Thunder": [1.0, 0.95, 0.3, 1.0],
}


def skin_effect(name, colour):
    # The halo under the feet, the dive trail over the head.
    offset = [0, -55, 0] if name.startswith("Fly") else [0, 60, 0]
    return {"format": 1, "object": {"name": name, "children": [
        {"name": "Particles", "position": offset, "components": [
            {"class": "ParticleSystem", "fields": {"startColor": colour, "sortingOrder": 8}}]}]}}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("GUI/UIAtlas/Atlas_Battle_Player.json", {"format": 1, "sprites": player_atlas()})
    write("GUI/UIAtlas/Atlas_Battle_Elem.json", {"format": 1, "sprites": element_atlas()})
    write("GUI/UIAtlas/Atlas_UI_Common.json", {"format": 1, "sprites": ui_atlas()})
    write("Tools/ArtGallery.json", gallery())
    write("Tools/ArtCharacter.json", {"format": 1, "object": character("Character", "玩家", "Team2", [0, 0, 0], 3)})
    write("Player/Anim/Body.json", body_controller())
    write("Player/Anim/Balloon.json", balloon_controller())
    for path, data in skin_controllers().items():
        write(path, data)
    for name, colour in SKIN_EFFECTS.items():
        write("Effect/%s.json" % name, skin_effect(name, colour))
    for name, tones in SOUNDS.items():
        write("Audio/%s.json" % name, {"format": 1, "tones": tones})


if __name__ == "__main__":
    main()
