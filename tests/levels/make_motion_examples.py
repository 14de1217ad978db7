#!/usr/bin/env python3
"""Writes the example levels of the drag, tilt and shake level types and pieces into
assets/Levels/Examples/Paket 1, with their solve and wrong-move scripts and one-level
package lists, as make_examples.py does for the tap and word levels (whose helpers it uses).
Run this again after changing a level here."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_examples as m  # noqa: E402

INK, PAPER = m.INK, m.PAPER
EXAMPLES = []


def example(name, layout, solve, wrong):
    EXAMPLES.append((name, layout,
                     m.script(name + ": solved", solve, 'expect-log "Level Clear"'),
                     m.script(name + ": a wrong move", wrong, 'expect-log "Wrong Move"\nexpect-no-log "Level Clear"')))


def emoji(name, char, pos, size=(220, 220), font=150, extra=None, node_id=None, tag=None, card=None, children=None,
          active=True, pivot=None, raycast=True):
    """A picture drawn from an emoji: an image that takes hits (a card, or transparent) with
    the emoji as a label above it."""
    comps = [{"type": "Image", "fields": {"sprite": card, "raycastTarget": raycast} if card else
              {"color": "#ffffff00", "raycastTarget": raycast}}] + (extra or [])
    n = {"name": name, "rect": m.rect(pos, size), "components": comps,
         "children": [m.label(char, font, INK)] + (children or [])}
    if pivot:
        n["rect"]["pivot"] = list(pivot)
    if node_id:
        n["id"] = node_id
    if tag:
        n["tag"] = tag
    if not active:
        n["active"] = False
    return n


def backdrop():
    """A full-screen ground that takes hits: a drop on empty space snaps back, no penalty."""
    return {"name": "Alas", "rect": {"anchors": "stretch"},
            "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]}


def decoy(name, caption, pos, target, style="danger"):
    """A tempting button whose press is the wrong move (through a piece's ReportWrong)."""
    return m.button(name, pos, size=(420, 160), style=style, caption=caption, font=44,
                    on_click=[m.call(target, "ReportWrong")])


def drop_piece(node_id, tag, extra=None):
    f = {"parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": tag}
    f.update(extra or {})
    return {"type": "DragAndDropObject", "id": node_id, "fields": f}


at = m.at
lv = m.level

# ---- DragAndDropManager: the elephant fits once the fridge is opened.
name = "Contoh Kulkas"
example(name, lv(name, "DragAndDropManager", {"targetList": [{"ref": "gajah"}]}, [
    backdrop(),
    emoji("Kulkas", "", (0, 220), (380, 560), card="Sprites/panel", node_id="kulkas", extra=[
        {"type": "Button", "fields": {"onClick": [m.call("pintu", "SetActive", False)]}},
        {"type": "KulkasChangeTag", "fields": {"button_kulkas": {"ref": "kulkas"}}}], children=[
        {"name": "Pintu", "id": "pintu", "rect": {"anchors": "stretch"}, "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/button-secondary-normal", "raycastTarget": False}}],
         "children": [m.label("Kulkas", 56, INK)]}]),
    emoji("Gajah", "\U0001F418", (-220, -420), extra=[drop_piece("gajah", "Drop Area")]),
    emoji("Semut", "\U0001F41C", (220, -420), (180, 180), 110,
          extra=[drop_piece("semut", "Drop Area", {"willClearLevel": False})]),
], "Masukkan gajah ke dalam kulkas!", "Kulkasnya masih tertutup, kan?", "Normal"),
    ['tap %s' % at(name, "Kulkas"), 'drag %s to %s' % (at(name, "Gajah"), at(name, "Kulkas")),
     'expect-inactive %s' % at(name, "Gajah")],
    ['tap %s' % at(name, "Kulkas"), 'drag %s to %s' % (at(name, "Semut"), at(name, "Kulkas")),
     'expect-active %s' % at(name, "Semut")])

# ---- StoredDragAndDrop: the fruits go in, the stone is no fruit.
name = "Contoh Keranjang"
answers = [m.text("Apel", "Apel", (-180, 0), (320, 100), font=56, node_id=None, text_id="t_apel"),
           m.text("Pisang", "Pisang", (180, 0), (320, 100), font=56, text_id="t_pisang")]
