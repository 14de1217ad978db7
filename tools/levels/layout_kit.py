"""Small builders for Lumiray level layouts (docs/layout-format.md), shared by the level
writers: nodes, texts, pictures (sprites or emoji), buttons, bindings, the level root, the
player scripts and the one-level package lists."""
import json
import os

INK = "#1b2a4a"
PAPER = "#ffffff"
PANEL = "Canvas/Game Panel"


def rect(pos=(0, 0), size=(200, 200), anchors=None, **extra):
    r = {"pos": list(pos), "size": list(size)}
    if anchors:
        r["anchors"] = anchors
    r.update(extra)
    return r


def call(target, op, arg=None, component=None):
    c = {"target": target, "op": op}
    if arg is not None:
        c["arg"] = arg
    if component:
        c["component"] = component
    return c


def text(name, value, pos=(0, 0), size=(600, 120), font=56, color=INK, bold=True, node_id=None, text_id=None,
         anchors=None, on_click=None, extra=None, active=True, align="MiddleCenter"):
    comp = {"type": "Text", "fields": {"text": value, "fontSize": font, "color": color, "alignment": align,
                                       "raycastTarget": on_click is not None}}
    if bold:
        comp["fields"]["fontStyle"] = "Bold"
    if text_id:
        comp["id"] = text_id
    comps = [comp]
    if on_click is not None:
        comps.append({"type": "Button", "fields": {"onClick": on_click}})
    n = {"name": name, "rect": rect(pos, size, anchors), "components": comps + (extra or [])}
    if node_id:
        n["id"] = node_id
    if not active:
        n["active"] = False
    return n


def emoji(name, char, pos, size=240, on_click=None, extra=None, node_id=None, active=True, text_id=None, hit=False):
    """A picture drawn from the colour emoji font; its rectangle is the touch target. `hit`:
    it takes pointer hits without a click (for the gesture and drag pieces on it)."""
    font = int(size * 0.78)
    n = text(name, char, pos, (size, size), font=font, bold=False, node_id=node_id, text_id=text_id,
             on_click=on_click, extra=extra, active=active)
    if hit:
        n["components"][0]["fields"]["raycastTarget"] = True
    return n


def label(value, font=48, color=PAPER):
    return {"name": "Label", "rect": {"anchors": "stretch"},
            "components": [{"type": "Text", "fields": {"text": value, "fontSize": font, "color": color,
                                                       "fontStyle": "Bold", "alignment": "MiddleCenter",
                                                       "raycastTarget": False}}]}


# Labels reach 4.5:1 on the button's base colour (docs/style.md): Ink on Leaf, Sky, Coral
# and Sun; Berry ("special") buttons carry icons, not words.
LABEL_COLOR = {"primary": INK, "secondary": INK, "danger": INK, "coin": INK}


def button(name, pos, size=(420, 176), style="primary", on_click=None, caption=None, node_id=None, button_id=None,
           extra=None, font=48, caption_color=None, active=True):
    b = {"type": "Button", "fields": {"onClick": on_click or [],
                                      "pressedSprite": "Sprites/button-%s-pressed" % style}}
    if button_id:
        b["id"] = button_id
    n = {"name": name, "rect": rect(pos, size),
         "components": [{"type": "Image", "fields": {"sprite": "Sprites/button-%s-normal" % style}}, b] + (extra or [])}
    if node_id:
        n["id"] = node_id
    if caption is not None:
        n["children"] = [label(caption, font, caption_color or LABEL_COLOR[style])]
    if not active:
        n["active"] = False
    return n


def picture(name, sprite, pos, size, node_id=None, extra=None, on_click=None, active=True):
    comps = [{"type": "Image", "fields": {"sprite": sprite, "preserveAspect": True}}]
    if on_click is not None:
        comps.append({"type": "Button", "fields": {"onClick": on_click}})
    n = {"name": name, "rect": rect(pos, size), "components": comps + (extra or [])}
    if node_id:
        n["id"] = node_id
    if not active:
        n["active"] = False
    return n


def piece(kind="ComponentObject", piece_id=None, **fields):
    c = {"type": kind, "fields": dict({"parent": {"ref": "game"}}, **fields)}
    if piece_id:
        c["id"] = piece_id
    return c


def instruction_words(parts, snug_last=False):
    """The instruction line as a row of words, some of them tappable: parts are
    (text, on_click or None). Each word is its own node "Soal/Kata <n>". `snug_last`: a
    tappable last word is aligned left, so its wider touch box sits close to the words before it."""
    kids = []
    for i, (value, click) in enumerate(parts, 1):
        kids.append({"name": "Kata %d" % i, "rect": rect((0, 0), (10, 144)), "components": [
            {"type": "Text", "fields": {"text": value, "fontSize": 56, "color": INK, "fontStyle": "Bold",
                                        "alignment": "MiddleLeft" if snug_last and click and i == len(parts)
                                        else "MiddleCenter", "wrap": False,
                                        "raycastTarget": click is not None}},
            {"type": "LayoutElement", "fields": {"minWidth": 120 if click is not None else -1,
                                                 "minHeight": 144}}]
            + ([{"type": "Button", "fields": {"onClick": click}}] if click is not None else [])})
    return {"name": "Soal", "rect": rect((0, -328), (984, 144), "top"), "components": [
        {"type": "HorizontalLayoutGroup", "fields": {"spacing": 16, "childAlignment": "MiddleCenter",
                                                     "childControlWidth": True, "childControlHeight": False,
                                                     "childForceExpandWidth": False}}],
        "children": kids}


