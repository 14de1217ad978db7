#!/usr/bin/env python3
"""Writes the challenge pool: the quick levels of assets/Levels/Tantangan/Paket 1 (each read
in a second and solved in two to five, each with its own trick), each with a player script
that solves it (<name>.solve.script), one that makes a wrong move (<name>.wrong.script) and a
one-level package list (<name>.package) for tools/verify-levels, and the pool's own list
assets/Data/challenge.json, whose level names are resource paths below "Levels/" as the time
attack loads them. Every level also names its type, its trick and its trap (the tempting
wrong move); no trap serves more than two levels (checked here), and `--table` prints the
table of docs/time-attack.md. Run this again after changing a level here."""
import json
import os
import sys
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "levels"))
from make_examples import INK, PAPER, at, button, call, label, level, picture, rect, script, text, tile  # noqa: E402
import make_motion_examples as mm  # noqa: E402
from layout_kit import instruction_words  # noqa: E402

backdrop = mm.backdrop

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
FOLDER = "Tantangan/Paket 1"
OUT = os.path.join(ASSETS, "Levels", FOLDER)
UPRIGHT = "tilt 0 -1 0"  # a sensor level's solve ends with the phone upright again, for the next level
# A tilt piece counts an attitude only once it has seen the phone another way, so a level never
# clears because the phone already lay right: a sensor level's solve lets it see the upright phone first.
SETTLE = "wait 0.1"

POOL = []


def quick(name, layout, solve, wrong, difficulty="Easy", kind="", trick="", trap=""):
    POOL.append({"name": name, "difficulty": difficulty, "layout": layout, "kind": kind, "trick": trick,
                 "trap": trap,
                 "solve": script(name + ": solved", solve, 'expect-log "Level Clear"\nexpect-no-log "Wrong Move"'),
                 "wrong": script(name + ": a wrong move", wrong,
                                 'expect-log "Wrong Move"\nexpect-no-log "Level Clear"')})


def emoji(name, char, pos, size=(240, 240), font=None, extra=None, on_click=None, **fields):
    """A picture drawn from an emoji (make_motion_examples' card with its label), its rectangle
    the touch target; the label fills about three quarters of it unless font says otherwise."""
    button_list = [{"type": "Button", "fields": {"onClick": on_click}}] if on_click is not None else []
    return mm.emoji(name, char, pos, size, font or int(min(size) * 0.72), extra=button_list + (extra or []), **fields)


def drop_piece(node_id, tag, extra=None):
    f = {"parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": tag}
    f.update(extra or {})
    return {"type": "DragAndDropObject", "id": node_id, "fields": f}


def wrong_piece(node_id):
    return {"type": "ComponentObject", "id": node_id, "fields": {"parent": {"ref": "game"}}}


def words(parts):
    """The instruction line as a row of words, some tappable (layout_kit's row, the last tappable
    word close to the ones before it)."""
    return instruction_words(parts, snug_last=True)


def worded(name, level_type, fields, children, instruction, parts, difficulty):
    """A level whose instruction line is made of words (see words()): the plain line is dropped."""
    lay = level(name, level_type, fields, children, instruction, "", difficulty)
    root = lay["root"]
    root["children"][0] = words(parts)
    root["components"][0]["fields"].pop("instructionText", None)
    return lay


def choice(name, question, answers, right, fonts=None, difficulty="Easy", trick="", trap="", wrong=None,
           colors=None, card=False, size=(640, 176), ys=(240, 0, -240), extra=None):
    """A MultipleChoice riddle: answers top to bottom, the right one by its label."""
    kids = list(extra or [])
    for i, a in enumerate(answers):
        font = (fonts or {}).get(a, 48)
        color = (colors or {}).get(a, INK)
        if card:
            node = {"name": a, "rect": rect((0, ys[i]), size), "components": [
                {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}}, {"type": "Button", "fields": {}}],
                "children": [label(a if not isinstance(card, dict) else card.get(a, a), font, color)]}
        else:
            node = button(a, (0, ys[i]), size=size, style="secondary", caption=a, caption_color=color, font=font)
        click = node["components"][1]["fields"]
        if a == right:
            node["components"].append(
                {"type": "SwitchSprite", "id": "answer", "fields": {
                    "parent": {"ref": "game"},
                    "defaultSprite": "Sprites/panel-inset" if card else "Sprites/button-secondary-normal",
                    "respondedSprite": "Sprites/button-primary-normal"}})
            click["onClick"] = [call("game", "CallTargetEventHandler", 0), call("game", "OnButtonClick")]
        else:
            click["onClick"] = [call("game", "OnWrongMove")]
        kids.append(node)
    wrong = wrong or next(a for a in answers if a != right)
    quick(name, level(name, "MultipleChoice", {"targetList": [{"ref": "answer"}]}, kids, question, "", difficulty),
          ['tap %s' % at(name, right)], ['tap %s' % at(name, wrong)], difficulty, "MultipleChoice", trick, trap)


def number(name, question, answer, wrong, extra=None, start=0, hi=9, difficulty="Normal", trick="", trap="",
           field_y=-160):
    """PlusMinusNumber: set the number with − and +, then Jawab."""
    kids = (extra or []) + [
        text("Angka", str(start), pos=(0, field_y), size=(300, 240), font=160, text_id="answer"),
        button("Kurang", (-330, field_y), size=(200, 200), style="secondary", caption="-", caption_color=INK,
               font=96, button_id="minus"),
        button("Tambah", (330, field_y), size=(200, 200), style="secondary", caption="+", caption_color=INK,
               font=96, button_id="plus"),
        button("Jawab", (0, field_y - 300), caption="Jawab", button_id="submit")]
    lay = level(name, "PlusMinusNumber", {
        "minAnswer": 0, "maxAnswer": hi, "_correctAnswer": answer, "_inputAnswer": start,
        "answerText": {"ref": "answer"}, "plusButton": {"ref": "plus"}, "minusButton": {"ref": "minus"},
        "submitButton": {"ref": "submit"}}, kids, question, "", difficulty)

    def to(n):
        return ['tap %s' % at(name, "Tambah" if n > start else "Kurang")] * abs(n - start) + \
            ['tap %s' % at(name, "Jawab")]
    quick(name, lay, to(answer), to(wrong), difficulty, "PlusMinusNumber", trick, trap)