example(name, lv(name, "StoredDragAndDrop", {
    "totalObject": 2, "rightColor": "#238a45", "answertextList": [{"ref": "t_apel"}, {"ref": "t_pisang"}],
    "targetList": [{"ref": "apel"}, {"ref": "pisang"}, {"ref": "batu"}]}, [
    backdrop(),
    {"name": "Papan", "rect": m.rect((0, 430), (900, 140)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "raycastTarget": False}}], "children": answers},
    emoji("Keranjang", "\U0001F9FA", (0, 60), (420, 360), 240, tag="Keranjang", card="Sprites/panel"),
    emoji("apel", "\U0001F34E", (-320, -440), extra=[drop_piece("apel", "Keranjang")]),
    emoji("pisang", "\U0001F34C", (0, -440), extra=[drop_piece("pisang", "Keranjang")]),
    emoji("batu", "\U0001FAA8", (320, -440), extra=[drop_piece("batu", "Keranjang")]),
], "Masukkan dua buah ke keranjang.", "Batu bukan buah.", "Easy"),
    ['drag %s to %s' % (at(name, "apel"), at(name, "Keranjang")),
     'drag %s to %s' % (at(name, "pisang"), at(name, "Keranjang"))],
    ['drag %s to %s' % (at(name, "batu"), at(name, "Keranjang"))])

# ---- DragAndSequence: the pencil winds the tape, then the buttons in order.
name = "Contoh Kaset"
seq_buttons = [m.button("Tombol %d" % (i + 1), (-300 + 300 * i, -480), size=(240, 160), caption=str(i + 1), font=64,
                        node_id="b%d" % i, on_click=[m.call("game", "OnButtonClick", i)]) for i in range(3)]
example(name, lv(name, "DragAndSequence", {
    "nextInstructionText": "Pitanya rapi! Sekarang tekan 1, 2, 3.", "casette": {"ref": "kaset"},
    "casettes": {"ref": "putar"}, "pencil": {"ref": "pensil"},
    "_sequenceButtonList": [{"ref": "b0"}, {"ref": "b1"}, {"ref": "b2"}], "targetList": [{"ref": "pensil"}]}, [
    backdrop(),
    {"name": "Kaset", "id": "kaset", "tag": "Kaset", "rect": m.rect((0, 200), (520, 340)),
     "components": [{"type": "Image", "fields": {"sprite": "Sprites/panel"}}],
     "children": [m.label("\U0001F4FC", 200, INK)]},
    {"name": "Pemutar", "active": False, "rect": m.rect((0, 320), (300, 300)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/star-empty", "preserveAspect": True}},
        {"type": "SwitchSprites", "id": "putar", "fields": {
            "parent": {"ref": "game"}, "_spriteList": ["Sprites/star-empty", "Sprites/coin", "Sprites/energy",
                                                       "Sprites/star"]}}],
     "children": seq_buttons},
    emoji("Pensil", "\u270F\uFE0F", (0, -440), extra=[drop_piece("pensil", "Kaset")]),
], "Pita kasetnya kusut. Rapikan dulu!", "Dulu orang memutar pita kaset dengan pensil.", "Normal"),
    ['drag %s to %s' % (at(name, "Pensil"), at(name, "Kaset")), 'expect-active %s' % at(name, "Pemutar")]
    + ['tap %s' % at(name, "Pemutar/Tombol %d" % i) for i in (1, 2, 3)],
    ['drag %s to %s' % (at(name, "Pensil"), at(name, "Kaset")), 'tap %s' % at(name, "Pemutar/Tombol 3")])

# ---- MoveObjects: push the boulder far enough.
name = "Contoh Dorong"
example(name, lv(name, "MoveObjects", {"minDistance": 150, "targetList": [{"ref": "batu"}]}, [
    emoji("Jalan", "\U0001F6E3\uFE0F", (0, 60), (1000, 240), 120, raycast=False),
    emoji("Batu", "\U0001FAA8", (0, 60), (260, 260), 200, extra=[
        {"type": "DragObject", "id": "batu", "fields": {"parent": {"ref": "game"}, "dragType": "Horizontal",
                                                       "isSendRespondBack": True}}]),
    decoy("Ledakkan", "Ledakkan!", (0, -330), "batu"),
], "Singkirkan batu dari jalan!", "Dorong saja, jauh-jauh.", "Easy"),
    ['drag-by %s 300 0' % at(name, "Batu"), 'wait 2'],
    ['drag-by %s 80 0' % at(name, "Batu"), 'tap %s' % at(name, "Ledakkan")])

