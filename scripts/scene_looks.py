#!/usr/bin/env python3
"""Gives the map elements of the battle scenes their placeholder looks.

Every element object of assets/Scenes/*.json gets one child "Look" with a
sprite renderer of the element atlas (assets/README.md), placed and scaled
over its collision shape; the crown template gets its crown. Run it again
after editing a scene: it replaces the "Look" children it made. The scenes
are written one object per line.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
ATLAS = "GUI/UIAtlas/Atlas_Battle_Elem"
GROUNDS = {1: "Ground_Grass", 2: "Ground_Ice", 3: "Ground_Mud", 4: "Ground_Candy"}

with open(os.path.join(ROOT, ATLAS + ".json"), encoding="utf-8") as f:
    SIZES = {s["name"]: s.get("size", [1, 1]) for s in json.load(f)["sprites"]}


def component(obj, name):
    for c in obj.get("components", []):
        if c["class"] == name:
            return c
    return None


def fields(obj, name):
    c = component(obj, name)
    return c.get("fields", {}) if c else {}


def sprite_for(obj):
    """The sprite and sorting order of an element object, or None."""
    if component(obj, "MomingGround"):
        return "Ground_Moving", 1
    if component(obj, "Thorns") or component(obj, "MovingThorns"):
        return "Thorns", 2
    if component(obj, "Marshmallow"):
        return "Marshmallow", 1
    if component(obj, "Windmill"):
        return "Block", 3
    if component(obj, "Shelter"):
        return "Shelter", 30
    if component(obj, "ScoreSupplyPoint"):
        return "SupplyPoint_Score", -1
    if component(obj, "SupplyPoint"):
        return "SupplyPoint_Balloon", -1
    if component(obj, "PowerGrid"):
        return "PowerGrid_On", 2
    if component(obj, "VertigoArea"):
        return "DizzyArea", -2
    if component(obj, "Ground"):
        size = fields(obj, "KRBoxComponent").get("Size", [1, 1])
        if size[1] > 2 * size[0]:
            return "Block", 0
        return GROUNDS.get(fields(obj, "Ground").get("groundId", 1), "Ground"), 0
    if component(obj, "CyclicalHide") or component(obj, "ElemLinearMotion"):
        return "Ground", 0
    return None


def look(obj):
    found = sprite_for(obj)
    if found is None:
        return None
    sprite, order = found
    width, height = SIZES[sprite]
    box = fields(obj, "KRBoxComponent")
    circle = fields(obj, "KRCircleComponent")
    if box:
        size = box.get("Size", [1, 1])
        centre = box.get("Center", [0, 0])
        scale = [round(size[0] / width, 4), round(size[1] / height, 4), 1]
    elif circle:
        r = circle.get("Radius", 0.5)
        centre = circle.get("Center", [0, 0])
        scale = [round(2 * r / width, 4), round(2 * r / width, 4), 1]
    else:
        return None
    return {"name": "Look", "position": [centre[0], centre[1], 0], "scale": scale,
            "components": [{"class": "SpriteRenderer", "fields": {
                "sprite": {"resource": ATLAS, "name": sprite}, "sortingOrder": order}}]}


def dress(obj):
    kids = [c for c in obj.get("children", []) if c.get("name") != "Look"]
    for c in kids:
        dress(c)
    made = look(obj)
    if made is not None:
        kids.append(made)
    if kids:
        obj["children"] = kids
    elif "children" in obj:
        del obj["children"]


def line(obj, depth):
    """One object on one line, its children on lines of their own."""
    pad = "  " * depth
    flat = {k: v for k, v in obj.items() if k != "children"}
    text = json.dumps(flat, ensure_ascii=False)
    if "children" not in obj:
        return pad + text
    inner = ",\n".join(line(c, depth + 2) for c in obj["children"])
    return pad + text[:-1] + ', "children": [\n' + inner + "\n" + pad + "  ]}"


def write_scene(path, scene):
    body = ",\n".join(line(o, 2) for o in scene["objects"])
    with open(path, "w", encoding="utf-8") as f:
        f.write('{\n  "format": %d,\n  "objects": [\n%s\n  ]\n}\n' % (scene["format"], body))


def main():
    scenes = os.path.join(ROOT, "Scenes")
    for name in sorted(os.listdir(scenes)):
        if not name.endswith(".json"):
            continue
        path = os.path.join(scenes, name)
        with open(path, encoding="utf-8") as f:
            scene = json.load(f)
        for obj in scene["objects"]:
            dress(obj)
        write_scene(path, scene)
    crown = {"format": 1, "object": {
        "name": "Crown", "tag": "Crown",
        "components": [
            {"class": "KRBodyComponent", "fields": {"Type": 1}},
            {"class": "KRCircleComponent", "fields": {"ID": 0, "Radius": 24}},
            {"class": "Crown", "fields": {"protectedTime": 0.5}},
            {"class": "SpriteRenderer", "fields": {"sprite": {"resource": ATLAS, "name": "Crown"},
                                                   "sortingOrder": 5}}]}}
    with open(os.path.join(ROOT, "Elem", "Crown.json"), "w", encoding="utf-8") as f:
        f.write('{\n  "format": 1,\n  "object": ' + line(crown["object"], 1).strip() + "\n}\n")


if __name__ == "__main__":
    main()