def keypad(loose=None):
    """The calculator's display and keys; a key named in `loose` is not in the grid (an empty
    slot stands there) but lies on its own below it."""
    keys = {d: button("Tombol %d" % d, (0, 0), size=(200, 140), style="secondary", caption=str(d),
                      caption_color=INK, font=56, button_id="d%d" % d) for d in range(10)}
    grid = []
    for d in (1, 2, 3, 4, 5, 6, 7, 8, 9):
        grid.append({"name": "Kosong", "rect": rect((0, 0), (200, 140)), "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/tile-slot", "raycastTarget": False}}]}
                    if d == loose else keys[d])
    grid += [button("Hapus", (0, 0), size=(200, 140), style="danger", caption="Hapus", font=40,
                    on_click=[call("calc", "OnClearButtonClick")]),
             keys[0],
             button("OK", (0, 0), size=(200, 140), caption="OK", on_click=[call("calc", "OnOkButtonClick")])]
    kids = [
        {"name": "Layar", "rect": rect((0, 300), (680, 180)), "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/input-field"}},
            {"type": "SwitchColor", "id": "flash", "fields": {"parent": {"ref": "game"}, "defaultColor": "#ffffff",
                                                              "SwitchedColor": "#8ce99a", "duration": 0.3}}],
         "children": [text("Angka", "", size=(640, 160), font=96, text_id="display", anchors="center")]},
        {"name": "Papan", "rect": rect((0, -180), (680, 632)), "components": [
            {"type": "GridLayoutGroup", "fields": {"cellSize": [200, 140], "spacing": [24, 24],
                                                   "constraint": "FixedColumnCount", "constraintCount": 3,
                                                   "childAlignment": "UpperCenter"}}],
         "children": grid}]
    if loose is not None:
        k = keys[loose]
        k["rect"] = dict(rect((300, -620), (200, 140)), rotation=-18)
        kids.append(k)
    return kids


def calculator(name, question, answer, solve_keys, wrong_keys, loose=None, difficulty="Normal", trick="", trap=""):
    kids = [{"name": "Kalkulator", "rect": rect((0, 0), (10, 10)), "components": [
        {"type": "Calculator", "id": "calc", "fields": {"parent": {"ref": "game"}, "view": {"ref": "flash"},
                                                        "numberText": {"ref": "display"}, "_typedAnswer": answer,
                                                        "numberList": [{"ref": "d%d" % d} for d in range(10)]}}]}]
    kids += keypad(loose)
    quick(name, level(name, "LevelParent", {}, kids, question, "", difficulty),
          ['tap %s' % at(name, k) for k in solve_keys], ['tap %s' % at(name, k) for k in wrong_keys],
          difficulty, "Calculator", trick, trap)


def jumble(name, instruction, answer, fillers, wrong_word, columns=4, extra=None, difficulty="Normal", trick="",
           trap=""):
    """JumbleWords: the letters' tiles are "Grid/<letter> button" (letters distinct)."""
    assert len(set(answer + fillers)) == len(answer + fillers), name
    rows = (len(answer) + len(fillers) + columns - 1) // columns
    assert rows * columns == len(answer) + len(fillers), name  # the tiles fill whole rows
    lay = level(name, "JumbleWords", {"_answerWord": answer, "fixedColumnCount": columns, "additionalChar": fillers,
                                      "additionalRow": rows - (len(answer) + columns - 1) // columns,
                                      "alphabetButton": {"ref": "tile"}, "answerWordText": {"ref": "typed"}},
                (extra or []) + [
        {"name": "Jawaban", "rect": rect((0, 300), (900, 180)), "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/tile-slot"}},
            {"type": "Button", "fields": {"onClick": [call("game", "OnAnswerTextClick")]}}],
         "children": [text("Teks", "", size=(860, 160), font=88, text_id="typed", anchors="center")]},
        {"name": "Grid", "rect": rect((0, -120), (columns * 180 + (columns - 1) * 24, rows * 204)), "components": [
            {"type": "GridLayoutGroup", "fields": {"cellSize": [180, 180], "spacing": [24, 24],
                                                   "constraint": "FixedColumnCount", "constraintCount": columns,
                                                   "childAlignment": "MiddleCenter"}}],
         "children": [tile()]},
        button("Jawab", (0, -560), caption="Jawab", on_click=[call("game", "OnConfirmAnswerButtonClick")])],
        instruction, "", difficulty)
    quick(name, lay, ['tap %s' % at(name, "Grid/%s button" % c) for c in answer] + ['tap %s' % at(name, "Jawab")],
          ['tap %s' % at(name, "Grid/%s button" % c) for c in wrong_word] + ['tap %s' % at(name, "Jawab")],
          difficulty, "JumbleWords", trick, trap)


def sequence(name, instruction, buttons, order, vanish=False, difficulty="Normal", trick="", trap="", wrong=None):
    """SequenceButtonsManager: buttons are (node name, caption, pos, font); `order` names them
    in the order that wins."""
    kids = []
    index = {n: i for i, n in enumerate(order)}
    for n, cap, p, font in buttons:
        i = index[n]
        kids.append(button(n, p, size=(300, 300), style="secondary", caption=cap, caption_color=INK, font=font,
                           extra=[{"type": "SequenceButton", "id": "b%d" % i,
                                   "fields": {"parent": {"ref": "game"}, "buttonIndex": i,
                                              "tappedColor": "#ffe680"}}],
                           on_click=[call("b%d" % i, "OnButtonClick")]))
    lay = level(name, "SequenceButtonsManager", {
        "shouldInstructionVanish": vanish, "disappearedText": "Lho? Soalnya kok hilang?",
        "targetList": [{"ref": "b%d" % i} for i in range(len(order))]}, kids, instruction, "", difficulty)
    quick(name, lay, ['tap %s' % at(name, n) for n in order], ['tap %s' % at(name, wrong or order[1])],
          difficulty, "SequenceButtonsManager", trick, trap)


# ======================================================================================
# Riddles with three answers
choice("Kilat Ular", "Mana yang tidak punya kaki?", ["Meja", "Ular", "Kursi"], "Ular",
       trick="tables and chairs have legs (kaki) too: only the snake has none",
       trap="a piece of furniture (its legs forgotten)")
choice("Kilat Handuk", "Makin dipakai mengeringkan, makin basah?", ["Batu", "Api", "Handuk"], "Handuk",
       trick="a riddle: the towel gets wetter the more it dries", trap="fire (it dries things)", wrong="Api")
choice("Kilat Ayam", "Ayam jago bertelur di atap. Telurnya jatuh ke mana?", ["Kiri", "Kanan", "Tidak ada"],
       "Tidak ada", difficulty="Normal", trick="a rooster lays no eggs", trap="working out a side of the roof")
choice("Kilat Terbesar", "Ketuk angka yang paling besar!", ["9", "12", "7"], "12",
       fonts={"9": 120, "12": 44, "7": 96}, difficulty="Normal",
       trick="the value counts, not the size of the writing", trap="the number drawn biggest", wrong="9")
