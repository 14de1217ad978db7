#!/usr/bin/env python3
"""Writes the example levels of assets/Levels/Examples/Paket 1: one small level per level
type, each with a player script that solves it (<name>.solve.script), one that makes a
wrong move (<name>.wrong.script) and a package list holding just that level
(<name>.package), so that

    build/lumiray --headless --package 1 --package-list "Levels/Examples/Paket 1/<name>.package" \
                  --script "assets/Levels/Examples/Paket 1/<name>.solve.script"

plays it. Run this again after changing a level here."""
import json
import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels")))
from templates import keyboard_instance, calculator_instance  # noqa: E402
from layout_kit import INK, PAPER, PANEL, at, call, label, picture, rect  # noqa: E402,F401

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Levels", "Examples", "Paket 1"))


def text(name, value, pos=(0, 0), size=(600, 120), font=56, color=INK, bold=True, node_id=None, text_id=None,
         anchors=None, raycast=False):
    comp = {"type": "Text", "fields": {"text": value, "fontSize": font, "color": color, "alignment": "MiddleCenter",
                                       "raycastTarget": raycast}}
    if bold:
        comp["fields"]["fontStyle"] = "Bold"
    if text_id:
        comp["id"] = text_id
    n = {"name": name, "rect": rect(pos, size, anchors), "components": [comp]}
    if node_id:
        n["id"] = node_id
    return n


def button(name, pos, size=(420, 176), style="primary", on_click=None, caption=None, node_id=None, button_id=None,
           extra=None, sprite=None, pressed=None, caption_color=INK, font=48):
    sprite = sprite or "Sprites/button-%s-normal" % style
    pressed = pressed or "Sprites/button-%s-pressed" % style
    b = {"type": "Button", "fields": {"onClick": on_click or [], "pressedSprite": pressed}}
    if button_id:
        b["id"] = button_id
    n = {"name": name, "rect": rect(pos, size), "components": [{"type": "Image", "fields": {"sprite": sprite}}, b]
         + (extra or [])}
    if node_id:
        n["id"] = node_id
    if caption is not None:
        n["children"] = [label(caption, font, caption_color)]
    return n


def level(name, level_type, fields, children, instruction, hint, difficulty="Easy", comment=""):
    f = {"levelName": name, "instruction": instruction, "hint": hint, "difficulty": difficulty,
         "sourceName": "Lumiray", "instructionText": {"ref": "instr"}}
    f.update(fields)
    kids = [text("Instruction", instruction, pos=(0, -328), size=(984, 144), anchors="top", text_id="instr")] + children
    root = {"name": name, "id": "level", "rect": {"anchors": "stretch"},
            "components": [{"type": level_type, "id": "game", "fields": f}], "children": kids}
    if comment:
        root["comment"] = comment
    return {"root": root}


def script(name, lines, expect):
    body = ['# %s' % name, 'scene "Game Scene"', 'wait 0.5'] + lines + [expect]
    return "\n".join(body) + "\n"


EXAMPLES = []


def example(name, layout, solve, wrong, solve_expect='expect-log "Level Clear"'):
    EXAMPLES.append((name, layout,
                     script(name + ": solved", solve, solve_expect),
                     script(name + ": a wrong move", wrong, 'expect-log "Wrong Move"\nexpect-no-log "Level Clear"')))


# ---- TapGame with a CounterButton: the star jumps away after every tap.
name = "Contoh Ketuk"
example(name, level(name, "TapGame", {"tapCounterLimit": 3, "targetList": [{"ref": "star"}]}, [
    picture("Bintang", "Sprites/star", (0, -60), (300, 300), extra=[
        {"type": "CounterButton", "id": "star", "fields": {"parent": {"ref": "game"}, "maxCounter": 0}},
        {"type": "SwitchPosition", "fields": {"positionList": [[0, -60], [-260, 300], [260, -420]]}}],
        on_click=[call("star", "CounterClick")]),
    picture("Hati", "Sprites/heart", (300, 300), (220, 220), extra=[
        {"type": "ComponentObject", "id": "heart", "fields": {"parent": {"ref": "game"}}}],
        on_click=[call("heart", "ReportWrong")]),
], "Ketuk bintang tiga kali!", "Bintangnya lincah. Ikuti ke mana dia pergi."),
    ['tap %s' % at(name, "Bintang")] * 3, ['tap %s' % at(name, "Hati")])

