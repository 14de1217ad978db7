"""Small builders for layout JSON nodes (docs/layout-format.md), shared by make-panels."""

INK = "#1b2a4a"
PAPER = "#ffffff"
MIST_TEXT = "#7e8aa0"
BERRY_LIP = "#6340c8"

# Text reaches 4.5:1 on the colour behind it (docs/style.md): Ink on the Leaf, Sky, Coral and Sun
# faces; a word on Berry stands on a Berry-lip chip in Paper.
LABEL_COLOR = {"primary": INK, "secondary": INK, "danger": INK, "coin": INK}
HEADER_TITLE_COLOR = {"popup-header": INK, "popup-header-sky": INK, "popup-header-coral": INK}


def node(name, rect=None, components=None, children=None, id=None, active=None, comment=None):
    n = {"name": name}
    if id:
        n["id"] = id
    if active is not None:
        n["active"] = active
    n["rect"] = rect or {"anchors": "stretch"}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if comment:
        n["comment"] = comment
    return n


def rect(pos=(0, 0), size=(100, 100), anchors=None, pivot=None):
    r = {}
    if anchors:
        r["anchors"] = anchors
    if pivot:
        r["pivot"] = list(pivot)
    r["pos"] = list(pos)
    r["size"] = list(size)
    return r


def image(sprite=None, color=None, raycast=False, aspect=False, id=None):
    f = {"raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if aspect:
        f["preserveAspect"] = True
    c = {"type": "Image", "fields": f}
    if id:
        c["id"] = id
    return c


def text(value, size=44, color=INK, bold=False, align="MiddleCenter", id=None, best_fit=False):
    f = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
         "lineSpacing": 1.15}
    if bold:
        f["fontStyle"] = "Bold"
    if best_fit:
        f["bestFit"] = True
        f["bestFitMinSize"] = 28
    c = {"type": "Text", "fields": f}
    if id:
        c["id"] = id
    return c


def label(value, size=48, color=INK, id=None, r=None):
    return node("Label", r or {"anchors": "stretch", "offsetMin": [24, 12], "offsetMax": [-24, 0]},
                [text(value, size, color, bold=True, id=id, best_fit=True)])


def chip_label(value, size=48):
    """A word on a Berry face: Paper text on a Berry-lip chip (the chip is the label node)."""
    return node("Label", {"anchors": "stretch", "offsetMin": [40, 36], "offsetMax": [-40, -20]},
                [image(color=BERRY_LIP)],
                [node("Text", {"anchors": "stretch", "offsetMin": [16, 0], "offsetMax": [-16, 0]},
                      [text(value, size, PAPER, bold=True, best_fit=True)])])


def button(name, kind, pos, on_click, caption=None, size=(420, 176), id=None, node_id=None, children=None,
           interactable=True, anchors=None, caption_size=48):
    """A wide candy button: kind is primary, secondary, danger, special or coin."""
    f = {"onClick": on_click, "pressedSprite": f"Sprites/button-{kind}-pressed",
         "disabledSprite": f"Sprites/button-{kind}-disabled"}
    if not interactable:
        f["interactable"] = False
    kids = []
    if caption is not None:
        if not interactable:
            kids.append(label(caption, caption_size, MIST_TEXT))
        elif kind in LABEL_COLOR:
            kids.append(label(caption, caption_size, LABEL_COLOR[kind]))
        else:
            kids.append(chip_label(caption, caption_size))
    kids += children or []
    comps = [image(f"Sprites/button-{kind}-normal", raycast=True), {"type": "Button", "fields": f}]
    if id:
        comps[1]["id"] = id
    return node(name, rect(pos, size, anchors), comps, kids, id=node_id)


def icon_button(name, icon, pos, on_click, size=(160, 172), anchors=None, id=None, node_id=None):
    comps = [image(f"Sprites/icon-{icon}", raycast=True),
             {"type": "Button", "fields": {"onClick": on_click, "pressedSprite": f"Sprites/icon-{icon}-pressed"}}]
    if id:
        comps[1]["id"] = id
    return node(name, rect(pos, size, anchors), comps, id=node_id)


def overlay():
    """The Night overlay behind a panel; it takes the taps that miss the card."""
    return node("Overlay", {"anchors": "stretch"}, [image("Sprites/overlay", color="#1b2a4a8c", raycast=True)])


def card(sprite, size, children, header=None, title=None, pos=(0, 0)):
    kids = []
    if header:
        kids.append(node("Header", rect((0, -10), (760, 170), "top"), [image(f"Sprites/{header}")],
                         [node("Title", {"anchors": "stretch", "offsetMin": [40, 36], "offsetMax": [-40, -20]},
                               [text(title, 64, HEADER_TITLE_COLOR.get(header, PAPER), bold=True,
                                     best_fit=True)])]))
    kids += children
    return node("Card", rect(pos, size), [image(f"Sprites/{sprite}")], kids)


def call(target, op, arg=None, component=None):
    c = {"target": target, "op": op}
    if arg is not None:
        c["arg"] = arg
    if component:
        c["component"] = component
    return c