choice("Kilat Warna", "Ketuk tulisan yang warnanya merah!", ["MERAH", "BIRU", "HIJAU"], "BIRU",
       colors={"MERAH": "#1f5fd1", "BIRU": "#d0304a", "HIJAU": "#238a45"}, card=True, fonts={a: 72 for a in
                                                                                          ("MERAH", "BIRU", "HIJAU")},
       difficulty="Normal", trick="the ink's colour, not the word: BIRU is written in red",
       trap="the word MERAH (written in blue)", wrong="MERAH")
choice("Kilat Berat", "Mana yang lebih berat?\n1 kg kapas atau 1 kg besi?", ["Kapas", "Besi", "Sama berat"],
       "Sama berat", trick="one kilo is one kilo", trap="iron, because iron feels heavy", wrong="Besi")
choice("Kilat Sapi", "Sapi minum apa?", ["Susu", "Air", "Teh"], "Air",
       trick="cows give milk but drink water", trap="milk (the word that comes with cows)", wrong="Susu")
choice("Kilat Huruf", "Huruf terakhir kata ALFABET?", ["Z", "T", "A"], "T",
       trick="the last letter of the word, not of the alphabet", trap="Z, the alphabet's last letter", wrong="Z")
choice("Kilat Jujur", "Ada berapa bintang di langit? Jawab jujur!", ["Sejuta", "Seribu", "Nggak tahu"],
       "Nggak tahu", difficulty="Normal", trick="nobody can count them: the honest answer is not knowing",
       trap="a confident number")

# The empty box: the word on a card is not what the card holds.
name = "Kilat Kosong"
boxes = [("Kotak Kiri", (-330, -40), "KOSONG"), ("Kotak Tengah", (0, -40), "\U0001F431"),
         ("Kotak Kanan", (330, -40), "")]
kids = []
for n, p, shows in boxes:
    node = {"name": n, "rect": rect(p, (300, 300)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
        {"type": "Button", "fields": {"onClick": [call("game", "OnWrongMove")]}}],
        "children": [label(shows, 56 if shows == "KOSONG" else 180, INK)]}
    if n == "Kotak Kanan":
        node["components"][1]["fields"]["onClick"] = [call("game", "CallTargetEventHandler", 0),
                                                      call("game", "OnButtonClick")]
        node["components"].append({"type": "SwitchSprite", "id": "answer", "fields": {
            "parent": {"ref": "game"}, "defaultSprite": "Sprites/panel-inset",
            "respondedSprite": "Sprites/button-primary-normal"}})
    kids.append(node)
quick(name, level(name, "MultipleChoice", {"targetList": [{"ref": "answer"}]}, kids,
                  "Ketuk kotak yang kosong!", "", "Normal"),
      ['tap %s' % at(name, "Kotak Kanan")], ['tap %s' % at(name, "Kotak Kiri")], "Normal", "MultipleChoice",
      "the box with nothing in it, not the box with the word KOSONG", "the card that says KOSONG")

# ---- The key is in the instruction line itself: it lifts off the line and opens the door.
name = "Kilat Kunci"
lay = level(name, "DragAndDropManager", {"targetList": [{"ref": "kunci"}]}, [
    backdrop(),
    emoji("Pintu", "\U0001F6AA", (-200, -60), (340, 440), tag="Pintu", extra=[wrong_piece("pintu")],
          on_click=[call("terkunci", "SetActive", True)]),
    {"name": "Terkunci", "id": "terkunci", "active": False, "rect": rect((-200, 230), (560, 110)),
     "components": [{"type": "Text", "fields": {"text": "Terkunci! \U0001F512", "fontSize": 48, "color": INK,
                                                "fontStyle": "Bold", "alignment": "MiddleCenter",
                                                "raycastTarget": False}}]},
    emoji("Pot", "\U0001FAB4", (260, -160), (280, 280), extra=[wrong_piece("pot")],
          on_click=[call("pot", "ReportWrong")]),
    # The key stands at the end of the instruction line, as a word of it, and can be picked up.
    {"name": "Soal", "rect": rect((-172, -328), (840, 144), "top"), "components": [
        {"type": "Text", "fields": {"text": "Buka pintunya pakai", "fontSize": 56, "color": INK,
                                    "fontStyle": "Bold", "alignment": "MiddleRight", "wrap": False,
                                    "raycastTarget": False}}]},
    # A touch lifts the key (it grows, as it does over the door); a drag carries it.
    emoji("Kunci", "\U0001F511", (0, 0), (144, 144), 64, extra=[
        drop_piece("kunci", "Pintu", {"respondType": "MoveTo", "view": {"ref": "angkat"}}),
        {"type": "ScaleObject", "id": "angkat", "fields": {"parent": {"ref": "game"}, "scale": 1.4, "speed": 0.1,
                                                           "rescaleX": True, "rescaleY": True}}],
        on_click=[call("kunci", "RaiseViewActive")]),
], "Buka pintunya pakai \U0001F511", "", "Normal")
root = lay["root"]
root["children"].pop(0)  # the plain instruction line: "Soal" and the key show it
root["components"][0]["fields"].pop("instructionText", None)
root["children"][-1]["rect"] = rect((300, -328), (144, 144), "top")
quick(name, lay, ['drag %s to %s' % (at(name, "Kunci"), at(name, "Pintu")), "wait 0.3"],
      ['tap %s' % at(name, "Pot")], "Normal", "DragAndDropManager",
      "the key is the emoji at the end of the instruction: drag it off the line onto the door",
      "the plant pot, where keys are usually hidden")

# ---- The full stop of the instruction.
name = "Kilat Titik"
dots = [("Titik Hitam", "\u26AB", (-300, 0)), ("Titik Merah", "\U0001F534", (0, -260)),
        ("Titik Biru", "\U0001F535", (300, 0))]
quick(name, worded(name, "MultipleChoice", {}, [
    emoji(n, c, p, (260, 260), on_click=[call("game", "OnWrongMove")]) for n, c, p in dots],
    "Ketuk titik di akhir kalimat ini.", [("Ketuk titik di akhir kalimat ini", None),
                                          (".", [call("game", "CallResultHandler")])], "Hard"),
    ['tap %s' % at(name, "Soal/Kata 2")], ['tap %s' % at(name, "Titik Merah")], "Hard", "MultipleChoice",
    "the full stop at the end of the instruction is the dot meant", "one of the big coloured dots")