# ---- TapItAll: every star, the small one by the instruction too.
name = "Contoh Semua Bintang"
stars = [("Bintang Besar", (-250, 0), (280, 280)), ("Bintang Sedang", (250, -300), (240, 240)),
         ("Bintang Kecil", (420, 560), (140, 140))]
kids = []
for i, (n, p, s) in enumerate(stars):
    kids.append(picture(n, "Sprites/star", p, s, extra=[
        {"type": "ComponentObject", "id": "s%d" % i, "fields": {"parent": {"ref": "game"}}},
        {"type": "VanishObject", "id": "v%d" % i, "fields": {"duration": 0.6}}],
        on_click=[call("game", "TapButton", i), call("v%d" % i, "Vanish")]))
kids.append(picture("Hati", "Sprites/heart", (-250, -420), (220, 220), on_click=[call("game", "OnWrongButton")]))
example(name, level(name, "TapItAll", {"targetList": [{"ref": "s0"}, {"ref": "s1"}, {"ref": "s2"}]}, kids,
                    "Ketuk semua bintang!", "Hitung lagi. Ada yang kecil sekali.", "Normal"),
        ['tap %s' % at(name, s[0]) for s in stars] + ["wait 2"], ["tap %s" % at(name, "Hati")])

# ---- MultipleChoice: a riddle.
name = "Contoh Pilihan"
choices = [("Buaya", (0, 220)), ("Sisir", (0, 0)), ("Hiu", (0, -220))]
kids = []
for n, p in choices:
    if n == "Sisir":
        kids.append(button(n, p, style="secondary", caption=n, caption_color=INK, extra=[
            {"type": "SwitchSprite", "id": "answer", "fields": {"parent": {"ref": "game"},
                                                                "defaultSprite": "Sprites/button-secondary-normal",
                                                                "respondedSprite": "Sprites/button-primary-normal"}}],
            on_click=[call("game", "CallTargetEventHandler", 0), call("game", "OnButtonClick")]))
    else:
        kids.append(button(n, p, style="secondary", caption=n, caption_color=INK, on_click=[call("game", "OnWrongMove")]))
example(name, level(name, "MultipleChoice", {"targetList": [{"ref": "answer"}]}, kids,
                    "Apa yang punya banyak gigi tapi tidak bisa menggigit?", "Ada di meja riasmu."),
        ['tap %s' % at(name, "Sisir")], ['tap %s' % at(name, "Buaya")])

# ---- DontTouchMe: the only move is no move.
name = "Contoh Jangan Sentuh"
example(name, level(name, "DontTouchMe", {"timer": 8, "targetList": [{"ref": "face"}]}, [
    {"name": "Layar", "rect": {"anchors": "stretch", "offsetMin": [0, 0], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "Button", "fields": {"onClick": [call("game", "OnClick")]}}]},
    picture("Wajah", "Sprites/heart", (0, 160), (320, 320), extra=[
        {"type": "SwitchSprite", "id": "face", "fields": {"parent": {"ref": "game"}, "defaultSprite": "Sprites/heart",
                                                          "respondedSprite": "Sprites/heart-empty"}}]),
    button("Tekan", (0, -300), style="danger", caption="TEKAN", on_click=[call("game", "OnClick")]),
], "Tombol merah itu menggoda, ya?", "Kadang yang terbaik adalah tidak melakukan apa-apa.", "Hard"),
    ["wait 9"], ['tap %s' % at(name, "Tekan")])

