#!/usr/bin/env python3
"""Writes the icon atlases of the lobby and battle screens under assets/GUI/UIAtlas/.

Vector shapes in the engine's atlas format (engine/README.md), in UI units
(100 pixels a unit at the 1280 x 720 reference). Each atlas holds the sprite
names its tables give: room pictures, skin and skill icons, rank badges,
quick-chat icons and season pictures. Nothing is downloaded. Run from anywhere:
    python3 scripts/ui_atlases.py
"""
import json
import math
import os

import placeholder_assets

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "GUI", "UIAtlas")
INK = placeholder_assets.INK
WHITE = "#ffffff"


def star_points(n=5, inner=0.45, start=90.0):
    return placeholder_assets.star_points(n, inner, start)


def heart_points(steps=24):
    pts = []
    for i in range(steps):
        t = 2.0 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append([round(0.5 + x / 34.0, 4), round(0.55 + y / 34.0, 4)])
    return pts


CROWN = [[0, 0], [1, 0], [1, 1], [0.75, 0.5], [0.5, 1], [0.25, 0.5], [0, 1]]
SHIELD = [[0.5, 0], [0.95, 0.35], [0.9, 1], [0.5, 0.88], [0.1, 1], [0.05, 0.35]]
SWORD = [[0.45, 0], [0.55, 0], [0.55, 0.25], [0.75, 0.25], [0.75, 0.33], [0.55, 0.33], [0.56, 0.85], [0.5, 1],
         [0.44, 0.85], [0.45, 0.33], [0.25, 0.33], [0.25, 0.25], [0.45, 0.25]]
ARROW_DOWN = [[0.5, 0], [1, 0.5], [0.68, 0.5], [0.68, 1], [0.32, 1], [0.32, 0.5], [0, 0.5]]
ARROW_UP = [[0.5, 1], [1, 0.5], [0.68, 0.5], [0.68, 0], [0.32, 0], [0.32, 0.5], [0, 0.5]]
ARROW_RIGHT = [[1, 0.5], [0.5, 1], [0.5, 0.68], [0, 0.68], [0, 0.32], [0.5, 0.32], [0.5, 0]]
TURN = [[0, 0.35], [0.55, 0.35], [0.55, 0.1], [1, 0.55], [0.55, 1], [0.55, 0.75], [0.25, 0.75], [0.25, 1], [0, 1]]


shape = placeholder_assets.part


def sprite(name, kind, size, fill, parts=None, **extra):
    s = {"name": name, "shape": kind, "size": size, "fill": fill}
    s.update(extra)
    if parts:
        s["parts"] = parts
    return s


# --- room pictures (b_room_template "Image") ------------------------------

def mode_atlas():
    # A picture card 3 x 2 with the room's emblem (star: score, crown:
    # crowns, balloon: practice); team rooms show three team dots.
    modes = [
        ("Mode_Solo_Score", "#4a86e8", "star"),
        ("Mode_Solo_Crown", "#f0a030", "crown"),
        ("Mode_Team_Score", "#4fbf5f", "star"),
        ("Mode_Team_Crown", "#e8554e", "crown"),
        ("Mode_Practice", "#8e6fd8", "balloon"),
    ]
    out = []
    for name, colour, emblem in modes:
        parts = [shape("roundedRect", [0.1, 0.1], [2.8, 1.8], "#ffffff30", radius=0.22)]
        if emblem == "star":
            parts.append(shape("polygon", [0.9, 0.3], [1.2, 1.2], "#ffd23f", outline=INK, outlineWidth=0.04,
                               points=star_points()))
        elif emblem == "crown":
            parts.append(shape("polygon", [0.9, 0.45], [1.2, 0.95], "#ffd23f", outline=INK, outlineWidth=0.04,
                               points=CROWN))
        else:
            parts.append(shape("circle", [1.1, 0.75], [0.8, 0.95], "#ff5b6e", outline=INK, outlineWidth=0.04))
            parts.append(shape("roundedRect", [1.48, 0.3], [0.04, 0.47], INK))
        if name.startswith("Mode_Team"):
            for i, c in enumerate(("#e8554e", "#4a86e8", "#4fbf5f")):
                parts.append(shape("circle", [0.25 + i * 0.3, 1.5], [0.24, 0.24], c, outline=WHITE,
                                   outlineWidth=0.03))
        out.append(sprite(name, "roundedRect", [3, 2], colour, parts, radius=0.25, outline=INK, outlineWidth=0.05))
    return out