# ---- TapGame: the star jumps after every tap.
name = "Kilat Dua Ketuk"
quick(name, level(name, "TapGame", {"tapCounterLimit": 2, "targetList": [{"ref": "star"}]}, [
    picture("Bintang", "Sprites/star", (0, -60), (300, 300), extra=[
        {"type": "CounterButton", "id": "star", "fields": {"parent": {"ref": "game"}, "maxCounter": 0}},
        {"type": "SwitchPosition", "fields": {"positionList": [[0, -60], [-240, 320]]}}],
        on_click=[call("star", "CounterClick")]),
    picture("Hati", "Sprites/heart", (280, -420), (220, 220), extra=[
        {"type": "ComponentObject", "id": "heart", "fields": {"parent": {"ref": "game"}}}],
        on_click=[call("heart", "ReportWrong")]),
], "Ketuk bintang dua kali!", "", "Easy"),
    ['tap %s' % at(name, "Bintang")] * 2, ['tap %s' % at(name, "Hati")], "Easy", "TapGame",
    "the star jumps away after the first tap: follow it", "the heart (a decoy)")

# ---- TapItAll: the fifth coin lies under one of the four.
name = "Kilat Lima Koin"
coins = [("Koin 1", (-240, 140), (260, 260)), ("Koin 2", (240, 140), (260, 260)),
         ("Koin 3", (-240, -200), (260, 260)), ("Koin 4", (240, -200), (260, 260))]
kids = [picture("Koin 5", "Sprites/coin", (240, -200), (240, 240), extra=[
    {"type": "ComponentObject", "id": "c4", "fields": {"parent": {"ref": "game"}}},
    {"type": "VanishObject", "id": "v4", "fields": {"duration": 0.2}}],
    on_click=[call("game", "TapButton", 4), call("v4", "Vanish")])]
for i, (n, p, s) in enumerate(coins):
    kids.append(picture(n, "Sprites/coin", p, s, extra=[
        {"type": "ComponentObject", "id": "c%d" % i, "fields": {"parent": {"ref": "game"}}},
        {"type": "VanishObject", "id": "v%d" % i, "fields": {"duration": 0.2}}],
        on_click=[call("game", "TapButton", i), call("v%d" % i, "Vanish")]))
kids.append(button("Protes", (0, -560), size=(520, 160), style="danger", caption="Cuma ada 4!", font=44,
                   on_click=[call("game", "OnWrongButton")]))
quick(name, level(name, "TapItAll", {"targetList": [{"ref": "c%d" % i} for i in range(5)],
                                     "levelClearDelay": 0.3}, kids, "Ketuk kelima koinnya!", "", "Normal"),
      ['tap %s' % at(name, c[0]) for c in coins] + ["wait 0.3", 'tap %s' % at(name, "Koin 5"), "wait 0.6"],
      ['tap %s' % at(name, "Protes")], "Normal", "TapItAll",
      "the fifth coin lies under the fourth: it shows once that one is tapped away",
      "complaining that there are only four")

# ---- TapItAll: every coin, the small one beside the instruction too.
name = "Kilat Semua Koin"
coins = [("Koin Besar", (-220, 40), (260, 260)), ("Koin Sedang", (240, -280), (220, 220)),
         ("Koin Kecil", (400, 540), (130, 130))]
kids = []
for i, (n, p, s) in enumerate(coins):
    kids.append(picture(n, "Sprites/coin", p, s, extra=[
        {"type": "ComponentObject", "id": "c%d" % i, "fields": {"parent": {"ref": "game"}}},
        {"type": "VanishObject", "id": "v%d" % i, "fields": {"duration": 0.3}}],
        on_click=[call("game", "TapButton", i), call("v%d" % i, "Vanish")]))
kids.append(picture("Hati", "Sprites/heart", (-240, -440), (200, 200), on_click=[call("game", "OnWrongButton")]))
quick(name, level(name, "TapItAll", {"targetList": [{"ref": "c0"}, {"ref": "c1"}, {"ref": "c2"}],
                                     "levelClearDelay": 0.3}, kids, "Ketuk semua koin!", "", "Normal"),
      ['tap %s' % at(name, c[0]) for c in coins] + ["wait 1"], ["tap %s" % at(name, "Hati")], "Normal", "TapItAll",
      "a third, small coin sits up by the instruction", "the heart (a decoy)")

# ---- Sequences.
sequence("Kilat Mundur", "Hitung mundur dulu, baru luncurkan!",
         [("Dua", "2", (-330, 160), 120), ("Satu", "1", (0, 160), 120), ("Tiga", "3", (330, 160), 120),
          ("Roket", "\U0001F680", (0, -260), 150)],
         ["Tiga", "Dua", "Satu", "Roket"], difficulty="Easy", wrong="Roket",
         trick="3, 2, 1 wherever the buttons stand, and only then the rocket", trap="launching the rocket at once")
sequence("Kilat Ukuran", "Tekan dari yang aslinya paling kecil!",
         [("Gajah", "\U0001F418", (-330, -40), 90), ("Kucing", "\U0001F408", (0, -40), 150),
          ("Semut", "\U0001F41C", (330, -40), 210)],
         ["Semut", "Kucing", "Gajah"], wrong="Gajah",
         trick="real size, not drawn size: the ant is drawn biggest", trap="the picture drawn smallest (the elephant)")

# ---- Numbers.
number("Kilat Roda", "Berapa roda sepeda ini?", 1, 2,
       extra=[picture("Sepeda", "Sprites/unicycle", (0, 220), (300, 420))],
       trick="this bicycle is a unicycle: look, don't recite", trap="2, what bicycles usually have")
number("Kilat Lari", "Kamu menyalip pelari nomor 2.\nKamu sekarang nomor berapa?", 2, 1,
       extra=[emoji("Pelari", "\U0001F3C3", (0, 220), (320, 320))],
       trick="overtaking the second makes you second, not first", trap="1")
number("Kilat Jari", "Berapa jari yang ditekuk?", 3, 2,
       extra=[emoji("Tangan", "\u270C\uFE0F", (0, 220), (360, 360))],
       trick="count the folded fingers, not the two raised ones", trap="2, the fingers held up")

calculator("Kilat Hitung", "Kata SEMBILAN punya berapa huruf?", "8",
           ["Papan/Tombol 8", "Papan/OK"], ["Papan/Tombol 9", "Papan/OK"],
           trick="count the letters of the word, not its meaning", trap="9, the number the word names")
calculator("Kilat Copot", "Tombol 7-nya copot! Ketik 7.", "7", ["Tombol 7", "Papan/OK"],
           ["Papan/Tombol 1", "Papan/OK"], loose=7, difficulty="Hard",
           trick="the fallen key lies below the keypad and still works", trap="typing a stand-in on the keys left")