# ---- ShakeManager: every shake wiggles the tree and the apples.
name = "Contoh Pohon"
wiggle = {"type": "RotateObject", "fields": {"angle": 8, "speed": 0.15, "clockwise": False}}
example(name, lv(name, "ShakeManager", {"_gesture": {"ref": "guncang"}, "targetList": [{"ref": "pohon"}, {"ref": "apel"}]}, [
    emoji("Pohon", "\U0001F333", (0, 120), (560, 560), 420, raycast=False, extra=[
        {"type": "ComponentObject", "id": "pohon", "fields": {
            "parent": {"ref": "game"}, "OnResponseCall": [{"target": "pohon_rot", "op": "Rotate"}]}},
        dict(wiggle, id="pohon_rot")]),
    emoji("Apel", "\U0001F34E", (120, 180), (140, 140), 100, raycast=False, extra=[
        {"type": "ComponentObject", "id": "apel", "fields": {
            "parent": {"ref": "game"}, "OnResponseCall": [{"target": "apel_rot", "op": "Rotate"}]}},
        dict(wiggle, id="apel_rot")]),
    {"name": "Guncang", "components": [{"type": "Gesture", "id": "guncang", "fields": {
        "parent": {"ref": "game"}, "maxShakeCounter": 3}}]},
    decoy("Tebang", "Tebang pohonnya", (0, -330), "pohon"),
], "Jatuhkan apelnya tanpa menyentuh pohon!", "Pohonnya ada di dalam ponselmu.", "Hard"),
    ['shake', 'wait 0.8', 'shake', 'wait 0.8', 'shake', 'wait 0.5'],
    ['tap %s' % at(name, "Tebang")])

# ---- SequenceShakeManager: one leaf falls with each shake.
name = "Contoh Daun Gugur"
leaves = [emoji("Daun %d" % (i + 1), "\U0001F342", (-300 + 300 * i, 380 - 40 * i), (180, 180), 130, raycast=False, extra=[
    {"type": "ComponentObject", "id": "daun%d" % i, "fields": {"parent": {"ref": "game"}}},
    {"type": "MoveObject"}]) for i in range(3)]
example(name, {"root": dict(lv(name, "SequenceShakeManager", {
    "isFixedDistance": True, "dropTo": 560, "speed": 0.8, "moveType": "Vertical", "moveToType": "Y_Minus",
    "targetList": [{"ref": "daun0"}, {"ref": "daun1"}, {"ref": "daun2"}]},
    leaves + [decoy("Tiup", "Tiup daunnya", (0, -330), "daun0", style="secondary")],
    "Rontokkan ketiga daun itu.", "Pohon bergoyang kalau ponselnya bergoyang.", "Hard")["root"])},
    ['shake', 'wait 0.8', 'shake', 'wait 0.8', 'shake', 'wait 0.8', 'shake', 'wait 2'],
    ['tap %s' % at(name, "Tiup")])
# The shake detector of a sequence shake level sits on the level's own object.
EXAMPLES[-1][1]["root"]["components"].append(
    {"type": "Gesture", "fields": {"parent": {"ref": "game"}, "maxShakeCounter": 5}})

# ---- AnimationShake: shake the piggy bank until it gives.
name = "Contoh Celengan"
example(name, lv(name, "AnimationShake", {"animatorTarget": {"ref": "anim"}, "targetList": [{"ref": "celengan"}]}, [
    emoji("Celengan", "\U0001F437", (0, 120), (420, 420), 300, raycast=False, extra=[
        {"type": "Animator", "id": "anim", "fields": {"controller": "Animations/Piggy Shake"}},
        {"type": "Gesture", "id": "celengan", "fields": {"parent": {"ref": "game"}, "maxShakeCounter": 4}}],
        children=[{"name": "Koin", "active": False, "rect": m.rect((0, -240), (300, 120)),
                   "components": [{"type": "Image", "fields": {"sprite": "Sprites/coin", "preserveAspect": True,
                                                               "raycastTarget": False}}]}]),
    {"name": "Palu", "rect": m.rect((0, -460), (10, 10)), "components": [
        {"type": "ComponentObject", "id": "palu", "fields": {"parent": {"ref": "game"}}}]},
    decoy("Pecahkan", "Pecahkan celengan", (0, -330), "palu"),
], "Keluarkan koinnya tanpa memecahkan celengan.", "Celengan dikocok, koinnya keluar.", "Normal"),
    ['shake', 'wait 0.8'] * 3 + ['shake', 'wait 2'],
    ['shake', 'wait 0.8', 'tap %s' % at(name, "Pecahkan")])