# ---- WaitingComponent: the star shows up by itself.
name = "Contoh Tunggu"
example(name, level(name, "LevelParent", {}, [
    {"name": "Langit", "rect": rect((0, 0), (10, 10)), "components": [
        {"type": "WaitingComponent", "id": "wait", "fields": {"parent": {"ref": "game"}, "duration": 4,
                                                              "isNeedToResetTimer": True,
                                                              "WhenTimeUpEvent": [call("starNode", "SetActive", True),
                                                                                  call("night", "SetActive", True)]}}]},
    {"name": "Malam", "id": "night", "active": False,
     "rect": {"anchors": "stretch", "offsetMin": [0, 0], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#1b2a4ad9", "raycastTarget": False}}]},
    picture("Bintang", "Sprites/star", (0, 120), (300, 300), node_id="starNode", active=False,
            on_click=[call("game", "CallResultHandler")]),
    button("Cepat", (0, -420), style="secondary", caption="Cepat!", caption_color=INK,
           on_click=[call("wait", "ReportWrong")]),
], "Ketuk bintangnya!", "Bintang muncul kalau langit sudah gelap. Sabar saja.", "Normal"),
    ["wait 5", 'tap %s' % at(name, "Bintang")], ['tap %s' % at(name, "Cepat")])

# ---- SequenceButtonsManager: from the smallest number.
name = "Contoh Urutan"
order = [("Satu", "1", (0, 0)), ("Dua", "2", (300, 0)), ("Tiga", "3", (-300, 0))]
kids = []
for i, (n, c, p) in enumerate(order):
    kids.append(button(n, p, size=(240, 240), style="primary", caption=c, node_id="n%d" % i, font=96, extra=[
        {"type": "SequenceButton", "id": "b%d" % i, "fields": {"parent": {"ref": "game"}, "buttonIndex": i}}],
        on_click=[call("b%d" % i, "OnButtonClick")]))
example(name, level(name, "SequenceButtonsManager", {"shouldInstructionVanish": True,
                                                     "targetList": [{"ref": "b0"}, {"ref": "b1"}, {"ref": "b2"}]}, kids,
                    "Tekan dari angka terkecil!", "Kalau soalnya hilang, ingat yang tadi."),
        ['tap %s' % at(name, "Satu"), 'expect-text %s "Lho? Soalnya kok hilang?"' % at(name, "Instruction"),
         'tap %s' % at(name, "Dua"), 'tap %s' % at(name, "Tiga")],
        ['tap %s' % at(name, "Dua")])

# ---- PlusMinusNumber: count the legs.
name = "Contoh Angka"
example(name, level(name, "PlusMinusNumber", {
    "minAnswer": 0, "maxAnswer": 10, "_correctAnswer": 4, "_inputAnswer": 0, "answerText": {"ref": "answer"},
    "plusButton": {"ref": "plus"}, "minusButton": {"ref": "minus"}, "submitButton": {"ref": "submit"}}, [
    text("Angka", "0", pos=(0, 80), size=(300, 240), font=160, text_id="answer"),
    button("Kurang", (-330, 80), size=(200, 200), style="secondary", caption="-", caption_color=INK, font=96,
           button_id="minus"),
    button("Tambah", (330, 80), size=(200, 200), style="secondary", caption="+", caption_color=INK, font=96,
           button_id="plus"),
    button("Jawab", (0, -300), caption="Jawab", button_id="submit"),
], "Berapa jumlah kaki dua ekor ayam?", "Ayam berdiri dengan dua kaki."),
    ['tap %s' % at(name, "Tambah")] * 4 + ['expect-text %s "4"' % at(name, "Angka"), 'tap %s' % at(name, "Jawab")],
    ['tap %s' % at(name, "Jawab")])

# ---- Calculator: the shared keypad (Templates/Kalkulator); a key press flashes the display
# Cloud blue, never the green of a right answer.
name = "Contoh Kalkulator"
example(name, level(name, "LevelParent", {}, [calculator_instance("12")], "Berapa 5 + 7?",
                    "Ketik angkanya satu per satu, lalu tekan OK."),
    ['tap %s' % at(name, "Kalkulator/Papan/Tombol 1"), 'tap %s' % at(name, "Kalkulator/Papan/Tombol 2"),
     'expect-text %s "12"' % at(name, "Kalkulator/Layar/Angka"), 'tap %s' % at(name, "Kalkulator/Papan/OK")],
    ['tap %s' % at(name, "Kalkulator/Papan/Tombol 1"), 'tap %s' % at(name, "Kalkulator/Papan/Tombol 3"),
     'tap %s' % at(name, "Kalkulator/Papan/OK"), 'expect-text %s "13"' % at(name, "Kalkulator/Layar/Angka")])


def tile(name="Huruf", node_id="tile", active=True):
    n = {"name": name, "rect": rect((0, 0), (180, 180)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/tile-letter"}},
        {"type": "Button", "fields": {"pressedSprite": "Sprites/tile-letter-pressed"}},
        {"type": "JumbleButton", "id": node_id, "fields": {"clickedColor": "#ffe680"}}],
         "children": [label("", 88, INK)]}
    if not active:
        n["active"] = False
    return n


# ---- JumbleWords: an anagram with two fillers.
name = "Contoh Acak Kata"
example(name, level(name, "JumbleWords", {"_answerWord": "KUCING", "fixedColumnCount": 4, "additionalChar": "XZ",
                                          "alphabetButton": {"ref": "tile"}, "answerWordText": {"ref": "typed"}}, [
    {"name": "Jawaban", "rect": rect((0, 420), (900, 156)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/input-field"}},
        {"type": "Button", "fields": {"onClick": [call("game", "OnAnswerTextClick")]}}],
     "children": [text("Teks", "", size=(860, 140), font=88, text_id="typed", anchors="center")]},
    {"name": "Grid", "rect": rect((0, -60), (840, 400)), "components": [
        {"type": "GridLayoutGroup", "fields": {"cellSize": [180, 180], "spacing": [24, 24],
                                               "constraint": "FixedColumnCount", "constraintCount": 4,
                                               "childAlignment": "MiddleCenter"}}],
     "children": [tile()]},
    button("Jawab", (0, -480), caption="Jawab", on_click=[call("game", "OnConfirmAnswerButtonClick")]),
], "Susun hurufnya: hewan yang suka mengeong.", "Hewan peliharaan berkumis."),
    ['tap %s' % at(name, "Grid/%s button" % c) for c in "KUCING"] + ['tap %s' % at(name, "Jawab")],
    ['tap %s' % at(name, "Grid/K button"), 'tap %s' % at(name, "Grid/X button"), 'tap %s' % at(name, "Jawab"),
     'expect-text %s ""' % at(name, "Jawaban/Teks")])

# ---- MultiJumbleWords: two words on two panels.
name = "Contoh Dua Kata"
example(name, level(name, "MultiJumbleWords", {
    "_answerWord": "BUAH JERUK", "answerText": {"ref": "typed"}, "jumbleAlphabetParent": {"ref": "panels"},
    "jumbleClone": {"ref": "clone"}, "colorPanelList": ["#ffe680", "#8ce99a"]}, [
    {"name": "Jawaban", "rect": rect((0, 420), (980, 156)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/input-field"}},
        {"type": "Button", "fields": {"onClick": [call("game", "OnAnswerTextClick")]}}],
     "children": [text("Teks", "", size=(940, 140), font=80, text_id="typed", anchors="center")]},
    {"name": "Panel", "id": "panels", "rect": rect((0, -40), (1000, 480)), "components": [
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 32, "childAlignment": "MiddleCenter",
                                                   "childControlHeight": False, "childForceExpandWidth": False}}]},
    button("Jawab", (0, -480), caption="Jawab", on_click=[call("game", "OnConfirmAnswer")]),
    {"name": "Cetakan", "active": False, "children": [
        {"name": "Papan", "rect": rect((0, 0), (1000, 200)), "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
            {"type": "GridLayoutGroup", "fields": {"cellSize": [170, 170], "spacing": [16, 16],
                                                   "constraint": "FixedColumnCount", "constraintCount": 5,
                                                   "childAlignment": "MiddleCenter"}},
            {"type": "JumbleComponent", "id": "clone", "fields": {"buttonClone": {"ref": "tile"}}}]},
        tile()]},
], "Susun dua kata: buah berwarna oranye.", "Kulitnya dikupas, isinya asam manis.", "Normal"),
    ['tap %s' % at(name, "Panel/BUAH panel/%s button" % c) for c in "BUAH"]
    + ['tap %s' % at(name, "Panel/JERUK panel/%s button" % c) for c in "JERUK"]
    + ['expect-text %s "BUAH JERUK"' % at(name, "Jawaban/Teks"), 'tap %s' % at(name, "Jawab")],
    ['tap %s' % at(name, "Panel/JERUK panel/J button"), 'tap %s' % at(name, "Jawab")])