# ---- Words.
jumble("Kilat Lubang", "Makin diambil, makin besar.\nApa aku?", "LUBANG", "RE", "UANG",
       trick="a riddle: the more is taken from a hole, the bigger it gets; its tiles also spell UANG",
       trap="UANG, the thing that gets smaller when taken")
jumble("Kilat Anak", "Ayah Budi punya 3 anak: Satu, Dua, dan...?", "BUDI", "TGAK", "TIGA",
       trick="the third child is Budi himself, named in the question", trap="TIGA, the count going on")

name = "Kilat Pegang"
letters = "POAUKI"
key_nodes = [button(c, (0, 0), size=(150, 150), style="secondary", caption=c, caption_color=INK, font=64,
                    on_click=[call("game", "InputAnswer", c)]) for c in letters]
quick(name, level(name, "HangmanGames", {"_answer": "PONSEL", "showedAnswer": "__NSEL", "answerText": {"ref": "word"},
                                         "levelClearDelay": 0.3}, [
    {"name": "Kata", "rect": rect((0, 200), (1000, 200)), "components": [
        {"type": "HorizontalLayoutGroup", "fields": {"spacing": 64, "childAlignment": "MiddleCenter",
                                                     "childControlWidth": True, "childForceExpandWidth": False}}],
     "children": [{"name": "Kata 1", "rect": rect((0, 0), (300, 180)), "components": [
         {"type": "Text", "id": "word", "fields": {"text": "", "fontSize": 96, "color": INK, "fontStyle": "Bold",
                                                   "alignment": "MiddleCenter", "wrap": False,
                                                   "raycastTarget": False}}]}]},
    {"name": "Huruf", "rect": rect((0, -260), (3 * 150 + 2 * 32, 2 * 150 + 32)), "components": [
        {"type": "GridLayoutGroup", "fields": {"cellSize": [150, 150], "spacing": [32, 32],
                                               "constraint": "FixedColumnCount", "constraintCount": 3,
                                               "childAlignment": "MiddleCenter"}}],
     "children": key_nodes}], "Benda apa yang sedang kamu pegang?", "", "Normal"),
    ['tap %s' % at(name, "Huruf/P"), 'tap %s' % at(name, "Huruf/O"), "wait 0.6"], ['tap %s' % at(name, "Huruf/A")],
    "Normal", "HangmanGames", "the thing in your hand is the phone itself: P O N S E L", "a letter that is not in it")

# ---- Waiting, then one tap: the light turns green after 0.6 s, leaving 1.25 s at the 1.85 s floor.
name = "Kilat Lampu"
quick(name, level(name, "LevelParent", {}, [
    {"name": "Pengatur", "rect": rect((0, 0), (10, 10)), "components": [
        {"type": "WaitingComponent", "id": "wait", "fields": {
            "parent": {"ref": "game"}, "duration": 0.6, "isNeedToResetTimer": True,
            "WhenTimeUpEvent": [call("merah", "SetActive", False), call("hijau", "SetActive", True),
                                call("jalanMerah", "SetActive", False), call("jalanHijau", "SetActive", True)]}}]},
    emoji("Lampu Merah", "\U0001F534", (0, 200), (360, 360), node_id="merah", card="Sprites/panel", raycast=False),
    emoji("Lampu Hijau", "\U0001F7E2", (0, 200), (360, 360), node_id="hijau", card="Sprites/panel", raycast=False,
          active=False),
    button("Jalan", (0, -300), size=(520, 200), style="primary", caption="JALAN!", font=64, node_id="jalanMerah",
           on_click=[call("wait", "ReportWrong")]),
    dict(button("Jalan Hijau", (0, -300), size=(520, 200), style="primary", caption="JALAN!", font=64,
                node_id="jalanHijau", on_click=[call("game", "CallResultHandler")]), active=False),
], "Jalan kalau lampunya sudah hijau!", "", "Normal"),
    ["wait 0.7", 'tap %s' % at(name, "Jalan Hijau")], ['tap %s' % at(name, "Jalan")], "Normal",
    "WaitingComponent", "hold back for a moment: the light turns green by itself after 0.6 s, then go "
    "(it never clears alone)",
    "going on red")

# ---- Drags.
name = "Kilat Colok"
quick(name, level(name, "DragAndDropManager", {"targetList": [{"ref": "steker"}]}, [
    backdrop(),
    emoji("TV", "\U0001F4FA", (-200, 220), (380, 340), extra=[wrong_piece("tv")],
          on_click=[call("tv", "ReportWrong")]),
    picture("Stopkontak", "Sprites/socket", (300, 220), (220, 240)),
    {"name": "Lubang", "tag": "Stopkontak", "rect": rect((300, 220), (260, 280)),
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]},
    emoji("Steker", "\U0001F50C", (0, -360), (260, 260), extra=[drop_piece("steker", "Stopkontak")]),
], "Nyalakan TV-nya!", "", "Normal"),
    ['drag %s to %s' % (at(name, "Steker"), at(name, "Lubang"))], ['tap %s' % at(name, "TV")], "Normal",
    "DragAndDropManager", "the TV is unplugged: put the plug in the socket", "tapping the TV itself")

name = "Kilat Balon"
quick(name, level(name, "DragAndDropManager", {"targetList": [{"ref": "gunting"}]}, [
    backdrop(),
    emoji("Balon", "\U0001F388", (0, 360), (300, 300), raycast=False),
    {"name": "Tali", "tag": "Tali", "rect": rect((0, 70), (240, 300)),
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}],
     "children": [{"name": "Garis", "rect": rect((0, 0), (8, 300)),
                   "components": [{"type": "Image", "fields": {"color": INK, "raycastTarget": False}}]}]},
    emoji("Batu", "\U0001FAA8", (0, -150), (260, 200), raycast=False),
    emoji("Gunting", "\u2702\uFE0F", (-300, -480), (240, 240), extra=[drop_piece("gunting", "Tali")]),
    emoji("Peniti", "\U0001F4CC", (300, -480), (240, 240),
          extra=[drop_piece("peniti", "Tali", {"willClearLevel": False})]),
], "Bantu balonnya terbang!", "", "Normal"),
    ['drag %s to %s' % (at(name, "Gunting"), at(name, "Tali"))],
    ['drag %s to %s' % (at(name, "Peniti"), at(name, "Balon"))], "Normal", "DragAndDropManager",
    "the balloon is tied to a stone: cut the string with the scissors", "the pin (it pops the balloon)")