# ---- PhoneTilting without a target: turn the phone over to pour the water.
name = "Contoh Tuang Air"
example(name, lv(name, "LevelParent", {}, [
    emoji("Botol", "\U0001F376", (0, 260), (300, 300), 220, raycast=False),
    emoji("Gelas", "\U0001F95B", (0, -60), (240, 240), 170, raycast=False),
    {"name": "Sensor", "components": [{"type": "PhoneTilting", "id": "sensor", "fields": {
        "parent": {"ref": "game"}, "tiltType": "BerdiriTerbalik"}}]},
    decoy("Tuang", "Tuang", (0, -330), "sensor", style="primary"),
], "Tuang airnya ke dalam gelas.", "Botol dituang dengan dibalik.", "Hard"),
    ['tilt 0 1 0', 'wait 0.5'],
    ['tap %s' % at(name, "Tuang")])

# ---- RotatePhone: lay the phone down so the cat can sleep.
name = "Contoh Tidur"
example(name, lv(name, "LevelParent", {}, [
    emoji("Kucing", "\U0001F408", (0, 160), (420, 420), 300, raycast=False),
    {"name": "Sensor", "components": [{"type": "RotatePhone", "id": "sensor", "fields": {
        "parent": {"ref": "game"}, "tiltType": "Telentang"}}]},
    decoy("Bangunkan", "Bangunkan", (0, -330), "sensor"),
], "Kucingnya mengantuk. Biarkan dia berbaring.", "Ponselnya juga ikut berbaring.", "Hard"),
    ['tilt 0 0 -1', 'wait 0.5'],
    ['tap %s' % at(name, "Bangunkan")])

# ---- HiddenObject: tilt left and the sun slides in; then tap it.
name = "Contoh Matahari"
example(name, lv(name, "MultipleChoice", {}, [
    emoji("Awan", "\u2601\uFE0F", (-200, 200), (300, 240), 200, extra=[
        {"type": "Button", "fields": {"onClick": [m.call("game", "OnWrongMove")]}}]),
    emoji("Matahari", "\u2600\uFE0F", (200, 200), (280, 280), 220, extra=[
        {"type": "HiddenObject", "fields": {"parent": {"ref": "game"}, "duration": 1, "moveType": "Horizontal",
                                            "tiltType": "MiringKiri"}},
        {"type": "Button", "fields": {"onClick": [m.call("game", "OnButtonClick")]}}]),
], "Langitnya mendung. Di mana mataharinya?", "Matahari terbit dari samping. Miringkan ponselnya.", "Hard"),
    ['tilt -1 0 0', 'wait 1.5', 'tilt 0 -1 0', 'tap %s' % at(name, "Matahari")],
    ['tap %s' % at(name, "Awan")])

# ---- AcceleroMultipleObjects (and a rolling Accelerometer ball): tilt right until the
# boxes reach the wall.
name = "Contoh Kotak Geser"
boxes = [emoji("Kotak %d" % (i + 1), "\U0001F4E6", (-420 + 140 * i, -40), (140, 140), 110, raycast=False, node_id="kotak%d" % i)
         for i in range(2)]
