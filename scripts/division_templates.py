#!/usr/bin/env python3
"""Writes the division change window and its change animations.

    assets/GUI/UIPrefab/DivisionChangesUI.json  the window (1280 x 720 canvas)
    assets/Division/LevelUp_<Tier>.json         promotion animations
    assets/Division/LevelDrop_<Tier>.json       relegation animations

Every effect that the window plays by code carries its own tweener, disabled
on the template; the root of each change animation carries its own scale and
fade. Run from anywhere:
    python3 scripts/division_templates.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
COMMON = "GUI/UIAtlas/Atlas_UI_Common"

TIERS = {
    "Bronze": [0.82, 0.52, 0.25, 1],
    "Silver": [0.78, 0.82, 0.9, 1],
    "Gold": [1, 0.82, 0.25, 1],
    "Diamond": [0.5, 0.85, 1, 1],
    "King": [1, 0.45, 0.66, 1],
}
STAR_ROWS = [3, 4, 5, 6, 7]  # rows for divisions of 3, 4, 5, ... stars
STAR_SIZE = 64
STAR_STEP = 80


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"class": "RectTransform",
            "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
                       "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def stretch():
    return {"class": "RectTransform",
            "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                       "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}}


def image(sprite=None, color=(1, 1, 1, 1), raycast=False, cid=None, atlas=COMMON, aspect=True):
    c = {"class": "Image", "fields": {"color": list(color), "raycastTarget": raycast}}
    if sprite:
        c["fields"]["sprite"] = {"resource": atlas, "name": sprite}
        if aspect:
            c["fields"]["preserveAspect"] = True
    if cid:
        c["id"] = cid
    return c


def text(content, size, color=(1, 1, 1, 1), bold=False, align=4, cid=None):
    c = {"class": "Text", "fields": {"text": content, "fontSize": size, "alignment": align,
                                     "fontStyle": 1 if bold else 0, "color": list(color),
                                     "raycastTarget": False}}
    if cid:
        c["id"] = cid
    return c


def scale_tween(frm, to, duration, method=2, delay=0.0):
    return {"class": "GUI_TweenScale", "enabled": False,
            "fields": {"method": method, "duration": duration, "delay": delay,
                       "from": frm, "to": to}}


def alpha_tween(frm, to, duration, method=0, multiple=False, delay=0.0):
    return {"class": "GUI_TweenAlpha", "enabled": False,
            "fields": {"method": method, "duration": duration, "delay": delay, "from": frm, "to": to,
                       "TweenType": 0, "_TargetCountType": 1 if multiple else 0}}


def position_tween(frm, to, duration, method=2):
    return {"class": "GUI_TweenPosition", "enabled": False,
            "fields": {"method": method, "duration": duration, "from": frm, "to": to}}


def node(name, components, children=None, oid=None, active=True):
    n = {"name": name, "components": components}
    if oid:
        n["id"] = oid
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def star(name, pos):
    # The dim star always shows; the lit one and the two effects over it.
    lit = [1, 0.84, 0.2, 1]
    return node(name, [rect((STAR_SIZE, STAR_SIZE), pos)], [
        node("Bg", [stretch(), image("Icon_Star", (0.22, 0.26, 0.38, 1))]),
        node("Normal", [stretch(), image("Icon_Star", lit)], active=False),
        node("HighLight_Effect", [stretch(), image("Icon_Star", lit),
                                  scale_tween([2.2, 2.2, 1], [1, 1, 1], 0.35, method=2),
                                  alpha_tween(0, 1, 0.35)], active=False),
        node("Disappear_Effect", [stretch(), image("Icon_Star", lit),
                                  scale_tween([1, 1, 1], [2.0, 2.0, 1], 0.35, method=1),
                                  alpha_tween(1, 0, 0.35)], active=False),
    ])


def star_row(count):
    stars = [star("Star_%02d" % (i + 1), ((i - (count - 1) / 2.0) * STAR_STEP, 0)) for i in range(count)]
    return node("Stars_%d" % count, [rect((STAR_STEP * count, STAR_SIZE + 16))], stars,
                oid="row%d" % count, active=False)


def last_grade():
    count_effect = lambda name, color: node(name, [
        rect((140, 56), (110, 0)), text("", 40, color, bold=True, align=3),
        position_tween([110, 0, 0], [110, 40, 0], 0.8),
        alpha_tween(1, 0, 0.8, method=1)], active=False)
    return node("LastGrade", [rect((360, STAR_SIZE + 16))], [
        star("Star_01", (-60, 0)),
        node("StarCount_Text", [rect((120, 60), (30, 0)), text("0", 44, (1, 0.9, 0.5, 1), bold=True, align=3)]),
        count_effect("CountIncrease_Effect", (0.45, 1, 0.5, 1)),
        count_effect("CountReduce_Effect", (1, 0.45, 0.45, 1)),
    ], oid="lastGrade", active=False)


def button(name, label, sprite, pos, method=None, oid=None):
    click = {"class": "Button", "fields": {"onClick": [{"target": {"ref": "win"}, "method": method}]} if method else {}}
    if oid:
        click["id"] = oid
    return node(name, [rect((220, 70), pos, anchor=(0.5, 0), pivot=(0.5, 0)), image(sprite, raycast=True, aspect=False),
                       click],
                [node("Label", [stretch(), text(label, 30, bold=True)])])


def window():
    rows = [star_row(n) for n in STAR_ROWS]
    panel = node("Panel", [rect((820, 560)), image("Panel", aspect=False)], [
        node("Title", [rect((600, 56), (0, -10), anchor=(0.5, 1), pivot=(0.5, 1)),
                       text("段位变化", 38, (1, 0.85, 0.4, 1), bold=True)]),
        node("Division", [rect((400, 240), (0, 88))], [
            node("DivisionEffect", [rect((260, 200), (0, 20))], oid="effect"),
            node("DivisionIcon", [rect((170, 170), (0, 30)),
                                  image("Rank_Bronze_1", cid="icon", atlas="GUI/UIAtlas/Atlas_UI_Rank_Icon")]),
            node("DivisionName", [rect((400, 50), (0, -98)), text("", 34, (1, 1, 1, 1), bold=True, cid="name"),
                                  alpha_tween(1, 0, 0.2)]),
        ], oid="divisionObj"),
        node("StarArea", [rect((640, 90), (0, -88))], rows + [last_grade()]),
        node("TipTxt", [rect((720, 44), (0, -162)), text("", 26, (0.85, 0.9, 1, 1), cid="tip")]),
        button("SkipBnt", "跳过", "Button_Grey", (-140, 24), method="Skip"),
        # The continue button's click is bound by the window when it wakes.
        button("ContinueBnt", "继续", "Button", (140, 24), oid="continue"),
    ])
    win = {"class": "DivisionChangesUI", "id": "win", "fields": {
        "Order": 60, "CloseOnEscape": False,
        "starsAniInterval": 0.2, "divisionStartDelay": 0.2, "divisionEndDelay": 0.2, "starRefreshDelay": 0.1,
        "groupParents": [{"ref": "row%d" % n} for n in STAR_ROWS],
        "lastGradeParent": {"ref": "lastGrade"},
        "tipTxt": {"ref": "tip"}, "continueBnt": {"ref": "continue"},
        "divisionIcon": {"ref": "icon"}, "divisionTxt": {"ref": "name"},
        "divisionEffect": {"ref": "effect"}, "divisionObj": {"ref": "divisionObj"},
        "isTest": False, "t_olddata": {"csvid": 3, "star": 2}, "t_newdata": {"csvid": 4, "star": 1},
        "t_changeStar": 2}}
    return {"format": 1, "object": node("DivisionChangesUI", [stretch(), image(None, (0, 0, 0, 0.6), raycast=True),
                                                             win], [panel])}


def change_animation(tier, up):
    color = TIERS[tier]
    arrow = "Arrow_Up" if up else "Arrow_Down"
    label = "升段" if up else "降段"
    glow = [color[0], color[1], color[2], 0.35]
    # The root's own tweens run when the window plays it (inactive, so its
    # children's tweens would not); it stays shown at their end.
    return {"format": 1, "object": node("%s_%s" % ("LevelUp" if up else "LevelDrop", tier), [
        rect((260, 200)),
        scale_tween([0.3, 0.3, 1], [1, 1, 1], 0.6, method=5),
        alpha_tween(0, 1, 0.4, multiple=True),
    ], [
        node("Glow", [rect((170, 170), (0, 0)), image("Icon_Star", glow)]),
        node("Badge", [rect((100, 100), (0, 4)), image("Icon_Star", color)]),
        node("Arrow", [rect((52, 52), (110, 26)), image(arrow, (0.45, 1, 0.5, 1) if up else (1, 0.45, 0.45, 1))]),
        node("Label", [rect((120, 40), (112, -24)), text(label, 28, color, bold=True)]),
    ])}


def write(path, doc):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("GUI/UIPrefab/DivisionChangesUI.json", window())
    for tier in TIERS:
        write("Division/LevelUp_%s.json" % tier, change_animation(tier, True))
        write("Division/LevelDrop_%s.json" % tier, change_animation(tier, False))


if __name__ == "__main__":
    main()