# ---- The phone itself.
name = "Kilat Diam"
quick(name, level(name, "ShakeManager", {"_gesture": {"ref": "guncang"}, "targetList": [{"ref": "bel"}]}, [
    {"name": "Layar", "rect": {"anchors": "stretch", "offsetMin": [0, 0], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "Button", "fields": {"onClick": [call("bel", "ReportWrong")]}}]},
    emoji("Bel", "\U0001F514", (0, 40), (420, 420), raycast=False, extra=[
        {"type": "ComponentObject", "id": "bel", "fields": {
            "parent": {"ref": "game"}, "OnResponseCall": [{"target": "goyang", "op": "Rotate"}]}},
        {"type": "RotateObject", "id": "goyang", "fields": {"angle": 14, "speed": 0.12, "clockwise": False}}]),
    {"name": "Guncang", "components": [{"type": "Gesture", "id": "guncang", "fields": {
        "parent": {"ref": "game"}, "maxShakeCounter": 1}}]},
], "Bunyikan belnya, tapi jangan sentuh layar!", "", "Hard"),
    ["shake", "wait 0.6"], ['tap %s' % at(name, "Layar")], "Hard", "ShakeManager",
    "no touching: shake the phone and the bell rings", "tapping the bell")

name = "Kilat Tutup"
quick(name, level(name, "LevelParent", {}, [
    emoji("Bayi", "\U0001F476", (0, 140), (440, 440), raycast=False),
    {"name": "Sensor", "components": [{"type": "RotatePhone", "id": "sensor", "fields": {
        "parent": {"ref": "game"}, "tiltType": "Tengkurap"}}]},
    picture("Tutup", "Sprites/icon-close", (0, -340), (200, 200), on_click=[call("sensor", "ReportWrong")]),
], "Bayinya mau tidur. Tutup layarnya!", "", "Hard"),
    [SETTLE, "tilt 0 0 1", "wait 0.3", UPRIGHT], ['tap %s' % at(name, "Tutup")], "Hard", "RotatePhone",
    "cover the screen: lay the phone face down", "the close button (×)")

name = "Kilat Tuang"
quick(name, level(name, "LevelParent", {}, [
    # The teapot is mirrored so its spout points left, down to the empty cup.
    dict(emoji("Teko", "\U0001FAD6", (220, 280), (340, 340), raycast=False),
         rect=rect((220, 280), (340, 340), scale=[-1, 1])),
    picture("Cangkir", "Sprites/cangkir-kosong", (-240, -80), (300, 250)),
    {"name": "Sensor", "components": [{"type": "PhoneTilting", "id": "sensor", "fields": {
        "parent": {"ref": "game"}, "tiltType": "MiringKiri"}}]},
    button("Tuang", (0, -420), size=(420, 176), style="danger", caption="Tuang", on_click=[call("sensor", "ReportWrong")]),
], "Tuang tehnya ke cangkir!", "", "Hard"),
    [SETTLE, "tilt -1 0 0", "wait 0.3", UPRIGHT], ['tap %s' % at(name, "Tuang")], "Hard", "PhoneTilting",
    "tilt the phone towards the empty cup, the way the spout points, as you tip a teapot",
    "the Tuang button")

name = "Kilat Bola"
quick(name, level(name, "MultipleChoice", {}, [
    emoji("Bola Basket", "\U0001F3C0", (-260, -300), (240, 240), on_click=[call("game", "OnWrongMove")]),
    # Speed lines running off the right edge where the football rolled away.
    {"name": "Jejak", "rect": rect((340, 120), (400, 200)), "children": [
        {"name": "Garis %d" % i, "rect": rect((x, y), (w, 14)), "components": [
            {"type": "Image", "fields": {"color": "#1b2a4a66", "raycastTarget": False}}]}
        for i, (x, y, w) in enumerate([(80, 60, 260), (20, 0, 380), (100, -60, 220)], 1)]},
    emoji("Bola", "\u26BD", (220, 120), (260, 260), extra=[
        {"type": "HiddenObject", "fields": {"parent": {"ref": "game"}, "duration": 0.6, "moveType": "Horizontal",
                                            "tiltType": "MiringKiri"}}],
        on_click=[call("game", "OnButtonClick")]),
], "Bola sepakmu menggelinding keluar layar. Ambil!", "", "Hard"),
    [SETTLE, "tilt -1 0 0", "wait 0.8", UPRIGHT, 'tap %s' % at(name, "Bola")], ['tap %s' % at(name, "Bola Basket")], "Hard",
    "MultipleChoice + HiddenObject",
    "speed lines show it rolled off the right edge: tilt the phone left and it rolls back", "the basketball")


# ---- TapItAll: "bulan" is the moon and the month.
name = "Kilat Bulan"
things = [("Bulan Sabit", "\U0001F319", (-250, 200), (260, 260)), ("Bulan Purnama", "\U0001F315", (250, 200), (260, 260)),
          ("Kalender", None, (250, -240), (280, 262))]
kids = []
for i, (n, c, p, sz) in enumerate(things):
    # The calendar page is drawn (the emoji's page reads "July"): a month, Juli, in Indonesian.
    make = (lambda n, c, p, sz, **kw: emoji(n, c, p, sz, **kw)) if c else \
        (lambda n, c, p, sz, **kw: dict(picture(n, "Sprites/kalender", p, sz, extra=kw["extra"],
                                                on_click=kw["on_click"]), children=[
            text("Bulan", "JULI", pos=(0, 50), size=(240, 90), font=44)]))
    kids.append(make(n, c, p, sz, extra=[
        {"type": "ComponentObject", "id": "c%d" % i, "fields": {"parent": {"ref": "game"}}},
        {"type": "VanishObject", "id": "v%d" % i, "fields": {"duration": 0.3}}],
        on_click=[call("game", "TapButton", i), call("v%d" % i, "Vanish")]))
kids.append(emoji("Matahari", "\u2600\uFE0F", (-250, -240), (260, 260), on_click=[call("game", "OnWrongButton")]))
quick(name, level(name, "TapItAll", {"targetList": [{"ref": "c0"}, {"ref": "c1"}, {"ref": "c2"}],
                                     "levelClearDelay": 0.3}, kids, "Ketuk semua bulan!", "", "Normal"),
      ['tap %s' % at(name, t[0]) for t in things] + ["wait 1"], ['tap %s' % at(name, "Matahari")], "Normal",
      "TapItAll", "bulan is the moon and the month: the calendar counts too",
      "the sun, the other thing in the sky (the calendar, a month, is missed)")