# ---- HangmanGames: letters of two words.
name = "Contoh Tebak Huruf"
letters = "PKTEXAMSUH"
letter_keys = [button(c, (0, 0), size=(150, 150), style="secondary", caption=c, caption_color=INK, font=72,
                      on_click=[call("game", "InputAnswer", c)]) for c in letters]
example(name, level(name, "HangmanGames", {"_answer": "TAHU TEMPE", "answerText": {"ref": "word"}}, [
    {"name": "Kata", "rect": rect((0, 300), (1000, 200)), "components": [
        {"type": "HorizontalLayoutGroup", "fields": {"spacing": 64, "childAlignment": "MiddleCenter",
                                                     "childControlWidth": True, "childForceExpandWidth": False}}],
     "children": [{"name": "Kata 1", "rect": rect((0, 0), (420, 180)), "components": [
         {"type": "Text", "id": "word", "fields": {"text": "", "fontSize": 88, "color": INK, "fontStyle": "Bold",
                                                   "alignment": "MiddleCenter", "wrap": False,
                                                   "raycastTarget": False}}]}]},
    {"name": "Huruf", "rect": rect((0, -260), (900, 340)), "components": [
        {"type": "GridLayoutGroup", "fields": {"cellSize": [150, 150], "spacing": [24, 24],
                                               "constraint": "FixedColumnCount", "constraintCount": 5,
                                               "childAlignment": "MiddleCenter"}}],
     "children": letter_keys},
], "Tebak lauk favorit ini huruf demi huruf.", "Dua lauk dari kedelai.", "Normal"),
    ['tap %s' % at(name, "Huruf/" + c) for c in "TAHUEMP"] + ["wait 2"], ['tap %s' % at(name, "Huruf/X")])