# --- skin icons (b_skin_template "Icon") ------------------------------------

def face(fill):
    return [shape("roundedRect", [0.3, 0.22], [0.4, 0.5], fill, radius=0.14, outline=INK, outlineWidth=0.03),
            shape("circle", [0.38, 0.5], [0.08, 0.1], WHITE), shape("circle", [0.54, 0.5], [0.08, 0.1], WHITE),
            shape("circle", [0.4, 0.52], [0.04, 0.05], INK), shape("circle", [0.56, 0.52], [0.04, 0.05], INK)]


def skin_atlas():
    bg = "#2b3a55"
    out = []
    bodies = {
        "Bunny": ("#f2e2c4", [shape("roundedRect", [0.34, 0.66], [0.1, 0.26], "#f2e2c4", radius=0.05,
                                    outline=INK, outlineWidth=0.03),
                              shape("roundedRect", [0.56, 0.66], [0.1, 0.26], "#f2e2c4", radius=0.05,
                                    outline=INK, outlineWidth=0.03)]),
        "Bear": ("#a0703c", [shape("circle", [0.26, 0.62], [0.16, 0.16], "#a0703c", outline=INK, outlineWidth=0.03),
                             shape("circle", [0.58, 0.62], [0.16, 0.16], "#a0703c", outline=INK,
                                   outlineWidth=0.03)]),
        "Fox": ("#f08a2c", [shape("polygon", [0.3, 0.66], [0.16, 0.2], "#f08a2c", points=[[0, 0], [1, 0], [0.2, 1]]),
                            shape("polygon", [0.54, 0.66], [0.16, 0.2], "#f08a2c",
                                  points=[[0, 0], [1, 0], [0.8, 1]])]),
        "Penguin": ("#30343f", [shape("polygon", [0.44, 0.3], [0.12, 0.1], "#ffae1a",
                                      points=[[0, 1], [1, 1], [0.5, 0]])]),
        "Dragon": ("#5cbf6a", [shape("polygon", [0.34, 0.68], [0.1, 0.16], "#ffd23f", points=[[0, 0], [1, 0], [0.3, 1]]),
                               shape("polygon", [0.56, 0.68], [0.1, 0.16], "#ffd23f",
                                     points=[[0, 0], [1, 0], [0.7, 1]]),
                               shape("polygon", [0.1, 0.35], [0.2, 0.3], "#8fe09a",
                                     points=[[1, 0.2], [1, 0.9], [0, 1], [0.3, 0.6], [0, 0.4]]),
                               shape("polygon", [0.7, 0.35], [0.2, 0.3], "#8fe09a",
                                     points=[[0, 0.2], [1, 0.4], [0.7, 0.6], [1, 1], [0, 0.9]])]),
    }
    for name, (fill, extra) in bodies.items():
        # Ears and wings behind the face, the beak on top.
        behind = [p for p in extra if name != "Penguin"]
        front = [p for p in extra if name == "Penguin"]
        out.append(sprite("Skin_Body_" + name, "roundedRect", [1, 1], bg, behind + face(fill) + front, radius=0.18,
                          outline="#dfe6f0", outlineWidth=0.04))
    balloons = {"Red": ("#ff5b6e", "circle"), "Star": ("#ffd23f", "star"), "Heart": ("#ff6fa8", "heart"),
                "Cloud": ("#f4f8ff", "cloud")}
    for name, (fill, kind) in balloons.items():
        parts = [shape("roundedRect", [0.49, 0.1], [0.02, 0.35], "#dfe6f0")]
        if kind == "circle":
            parts.append(shape("circle", [0.28, 0.35], [0.44, 0.52], fill, outline=INK, outlineWidth=0.03))
        elif kind == "star":
            parts.append(shape("polygon", [0.22, 0.32], [0.56, 0.56], fill, outline=INK, outlineWidth=0.03,
                               points=star_points()))
        elif kind == "heart":
            parts.append(shape("polygon", [0.24, 0.3], [0.52, 0.52], fill, outline=INK, outlineWidth=0.03,
                               points=heart_points()))
        else:
            for x, y, d in ((0.2, 0.42, 0.3), (0.35, 0.5, 0.34), (0.5, 0.42, 0.3)):
                parts.append(shape("circle", [x, y], [d, d], fill, outline=INK, outlineWidth=0.02))
        out.append(sprite("Skin_Balloon_" + name, "roundedRect", [1, 1], bg, parts, radius=0.18, outline="#dfe6f0",
                          outlineWidth=0.04))
    flies = {"Bubble": "#9fd8ff", "Star": "#ffd23f", "Rainbow": "#ff7ac8"}
    for name, fill in flies.items():
        parts = []
        for i, (x, y, d) in enumerate(((0.16, 0.16, 0.16), (0.32, 0.3, 0.2), (0.52, 0.46, 0.26))):
            colour = ("#ff5b6e", "#ffd23f", "#4fbf5f")[i] if name == "Rainbow" else fill
            if name == "Star":
                parts.append(shape("polygon", [x, y], [d + 0.06, d + 0.06], colour, points=star_points()))
            else:
                parts.append(shape("circle", [x, y], [d, d], colour, outline=WHITE, outlineWidth=0.02))
        out.append(sprite("Skin_Fly_" + name, "roundedRect", [1, 1], bg, parts, radius=0.18, outline="#dfe6f0",
                          outlineWidth=0.04))
    dashes = {"Wind": "#bfe8ff", "Flame": "#ff7a2c", "Thunder": "#ffe14a"}
    for name, fill in dashes.items():
        parts = [shape("polygon", [0.28, 0.14], [0.44, 0.72], fill, outline=INK, outlineWidth=0.03,
                       points=ARROW_DOWN)]
        if name == "Thunder":
            parts = [shape("polygon", [0.25, 0.12], [0.5, 0.76], fill, outline=INK, outlineWidth=0.03,
                           points=[[0.6, 1], [0.15, 0.45], [0.45, 0.45], [0.3, 0], [0.85, 0.58], [0.55, 0.58]])]
        out.append(sprite("Skin_Dash_" + name, "roundedRect", [1, 1], bg, parts, radius=0.18, outline="#dfe6f0",
                          outlineWidth=0.04))
    return out