example(name, lv(name, "LevelParent", {}, [
    emoji("Dinding", "\U0001F9F1", (420, -40), (140, 320), 120, raycast=False, node_id="dinding"),
    emoji("Bola", "\u26BD", (-420, -190), (120, 120), 90, raycast=False, node_id="bola"),
] + boxes + [
    {"name": "Sensor", "components": [
        {"type": "AcceleroMultipleObjects", "id": "sensor", "fields": {
            "parent": {"ref": "game"}, "positionLimit": {"ref": "dinding"}, "moveType": "Horizontal",
            "objectList": [{"ref": "kotak0"}, {"ref": "kotak1"}], "acceleroLimit": 150, "speedMove": 900,
            "OnReachLimit": [m.call("sensor", "ReportSuccess")]}},
        {"type": "Accelerometer", "fields": {"parent": {"ref": "game"}, "testObject": {"ref": "bola"},
                                             "moveType": "Horizontal", "acceleroLimit": 700, "speedMove": 900}}]},
    decoy("Dorong", "Dorong kotaknya", (0, -330), "sensor", style="secondary"),
], "Rapatkan kotak-kotak itu ke dinding.", "Kotaknya licin. Miringkan saja ponselnya.", "Normal"),
    ['tilt 1 0 0', 'wait 2'],
    ['tap %s' % at(name, "Dorong")])

# ---- MoveToPoints: tap behind the car to drive it to the finish.
name = "Contoh Mobil"
example(name, lv(name, "LevelParent", {}, [
    emoji("Finis", "\U0001F3C1", (430, 40), (160, 200), 130, raycast=False),
    {"name": "Belakang", "id": "belakang", "rect": dict(m.rect((-380, 40), (300, 280)), pivot=[1, 0.5]), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
        {"type": "Button", "fields": {"onClick": [m.call("mobil", "MoveThisObject", True)]}}],
     "children": [m.label("dorong", 40, INK)]},
    {"name": "Depan", "id": "depan", "rect": dict(m.rect((-380, 40), (300, 280)), pivot=[0, 0.5]), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
        {"type": "Button", "fields": {"onClick": [m.call("mobil", "MoveThisObject", False)]}}],
     "children": [m.label("tahan", 40, INK)]},
    emoji("Mobil", "\U0001F697", (-380, 40), (240, 240), 190, raycast=False, extra=[
        {"type": "MoveToPoints", "id": "mobil", "fields": {
            "parent": {"ref": "game"}, "speed": 0.4, "checkPointList": [0, 260, 520], "moveType": "Horizontal",
            "frontArea": {"ref": "depan"}, "backArea": {"ref": "belakang"}}}]),
], "Antar mobilnya sampai ke garis finis.", "Mobil maju kalau didorong dari belakang.", "Normal"),
    ['tap %s' % at(name, "Belakang"), 'wait 0.5', 'tap %s' % at(name, "Belakang"), 'wait 0.5',
     'tap %s' % at(name, "Belakang"), 'wait 0.6'],
    ['tap %s' % at(name, "Depan"), 'wait 0.5'])

# ---- VanishingSwipeObject: flick the leaf off the letter.
name = "Contoh Sapu"
example(name, lv(name, "MultipleChoice", {"targetList": [{"ref": "daun"}]}, [
    emoji("Surat", "\u2709\uFE0F", (0, 100), (420, 320), 260, raycast=False),
    emoji("Daun", "\U0001F343", (0, 100), (300, 300), 220, extra=[
        {"type": "VanishingSwipeObject", "id": "daun", "fields": {
            "parent": {"ref": "game"}, "moveType": "Horizontal", "vanishTime": 0.5,
            "OnSwipeEvent": [m.call("game", "CallTargetEventHandler", 0), m.call("game", "DelayedResultHandler")]}}]),
    m.button("Baca", (0, -330), size=(420, 160), style="secondary", caption="Baca suratnya", caption_color=INK,
             font=44, on_click=[m.call("game", "OnWrongMove")]),
], "Ada surat untukmu, tapi tertutup daun.", "Sapu daunnya dengan cepat.", "Easy"),
    ['drag-by %s 320 0' % at(name, "Daun"), 'wait 2.5'],
    ['tap %s' % at(name, "Baca")])

# ---- InteractedDrag: one of two curtains goes up to the rail; then the star can be tapped.
name = "Contoh Tirai"
curtain = lambda node_id, other: {"type": "InteractedDrag", "id": node_id, "fields": {  # noqa: E731
    "parent": {"ref": "game"}, "dragType": "Vertical", "moveTo": "Y_Plus", "dropAreaTag": "Rel",
    "dropAreaGameObject": {"ref": "rel"}, "anotherDrag": {"ref": other}, "transformParent": {"ref": "atas"},
    "hiddenAreaObjects": [{"ref": "bintang_img"}]}}
