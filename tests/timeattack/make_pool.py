#!/usr/bin/env python3
"""Writes the challenge pool: the quick levels of assets/Levels/Tantangan/Paket 1 (each
solvable in a few seconds), each with a player script that solves it (<name>.solve.script),
one that makes a wrong move (<name>.wrong.script) and a one-level package list
(<name>.package) for tools/verify-levels, and the pool's own list assets/Data/challenge.json,
whose level names are resource paths below "Levels/" as the time attack loads them.
Run this again after changing a level here."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "levels"))
from make_examples import INK, at, button, call, level, picture, script, text, tile  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
FOLDER = "Tantangan/Paket 1"
OUT = os.path.join(ASSETS, "Levels", FOLDER)

POOL = []


def quick(name, layout, solve, wrong, difficulty="Easy"):
    POOL.append((name, difficulty, layout,
                 script(name + ": solved", solve, 'expect-log "Level Clear"'),
                 script(name + ": a wrong move", wrong, 'expect-log "Wrong Move"\nexpect-no-log "Level Clear"')))


def choice(name, question, hint, answers, right, fonts=None, difficulty="Easy"):
    """A MultipleChoice riddle: answers top to bottom, the right one by its label."""
    kids = []
    ys = [240, 0, -240]
    for i, a in enumerate(answers):
        font = (fonts or {}).get(a, 48)
        if a == right:
            kids.append(button(a, (0, ys[i]), style="secondary", caption=a, caption_color=INK, font=font, extra=[
                {"type": "SwitchSprite", "id": "answer", "fields": {"parent": {"ref": "game"},
                                                                    "defaultSprite": "Sprites/button-secondary-normal",
                                                                    "respondedSprite": "Sprites/button-primary-normal"}}],
                on_click=[call("game", "CallTargetEventHandler", 0), call("game", "OnButtonClick")]))
        else:
            kids.append(button(a, (0, ys[i]), style="secondary", caption=a, caption_color=INK, font=font,
                               on_click=[call("game", "OnWrongMove")]))
    wrong = next(a for a in answers if a != right)
    quick(name, level(name, "MultipleChoice", {"targetList": [{"ref": "answer"}]}, kids, question, hint, difficulty),
          ['tap %s' % at(name, right)], ['tap %s' % at(name, wrong)])


choice("Kilat Ular", "Mana yang tidak punya kaki?", "Ia melata di tanah.", ["Meja", "Ular", "Kursi"], "Ular")
choice("Kilat Handuk", "Makin dipakai mengeringkan, makin basah?", "Ada di kamar mandi.",
       ["Batu", "Api", "Handuk"], "Handuk")
choice("Kilat Bulan", "Nama bulan yang paling pendek?", "Hitung hurufnya, bukan harinya.",
       ["Februari", "Mei", "Juni"], "Mei", difficulty="Normal")
choice("Kilat Ayam", "Ayam jago bertelur di atap. Telurnya jatuh ke mana?", "Siapa yang bertelur?",
       ["Kiri", "Kanan", "Tidak ada"], "Tidak ada", difficulty="Normal")
choice("Kilat Terbesar", "Ketuk angka yang paling besar!", "Besar tulisannya belum tentu besar nilainya.",
       ["9", "12", "7"], "12", fonts={"9": 120, "12": 44, "7": 96}, difficulty="Normal")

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
], "Ketuk bintang dua kali!", "Bintangnya pindah. Kejar!"),
    ['tap %s' % at(name, "Bintang")] * 2, ['tap %s' % at(name, "Hati")])

name = "Kilat Lima Koin"
quick(name, level(name, "TapGame", {"tapCounterLimit": 5, "targetList": [{"ref": "coin"}]}, [
    picture("Koin", "Sprites/coin", (0, 60), (320, 320), extra=[
        {"type": "CounterButton", "id": "coin", "fields": {"parent": {"ref": "game"}, "maxCounter": 0}}],
        on_click=[call("coin", "CounterClick")]),
    picture("Hati", "Sprites/heart", (0, -420), (200, 200), extra=[
        {"type": "ComponentObject", "id": "heart", "fields": {"parent": {"ref": "game"}}}],
        on_click=[call("heart", "ReportWrong")]),
], "Ketuk koinnya lima kali, cepat!", "Satu, dua, tiga, empat, lima."),
    ['tap %s' % at(name, "Koin")] * 5, ['tap %s' % at(name, "Hati")])

# ---- TapItAll: every coin, the small one beside the instruction too.
name = "Kilat Semua Koin"
coins = [("Koin Besar", (-220, 40), (260, 260)), ("Koin Sedang", (240, -280), (220, 220)),
         ("Koin Kecil", (400, 560), (130, 130))]
kids = []
for i, (n, p, s) in enumerate(coins):
    kids.append(picture(n, "Sprites/coin", p, s, extra=[
        {"type": "ComponentObject", "id": "c%d" % i, "fields": {"parent": {"ref": "game"}}},
        {"type": "VanishObject", "id": "v%d" % i, "fields": {"duration": 0.3}}],
        on_click=[call("game", "TapButton", i), call("v%d" % i, "Vanish")]))
kids.append(picture("Hati", "Sprites/heart", (-240, -440), (200, 200), on_click=[call("game", "OnWrongButton")]))
quick(name, level(name, "TapItAll", {"targetList": [{"ref": "c0"}, {"ref": "c1"}, {"ref": "c2"}],
                                     "levelClearDelay": 0.3}, kids,
                  "Ketuk semua koin!", "Ada satu yang kecil sekali.", "Normal"),
      ['tap %s' % at(name, c[0]) for c in coins] + ["wait 1"], ["tap %s" % at(name, "Hati")], "Normal")

# ---- SequenceButtonsManager: from the largest number down.
name = "Kilat Mundur"
order = [("Tiga", "3", (300, 0)), ("Dua", "2", (-300, 0)), ("Satu", "1", (0, 0))]
kids = []
for i, (n, c, p) in enumerate(order):
    kids.append(button(n, p, size=(240, 240), style="special", caption=c, font=96, extra=[
        {"type": "SequenceButton", "id": "b%d" % i, "fields": {"parent": {"ref": "game"}, "buttonIndex": i}}],
        on_click=[call("b%d" % i, "OnButtonClick")]))
quick(name, level(name, "SequenceButtonsManager", {"targetList": [{"ref": "b0"}, {"ref": "b1"}, {"ref": "b2"}]},
                  kids, "Tekan dari angka terbesar!", "Hitung mundur."),
      ['tap %s' % at(name, n) for n in ("Tiga", "Dua", "Satu")], ['tap %s' % at(name, "Satu")])

# ---- PlusMinusNumber: wheels of a bicycle.
name = "Kilat Roda"
quick(name, level(name, "PlusMinusNumber", {
    "minAnswer": 0, "maxAnswer": 9, "_correctAnswer": 2, "_inputAnswer": 0, "answerText": {"ref": "answer"},
    "plusButton": {"ref": "plus"}, "minusButton": {"ref": "minus"}, "submitButton": {"ref": "submit"}}, [
    text("Angka", "0", pos=(0, 80), size=(300, 240), font=160, text_id="answer"),
    button("Kurang", (-330, 80), size=(200, 200), style="secondary", caption="-", caption_color=INK, font=96,
           button_id="minus"),
    button("Tambah", (330, 80), size=(200, 200), style="secondary", caption="+", caption_color=INK, font=96,
           button_id="plus"),
    button("Jawab", (0, -300), caption="Jawab", button_id="submit"),
], "Berapa roda sebuah sepeda?", "Sepeda roda dua."),
    ['tap %s' % at(name, "Tambah")] * 2 + ['tap %s' % at(name, "Jawab")], ['tap %s' % at(name, "Jawab")])

# ---- Calculator: one digit.
name = "Kilat Hitung"
keys = [button("Tombol %d" % d, (0, 0), size=(200, 160), style="secondary", caption="", caption_color=INK,
               button_id="d%d" % d) for d in range(10)]
keypad = {"name": "Papan", "rect": {"pos": [0, -150], "size": [680, 632]},
          "components": [{"type": "GridLayoutGroup", "fields": {"cellSize": [200, 140], "spacing": [24, 24],
                                                                "constraint": "FixedColumnCount", "constraintCount": 3,
                                                                "childAlignment": "UpperCenter"}}],
          "children": [keys[d] for d in (1, 2, 3, 4, 5, 6, 7, 8, 9)] + [
              button("Hapus", (0, 0), size=(200, 140), style="danger", caption="Hapus", font=40,
                     on_click=[call("calc", "OnClearButtonClick")]),
              keys[0],
              button("OK", (0, 0), size=(200, 140), caption="OK", on_click=[call("calc", "OnOkButtonClick")])]}
quick(name, level(name, "LevelParent", {}, [
    {"name": "Layar", "rect": {"pos": [0, 360], "size": [680, 200]}, "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/input-field"}},
        {"type": "SwitchColor", "id": "flash", "fields": {"parent": {"ref": "game"}, "defaultColor": "#ffffff",
                                                          "SwitchedColor": "#8ce99a", "duration": 0.3}}],
     "children": [text("Angka", "", size=(640, 180), font=96, text_id="display", anchors="center")]},
    {"name": "Kalkulator", "rect": {"pos": [0, 0], "size": [10, 10]}, "components": [
        {"type": "Calculator", "id": "calc", "fields": {"parent": {"ref": "game"}, "view": {"ref": "flash"},
                                                        "numberText": {"ref": "display"}, "_typedAnswer": "7",
                                                        "numberList": [{"ref": "d%d" % d} for d in range(10)]}}]},
    keypad,
], "Berapa 3 + 4?", "Ketik angkanya, lalu OK."),
    ['tap %s' % at(name, "Papan/Tombol 7"), 'tap %s' % at(name, "Papan/OK")],
    ['tap %s' % at(name, "Papan/Tombol 8"), 'tap %s' % at(name, "Papan/OK")])

# ---- DontTouchMe: in a race against the clock, the answer is to do nothing.
name = "Kilat Diam"
quick(name, level(name, "DontTouchMe", {"timer": 1.5, "targetList": [{"ref": "face"}]}, [
    {"name": "Layar", "rect": {"anchors": "stretch", "offsetMin": [0, 0], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "Button", "fields": {"onClick": [call("game", "OnClick")]}}]},
    picture("Wajah", "Sprites/heart", (0, 160), (320, 320), extra=[
        {"type": "SwitchSprite", "id": "face", "fields": {"parent": {"ref": "game"}, "defaultSprite": "Sprites/heart",
                                                          "respondedSprite": "Sprites/heart-empty"}}]),
    button("Tekan", (0, -300), style="danger", caption="TEKAN!", on_click=[call("game", "OnClick")]),
], "Cepat, cepat! Eh... jangan sentuh apa pun.", "Waktunya jalan terus. Biarkan saja.", "Hard"),
    ["wait 2"], ['tap %s' % at(name, "Tekan")], "Hard")

# ---- JumbleWords: three letters.
name = "Kilat Api"
quick(name, level(name, "JumbleWords", {"_answerWord": "API", "fixedColumnCount": 3, "additionalChar": "",
                                        "alphabetButton": {"ref": "tile"}, "answerWordText": {"ref": "typed"}}, [
    {"name": "Jawaban", "rect": {"pos": [0, 420], "size": [900, 180]}, "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/tile-slot"}},
        {"type": "Button", "fields": {"onClick": [call("game", "OnAnswerTextClick")]}}],
     "children": [text("Teks", "", size=(860, 160), font=88, text_id="typed", anchors="center")]},
    {"name": "Grid", "rect": {"pos": [0, -40], "size": [640, 220]}, "components": [
        {"type": "GridLayoutGroup", "fields": {"cellSize": [180, 180], "spacing": [24, 24],
                                               "constraint": "FixedColumnCount", "constraintCount": 3,
                                               "childAlignment": "MiddleCenter"}}],
     "children": [tile()]},
    button("Jawab", (0, -440), caption="Jawab", on_click=[call("game", "OnConfirmAnswerButtonClick")]),
], "Susun hurufnya: panas dan menyala.", "Jangan dipegang, nanti terbakar.", "Normal"),
    ['tap %s' % at(name, "Grid/%s button" % c) for c in "API"] + ['tap %s' % at(name, "Jawab")],
    ['tap %s' % at(name, "Grid/P button"), 'tap %s' % at(name, "Grid/A button"), 'tap %s' % at(name, "Grid/I button"),
     'tap %s' % at(name, "Jawab")], "Normal")


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, difficulty, layout, solve, wrong in POOL:
        write_json(os.path.join(OUT, name + ".json"), layout)
        with open(os.path.join(OUT, name + ".solve.script"), "w", encoding="utf-8") as f:
            f.write(solve)
        with open(os.path.join(OUT, name + ".wrong.script"), "w", encoding="utf-8") as f:
            f.write(wrong)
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
                      "levelInfoList": [{"levelName": FOLDER + "/" + name, "difficulty": difficulty}
                                        for name, difficulty, _, _, _ in POOL]}]})
    print("%d challenge levels in %s" % (len(POOL), OUT))


if __name__ == "__main__":
    main()