# --- skill icons (b_skin_template "IntentIcon") ------------------------------

def skill_atlas():
    skills = [
        ("Intent_FlySpeed", "#4a86e8", ARROW_UP, "速"),
        ("Intent_FlyAcc", "#2fb6c9", ARROW_UP, "加"),
        ("Intent_Turn", "#8e6fd8", TURN, "转"),
        ("Intent_Dash", "#ff7a2c", ARROW_DOWN, "冲"),
        ("Intent_Pickup", "#ffb02e", CROWN, "拾"),
        ("Intent_Keep", "#4fbf5f", SHIELD, "守"),
        ("Intent_Supply", "#ff5b6e", None, "补"),
        ("Intent_CrownSpeed", "#f0a030", ARROW_RIGHT, "冠"),
        ("Intent_CrownAcc", "#d9822b", ARROW_RIGHT, "吸"),
        ("Intent_Steal", "#e8554e", SWORD, "夺"),
    ]
    # A coloured disc with the effect's sign in a small white corner badge
    # and its short word.
    out = []
    for name, colour, points, label in skills:
        parts = [shape("circle", [0.4, 0.4], [0.2, 0.2], WHITE, outline=colour, outlineWidth=0.02)]
        if points is not None:
            parts.append(shape("polygon", [0.44, 0.44], [0.12, 0.12], colour, points=points))
        else:
            parts.append(shape("circle", [0.46, 0.46], [0.08, 0.08], colour))
        out.append(sprite(name, "circle", [0.6, 0.6], colour, parts, outline=WHITE, outlineWidth=0.04, label=label))
    return out