example(name, lv(name, "MultipleChoice", {}, [
    backdrop(),
    {"name": "Atas", "id": "atas", "rect": m.rect((0, 420), (1000, 10))},
    {"name": "Rel", "id": "rel", "tag": "Rel", "rect": m.rect((-220, 420), (440, 120)),
     "components": [{"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}}],
     "children": [m.label("rel tirai", 36, INK)]},
    {"name": "Bintang", "rect": m.rect((-220, 0), (280, 280)), "components": [
        {"type": "Image", "id": "bintang_img", "fields": {"sprite": "Sprites/star", "preserveAspect": True}},
        {"type": "Button", "fields": {"onClick": [m.call("game", "OnButtonClick")]}}]},
    {"name": "Tirai Kiri", "rect": m.rect((-220, 0), (440, 480)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/button-special-normal"}}, curtain("kiri", "kanan")]},
    {"name": "Tirai Kanan", "rect": m.rect((220, 0), (440, 480)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/button-special-normal"}}, curtain("kanan", "kiri")]},
    m.button("Buka", (0, -340), size=(420, 160), style="danger", caption="Robek tirainya", font=44,
             on_click=[m.call("kiri", "ReportWrong")]),
], "Bintangnya bersembunyi di balik tirai.", "Tirai dinaikkan ke relnya.", "Normal"),
    ['drag %s to %s' % (at(name, "Tirai Kiri"), at(name, "Rel")), 'tap %s' % at(name, "Bintang")],
    ['tap %s' % at(name, "Buka")])


# ---- DualDragObject on a drag-and-drop piece: the duckling follows its mother to the pond.
name = "Contoh Bebek"
example(name, lv(name, "DragAndDropManager", {"targetList": [{"ref": "induk"}]}, [
    backdrop(),
    emoji("Kolam", "\U0001F30A", (0, 300), (640, 360), 220, tag="Kolam", card="Sprites/panel-inset"),
    emoji("Induk", "\U0001F986", (-240, -380), (220, 220), 170, extra=[
        drop_piece("induk", "Kolam"),
        {"type": "DualDragObject", "fields": {"parent": {"ref": "game"}, "position": "RightSide",
                                              "twinObject": {"ref": "anak_ikut"}}}]),
    emoji("Anak", "\U0001F424", (0, -380), (160, 160), 110, extra=[
        drop_piece("anak", "Kolam", {"willClearLevel": False}),
        {"type": "DualDragObject", "id": "anak_ikut", "fields": {"parent": {"ref": "game"}}}]),
], "Bawa bebek ke kolam. Anaknya belum bisa berenang sendiri!", "Anak bebek selalu mengikuti induknya.", "Easy"),
    ['drag %s to %s' % (at(name, "Induk"), at(name, "Kolam")), 'expect-inactive %s' % at(name, "Induk")],
    ['drag %s to %s' % (at(name, "Anak"), at(name, "Kolam")), 'expect-active %s' % at(name, "Anak")])


def main():
    os.makedirs(m.OUT, exist_ok=True)
    for name, layout, solve, wrong in EXAMPLES:
        with open(os.path.join(m.OUT, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(layout, f, ensure_ascii=False, indent=1)
            f.write("\n")
        with open(os.path.join(m.OUT, name + ".solve.script"), "w", encoding="utf-8") as f:
            f.write(solve)
        with open(os.path.join(m.OUT, name + ".wrong.script"), "w", encoding="utf-8") as f:
            f.write(wrong)
        package = {"comment": "The example level %s as the only level of package 1." % name,
                   "levelFolder": "Levels/Examples",
                   "packages": [{"levelPackageName": "Contoh", "packageId": -1,
                                 "levelInfoList": [{"levelName": name, "difficulty": "VeryHard"}]}]}
        with open(os.path.join(m.OUT, name + ".package"), "w", encoding="utf-8") as f:
            json.dump(package, f, ensure_ascii=False, indent=1)
            f.write("\n")
    print("%d example levels in %s" % (len(EXAMPLES), m.OUT))
    return [(name, layout["root"]["components"][0]["fields"]["difficulty"]) for name, layout, _, _ in EXAMPLES]


if __name__ == "__main__":
    main()