def level(name, level_type, fields, children, instruction, hint, difficulty, words=None, comment=""):
    """A level root: the level type with its authored data, the instruction line (plain, or
    as tappable words) and the pieces."""
    f = {"levelName": name, "instruction": instruction, "hint": hint, "difficulty": difficulty,
         "sourceName": "Lumiray"}
    if words is None:
        f["instructionText"] = {"ref": "instr"}
        head = text("Instruction", instruction, pos=(0, -328), size=(984, 144), anchors="top", text_id="instr")
    else:
        head = instruction_words(words)
    f.update(fields)
    root = {"name": name, "id": "level", "rect": {"anchors": "stretch"},
            "components": [{"type": level_type, "id": "game", "fields": f}], "children": [head] + children}
    if comment:
        root["comment"] = comment
    return {"root": root}



def still(node):
    """A picture that only shows: it takes no pointer hits, so it never covers a control."""
    for c in node["components"]:
        if c["type"] in ("Text", "Image"):
            c["fields"]["raycastTarget"] = False
    return node


def holder(name, *components, pos=(0, 0), active=True, node_id=None):
    """An invisible node that only carries pieces."""
    n = {"name": name, "rect": rect(pos, (10, 10)), "components": list(components)}
    if node_id:
        n["id"] = node_id
    if not active:
        n["active"] = False
    return n


def box(name, pos, size, colour, node_id=None, active=True, hits=False, rotation=None, sprite=None, kids=None):
    """A plain coloured rectangle (ground, water, a wall); it takes hits only when asked to."""
    r = rect(pos, size)
    if rotation is not None:
        r["rotation"] = rotation
    fields = {"color": colour, "raycastTarget": hits}
    if sprite:
        fields["sprite"] = sprite
    n = {"name": name, "rect": r, "components": [{"type": "Image", "fields": fields}]}
    if kids is not None:
        n["children"] = list(kids)
    if node_id:
        n["id"] = node_id
    if not active:
        n["active"] = False
    return n


def level_adder(levels):
    """The add(name, difficulty, built) of a package's generator: built is the (layout, solve,
    wrong) a level kind returns, appended to the package's LEVELS."""
    def add(name, difficulty, built):
        levels.append((name, difficulty) + built)
    return add

def at(name, path):
    return '"%s/%s/%s"' % (PANEL, name, path)


def script(title, lines, expect):
    body = ['# %s' % title, 'scene "Game Scene"', 'wait 0.5'] + lines + expect
    return "\n".join(body) + "\n"


def write_level(folder, package_number, package_name, name, difficulty, layout, solve, wrong, earlier=(),
                level_folder="Levels"):
    """Writes <name>.json, its solve and wrong-move scripts and its one-level package list:
    the level as the only level of package <package_number>, so that it is read from its own
    Paket folder. Each earlier package stands in with one of its own levels (`earlier`, one
    name per package), so the list is a well-formed package list in its own right."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, indent=1)
        f.write("\n")
    with open(os.path.join(folder, name + ".solve.script"), "w", encoding="utf-8") as f:
        f.write(script(name + ": solved", solve, ['expect-log "Level Clear"', 'expect-no-log "Wrong Move"']))
    with open(os.path.join(folder, name + ".wrong.script"), "w", encoding="utf-8") as f:
        f.write(script(name + ": a wrong move", wrong, ['expect-log "Wrong Move"', 'expect-no-log "Level Clear"',
                                                         'expect-setting protected "lumiray energy" "4"',
                                                         'expect-text "Canvas/HUD/Level Counter" "1/1"']))
    packages = [{"levelPackageName": "Paket %d" % i, "packageId": -1,
                 "levelInfoList": [{"levelName": earlier[i - 1], "difficulty": "VeryHard"}]}
                for i in range(1, package_number)]
    packages.append({"levelPackageName": package_name, "packageId": -1,
                     "levelInfoList": [{"levelName": name, "difficulty": "VeryHard"}]})
    package = {"comment": "The level %s as the only level of its package, for the level verifier." % name,
               "levelFolder": level_folder, "packages": packages}
    with open(os.path.join(folder, name + ".package"), "w", encoding="utf-8") as f:
        json.dump(package, f, ensure_ascii=False, indent=1)
        f.write("\n")