# --- rank badges of the leaderboards ("Rank_" + two digits) ------------------

def small_atlas():
    medals = [("Rank_01", "#ffd23f", "#9a6b00", "1"), ("Rank_02", "#d7dde4", "#6b737c", "2"),
              ("Rank_03", "#d08a4a", "#6b3d12", "3")]
    out = []
    for name, fill, edge, label in medals:
        parts = [shape("polygon", [0.12, 0.0], [0.2, 0.32], "#e8554e", points=[[0, 0], [1, 0.3], [1, 1], [0, 1]]),
                 shape("polygon", [0.48, 0.0], [0.2, 0.32], "#4a86e8", points=[[0, 0.3], [1, 0], [1, 1], [0, 1]]),
                 shape("circle", [0.05, 0.2], [0.7, 0.7], fill, outline=edge, outlineWidth=0.05)]
        out.append(sprite(name, "roundedRect", [0.8, 0.9], "#00000000", parts, label=label))
    return out


# --- quick-chat icons (c_battle_broadcast "MsgIcon") -------------------------

def battle_icon_atlas():
    out = [
        sprite("Chat_Guard", "circle", [0.6, 0.6], "#4fbf5f",
               [shape("polygon", [0.15, 0.12], [0.3, 0.36], "#ffffffd0", points=SHIELD)], outline=WHITE,
               outlineWidth=0.04),
        sprite("Chat_Praise", "circle", [0.6, 0.6], "#ffb02e",
               [shape("polygon", [0.12, 0.12], [0.36, 0.36], "#ffffffd0", points=star_points())], outline=WHITE,
               outlineWidth=0.04),
    ]
    for team, colour in (("Red", "#e8554e"), ("Blue", "#4a86e8"), ("Yellow", "#f2c230")):
        out.append(sprite("Chat_Attack_" + team, "circle", [0.6, 0.6], colour,
                          [shape("polygon", [0.14, 0.1], [0.32, 0.4], "#ffffffd0", points=SWORD)], outline=WHITE,
                          outlineWidth=0.04))
    return out


# --- season pictures (b_season_template "Icon") ------------------------------

def season_atlas():
    seasons = [("Season_01", "#6fcf7f", "#2f7a3c", "春"), ("Season_02", "#ffcc4d", "#9a6b00", "夏"),
               ("Season_03", "#f08a4b", "#7a3a12", "秋"), ("Season_04", "#7fb8f0", "#1d4f7a", "冬")]
    out = []
    for name, fill, edge, label in seasons:
        parts = [shape("polygon", [0.05, 0.62], [0.4, 0.4], "#ffffff90", points=star_points()),
                 shape("circle", [1.25, 0.12], [0.55, 0.66], "#ff5b6e", outline=INK, outlineWidth=0.03),
                 shape("roundedRect", [1.51, -0.05], [0.03, 0.2], INK)]
        out.append(sprite(name, "roundedRect", [1.9, 0.9], fill, parts, radius=0.2, outline=edge, outlineWidth=0.05,
                          label=label))
    # The coin of the season rewards.
    out.append(sprite("Season_Coin", "circle", [1, 1], "#ffc933", outline="#9a6b00", outlineWidth=0.07, label="金"))
    return out


def write(name, sprites):
    path = os.path.join(ROOT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"format": 1, "sprites": sprites}, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("Atlas_Mode_pic", mode_atlas())
    write("Atlas_Player_Icon", skin_atlas())
    write("Atlas_Skill_Icon", skill_atlas())
    write("Atlas_Small_Pic", small_atlas())
    write("Atlas_UI_BattleIcon", battle_icon_atlas())
    write("Atlas_UI_Season", season_atlas())


if __name__ == "__main__":
    main()