# ---- The phone itself: an hourglass starts again when it is turned over.
name = "Kilat Pasir"
quick(name, level(name, "LevelParent", {}, [
    {"name": "Sensor", "components": [{"type": "RotatePhone", "id": "sensor", "fields": {
        "parent": {"ref": "game"}, "tiltType": "BerdiriTerbalik"}}]},
    # Turning the hourglass itself with two fingers turns it over as well.
    {"name": "Jam Pasir", "rect": rect((0, 120), (560, 560)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        {"type": "TwoFingerTurn", "id": "putar", "fields": {
            "parent": {"ref": "game"}, "target": {"ref": "kaca"}, "targetAngle": 180, "tolerance": 45}}],
     "children": [emoji("Kaca", "\u231B", (0, 0), (460, 460), node_id="kaca", raycast=False)]},
    button("Mulai", (0, -440), size=(460, 176), style="secondary", caption="Mulai lagi", caption_color=INK,
           on_click=[call("sensor", "ReportWrong")]),
], "Pasirnya sudah habis. Mulai lagi!", "", "Hard"),
    [SETTLE, "tilt 0 1 0", "wait 0.3", UPRIGHT], ['tap %s' % at(name, "Mulai")], "Hard", "RotatePhone",
    "an hourglass starts again when it is turned over: hold the phone upside down (or turn it with two fingers)",
    "the Mulai lagi button")


# ---- Gestures.
name = "Kilat Tahan"
quick(name, level(name, "LevelParent", {}, [
    emoji("Ibu", "\U0001F469", (0, 300), (300, 300), raycast=False),
    {"name": "Catatan", "id": "catatan", "active": False, "rect": rect((0, 80), (960, 110)),
     "components": [{"type": "Text", "fields": {"text": "Tahan untuk merekam.", "fontSize": 44, "color": INK,
                                                "alignment": "MiddleCenter", "raycastTarget": False}}]},
    emoji("Mikrofon", "\U0001F3A4", (-200, -220), (260, 260), card="Sprites/panel-inset", extra=[
        {"type": "LongPressButton", "id": "mik", "fields": {
            "parent": {"ref": "game"}, "holdSeconds": 0.8, "progress": {"ref": "isi"},
            "OnShortPress": [call("catatan", "SetActive", True)]}}]),
    {"name": "Bar", "rect": rect((-200, -400), (260, 32)), "components": [
        {"type": "Image", "fields": {"color": "#d8dee9", "raycastTarget": False}}], "children": [
        {"name": "Isi", "rect": {"anchors": "stretch"}, "components": [
            {"type": "Image", "id": "isi", "fields": {"color": "#2f9e44", "type": "Filled", "fillAmount": 0,
                                                      "raycastTarget": False}}]}]},
    emoji("Kirim", "\u27A1\uFE0F", (200, -220), (260, 260), card="Sprites/panel-inset",
          on_click=[call("mik", "ReportWrong")]),
], "Kirim pesan suara ke Ibu!", "", "Normal"),
    ['long-press %s 1' % at(name, "Mikrofon")], ['tap %s' % at(name, "Kirim")], "Normal", "LongPressButton",
    "a voice note is recorded by holding the microphone, as in chat apps", "the send arrow (nothing recorded yet)")

name = "Kilat Suka"
quick(name, level(name, "LevelParent", {}, [
    emoji("Foto", "\U0001F436", (0, 140), (600, 600), 360, card="Sprites/panel", extra=[
        {"type": "DoubleTapButton", "id": "foto", "fields": {
            "parent": {"ref": "game"}, "OnDoubleTapEvent": [call("hati", "SetActive", True)]}}],
        children=[emoji("Hati", "\u2764\uFE0F", (0, 0), (280, 280), node_id="hati", active=False, raycast=False)]),
    button("Komentar", (0, -400), size=(460, 170), style="secondary", caption="\U0001F4AC Komentar", font=44,
           caption_color=INK, on_click=[call("foto", "ReportWrong")]),
], "Fotonya lucu! Kasih tanda suka.", "", "Normal"),
    ['double-tap %s' % at(name, "Foto")], ['tap %s' % at(name, "Komentar")], "Normal", "DoubleTapButton",
    "photos are liked with a double tap on the photo itself", "the comment button")

name = "Kilat Gendang"
quick(name, level(name, "LevelParent", {}, [
    {"name": "Gendang", "rect": rect((0, 40), (700, 420)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
        {"type": "TwoFingerTap", "id": "gendang", "fields": {
            "parent": {"ref": "game"}, "OnSingleTap": [call("gendang", "ReportWrong")]}}],
     "children": [emoji("Kiri", "\U0001F941", (-150, 0), (300, 300), raycast=False),
                  emoji("Kanan", "\U0001F941", (150, 0), (300, 300), raycast=False)]},
], "Pukul kedua drumnya bersamaan!", "", "Hard"),
    ['two-finger-tap %s' % at(name, "Gendang")], ['tap %s' % at(name, "Gendang/Kiri"), "wait 0.6"], "Hard",
    "TwoFingerTap", "at the same time means two fingers at once", "hitting one drum after the other")

name = "Kilat Gajah"
quick(name, level(name, "LevelParent", {}, [
    {"name": "Pintu", "rect": rect((-200, -560), (260, 240)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "raycastTarget": False}}],
     "children": [label("\U0001F6AA", 170, INK)]},
    emoji("Gajah", "\U0001F418", (0, 60), (1080, 900), 1040, extra=[
        {"type": "PinchScale", "id": "gajah", "fields": {
            "parent": {"ref": "game"}, "minScale": 0.3, "maxScale": 1.5, "revealScale": 0, "hideScale": 0.5,
            "goal": "Hide"}}]),
    button("Dorong", (220, -560), size=(300, 170), style="danger", caption="Dorong", font=44,
           on_click=[call("gajah", "ReportWrong")]),
], "Gajahnya kebesaran. Bantu dia lewat pintu!", "", "Hard"),
    ['pinch %s 0.4' % at(name, "Gajah")], ['tap %s' % at(name, "Dorong")], "Hard", "PinchScale",
    "pinch the elephant small enough for the door", "pushing it through (the Dorong button)")

name = "Kilat Putar"
quick(name, level(name, "LevelParent", {}, [
    emoji("Speaker", "\U0001F50A", (0, 380), (240, 240), raycast=False),
    {"name": "Kenop", "rect": rect((0, -40), (520, 520)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        {"type": "TwoFingerTurn", "id": "kenop", "fields": {
            "parent": {"ref": "game"}, "target": {"ref": "putaran"}, "targetAngle": 90, "tolerance": 45,
            "OnMissAngle": [call("kenop", "ReportWrong")]}}],
     "children": [{"name": "Putaran", "id": "putaran", "rect": rect((0, 0), (440, 440)), "components": [
         {"type": "Image", "fields": {"sprite": "Sprites/knob", "raycastTarget": False}}]}]},
], "Suaranya terlalu keras! Kecilkan.", "", "Hard"),
    ['turn %s 90' % at(name, "Kenop")], ['turn %s -90' % at(name, "Kenop")], "Hard", "TwoFingerTurn",
    "the volume knob turns down to the left (counter-clockwise), with two fingers",
    "turning it right, which makes it louder")