# ---- TebakGambar with the shared on-screen keyboard (Templates/Papan Ketik).
name = "Contoh Tebak Gambar"
example(name, level(name, "TebakGambar", {"_kunciJawaban": "Bintang", "keyboard": {"ref": "kbd/kb"}}, [
    picture("Gambar", "Sprites/star", (0, 390), (260, 260)),
    keyboard_instance(),
], "Gambar apakah ini?", "Terlihat di langit malam."),
    ['tap %s' % at(name, "Papan Ketik/Tombol/" + c) for c in "BINTANG"]
    + ['tap %s' % at(name, "Papan Ketik/Kirim")],
    ['tap %s' % at(name, "Papan Ketik/Tombol/B"), 'tap %s' % at(name, "Papan Ketik/Kirim")])


def write_examples(examples):
    """Writes each example's layout, solve and wrong scripts and one-level package list."""
    os.makedirs(OUT, exist_ok=True)
    for name, layout, solve, wrong in examples:
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(layout, f, ensure_ascii=False, indent=1)
            f.write("\n")
        with open(os.path.join(OUT, name + ".solve.script"), "w", encoding="utf-8") as f:
            f.write(solve)
        with open(os.path.join(OUT, name + ".wrong.script"), "w", encoding="utf-8") as f:
            f.write(wrong)
        # A package list naming just this level, for --package-list (not a layout: no .json).
        package = {"comment": "The example level %s as the only level of package 1." % name,
                   "levelFolder": "Levels/Examples",
                   "packages": [{"levelPackageName": "Contoh", "packageId": -1,
                                 "levelInfoList": [{"levelName": name, "difficulty": "VeryHard"}]}]}
        with open(os.path.join(OUT, name + ".package"), "w", encoding="utf-8") as f:
            json.dump(package, f, ensure_ascii=False, indent=1)
            f.write("\n")


def main():
    write_examples(EXAMPLES)
    print("%d example levels in %s" % (len(EXAMPLES), OUT))


if __name__ == "__main__":
    main()