name = "Kilat Tendang"
quick(name, level(name, "LevelParent", {}, [
    backdrop(),
    emoji("Gawang", "\U0001F945", (0, 380), (420, 320), raycast=False),
    emoji("Bola", "\u26BD", (0, -380), (240, 240), extra=[
        {"type": "FlickObject", "id": "bola", "fields": {
            "parent": {"ref": "game"}, "direction": "Y_Plus", "OnWrongFlick": [call("bola", "ReportWrong")]}}]),
], "Tendang bolanya ke gawang!", "", "Normal"),
    ['flick %s 0 500' % at(name, "Bola"), "wait 0.7"], ['flick %s 0 -300' % at(name, "Bola")], "Normal",
    "FlickObject", "a kick is a quick flick towards the goal; a slow drag springs back", "flicking it away from the goal")

# The hints (the time attack has no hint button; the level's own package in "Game Scene" sells them).
HINTS = {
    "Kilat Ular": "Meja dan kursi juga punya kaki, lho.",
    "Kilat Handuk": "Ada di kamar mandi.",
    "Kilat Ayam": "Siapa yang bertelur?",
    "Kilat Terbesar": "Besar tulisannya belum tentu besar nilainya.",
    "Kilat Warna": "Lihat warna tintanya, jangan baca katanya.",
    "Kilat Berat": "Satu kilo ya satu kilo.",
    "Kilat Sapi": "Sapi memang menghasilkan susu. Tapi kalau haus?",
    "Kilat Huruf": "Yang ditanya kata itu, bukan abjadnya.",
    "Kilat Jujur": "Memangnya ada yang pernah menghitung semuanya?",
    "Kilat Kosong": "Tulisan di kartu belum tentu benar.",
    "Kilat Kunci": "Kuncinya tidak jauh. Baca lagi soalnya, lalu ambil.",
    "Kilat Titik": "Titik yang dimaksud ada di kalimat itu sendiri.",
    "Kilat Dua Ketuk": "Bintangnya pindah. Kejar!",
    "Kilat Lima Koin": "Koin bisa bertumpuk.",
    "Kilat Semua Koin": "Ada satu yang kecil sekali.",
    "Kilat Mundur": "Tiga, dua, satu... baru terbang.",
    "Kilat Ukuran": "Gambar bisa bohong soal ukuran.",
    "Kilat Roda": "Lihat baik-baik sepedanya.",
    "Kilat Lari": "Kalau kamu menyalip yang kedua, kamu ada di tempatnya.",
    "Kilat Jari": "Yang ditekuk, bukan yang berdiri.",
    "Kilat Hitung": "Hitung hurufnya satu per satu.",
    "Kilat Copot": "Tombolnya jatuh, tapi belum hilang.",
    "Kilat Lubang": "Coba bayangkan kamu menggali tanah.",
    "Kilat Anak": "Baca lagi awal kalimatnya.",
    "Kilat Pegang": "Lihat tanganmu sendiri.",
    "Kilat Lampu": "Sabar sebentar.",
    "Kilat Colok": "TV butuh listrik.",
    "Kilat Balon": "Apa yang menahan balonnya?",
    "Kilat Diam": "Belnya ada di dalam ponselmu.",
    "Kilat Tutup": "Layarnya bisa ditutup tanpa tombol.",
    "Kilat Tuang": "Teko dituang dengan dimiringkan.",
    "Kilat Bulan": "Bulan tidak cuma ada di langit.",
    "Kilat Pasir": "Jam pasir diulang bukan pakai tombol.",
    "Kilat Bola": "Bola menggelinding ke tempat yang lebih rendah.",
    "Kilat Tahan": "Pesan suara direkam sambil ditahan.",
    "Kilat Suka": "Di aplikasi foto, suka tidak selalu lewat tombol.",
    "Kilat Gendang": "Satu jari, satu stik.",
    "Kilat Gajah": "Gajahnya bisa dikecilkan pakai dua jari.",
    "Kilat Putar": "Kenopnya diputar pakai dua jari. Ke arah mana suara mengecil?",
    "Kilat Tendang": "Bola ditendang cepat, bukan didorong pelan.",
}
for lv in POOL:
    lv["layout"]["root"]["components"][0]["fields"]["hint"] = HINTS[lv["name"]]


# ======================================================================================


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def check():
    names = [lv["name"] for lv in POOL]
    dupes = [n for n, c in Counter(names).items() if c > 1]
    traps = [t for t, c in Counter(lv["trap"] for lv in POOL).items() if c > 2]
    if dupes or traps:
        raise SystemExit("names twice: %s; traps more than twice: %s" % (dupes, traps))


def table():
    rows = ["| level | type | trick | trap |", "| --- | --- | --- | --- |"]
    for lv in POOL:
        rows.append("| %s | `%s` | %s | %s |" % (lv["name"], lv["kind"], lv["trick"], lv["trap"]))
    return "\n".join(rows)


def main():
    check()
    if "--table" in sys.argv:
        print(table())
        return
    os.makedirs(OUT, exist_ok=True)
    for lv in POOL:
        name = lv["name"]
        write_json(os.path.join(OUT, name + ".json"), lv["layout"])
        with open(os.path.join(OUT, name + ".solve.script"), "w", encoding="utf-8") as f:
            f.write(lv["solve"])
        with open(os.path.join(OUT, name + ".wrong.script"), "w", encoding="utf-8") as f:
            f.write(lv["wrong"])
        write_json(os.path.join(OUT, name + ".package"), {
            "comment": "The challenge level %s as the only level of package 1 (for the level verifier)." % name,
            "levelFolder": "Levels/Tantangan",
            "packages": [{"levelPackageName": "Tantangan", "packageId": -1,
                          "levelInfoList": [{"levelName": name, "difficulty": "VeryHard"}]}]})
    write_json(os.path.join(ASSETS, "Data", "challenge.json"), {
        "comment": "The challenge pool of the time attack (TimeAttackControl.levelPackage): quick levels, "
                   "named by their resource path below Levels/. Written by tests/timeattack/make_pool.py.",
        "pool": True,
        "packages": [{"levelPackageName": "Tantangan", "packageId": -1,
                      "levelInfoList": [{"levelName": FOLDER + "/" + lv["name"], "difficulty": lv["difficulty"]}
                                        for lv in POOL]}]})
    print("%d challenge levels in %s" % (len(POOL), OUT))


if __name__ == "__main__":
    main()
