#!/usr/bin/env python3
"""Writes the example levels of the whole-device pieces (the HUD as part of the puzzle, the
fake level clear, rules that change after the first move, the real clock and date, the app
switch, typed letters on the on-screen keyboard) into assets/Levels/Examples/Paket 1, with
their solve and wrong-move scripts and one-level package lists, as make_examples.py does,
and adds them to assets/Levels/Examples/examples.package. Run this again after changing a
level here."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "tools", "levels")))
from layout_kit import INK, at, button, call, emoji, level, piece, rect, text  # noqa: E402
from templates import keyboard_instance  # noqa: E402

sys.path.insert(0, HERE)
import make_examples  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Levels", "Examples", "Paket 1"))
ALL = os.path.normpath(os.path.join(OUT, "..", "examples.package"))
HUD = "Canvas/HUD"
EXAMPLES = []


def script(title, lines, expect):
    return "\n".join(['# %s' % title, 'scene "Game Scene"', 'wait 0.5'] + lines + expect) + "\n"


def example(name, layout, solve, wrong):
    EXAMPLES.append((name, layout,
                     script(name + ": solved", solve, ['expect-log "Level Clear"']),
                     script(name + ": a wrong move", wrong, ['expect-log "Wrong Move"', 'expect-no-log "Level Clear"'])))


def holder(name, component, node_id=None, active=True):
    """A node that only carries a piece."""
    n = {"name": name, "rect": rect((0, 0), (10, 10)), "components": [component]}
    if node_id:
        n["id"] = node_id
    if not active:
        n["active"] = False
    return n


def bubble(name, value, pos, node_id, active=False):
    n = {"name": name, "id": node_id, "rect": rect(pos, (900, 220)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/bubble-think", "raycastTarget": False}}],
         "children": [text("Teks", value, size=(800, 160), font=48)]}
    if not active:
        n["active"] = False
    return n


def off(node):
    """The node starts switched off."""
    node["active"] = False
    return node


def wrong_on(target):
    return [call(target, "ReportWrong")]


# ---- HudTarget on the level counter: the number asked for is the HUD's.
name = "Contoh Angka Level"
example(name, level(name, "LevelParent", {}, [
    holder("Penghitung", piece("HudTarget", "hud", control="LevelCounter")),
    button("Angka 2", (-320, 0), size=(240, 240), style="secondary", caption="2", font=110, on_click=wrong_on("hud")),
    button("Angka 5", (0, 0), size=(240, 240), style="secondary", caption="5", font=110, on_click=wrong_on("hud")),
    button("Angka 9", (320, 0), size=(240, 240), style="secondary", caption="9", font=110, on_click=wrong_on("hud")),
], "Kamu sekarang di level berapa? Ketuk angkanya!", "Angka yang benar tidak ada di tengah layar.", "Hard"),
    ['tap "%s/Level Counter"' % HUD], ['tap %s' % at(name, "Angka 5")])

# ---- HudTarget CoinDrag: pay the cat with a coin dragged out of the coin counter; the
# balance stays as it was.
name = "Contoh Koin Kucing"
example(name, level(name, "LevelParent", {}, [
    holder("Kasir", piece("HudTarget", "hud", control="CoinDrag", dropTarget={"ref": "kucing"}, useCount=2,
                          OnHudUse=[call("ikan", "SetActive", True)])),
    emoji("Kucing", "\U0001F431", (0, 120), 420, node_id="kucing", on_click=wrong_on("hud")),
    emoji("Ikan", "\U0001F41F", (300, -200), 220, node_id="ikan", active=False),
    button("Bayar", (0, -560), style="coin", caption="Bayar", on_click=wrong_on("hud")),
], "Kucing ini jualan ikan. Harganya dua koin!", "Koinmu tidak ada di dalam tombol.", "Hard"),
    ['drag "%s/Coins" to %s' % (HUD, at(name, "Kucing")), 'expect-active %s' % at(name, "Ikan"),
     'expect-text "%s/Coins/Coin Text" "500"' % HUD, 'expect-no-log "Level Clear"',
     'drag "%s/Coins" to %s' % (HUD, at(name, "Kucing"))],
    ['tap %s' % at(name, "Bayar")])

# ---- HudTarget on the pause button: resting is the answer.
name = "Contoh Jeda"
example(name, level(name, "LevelParent", {}, [
    holder("Istirahat", piece("HudTarget", "hud", control="Pause")),
    emoji("Pelari", "\U0001F3C3", (0, 200), 420),
    button("Lari", (0, -420), size=(560, 200), caption="Lari terus!", font=56, on_click=wrong_on("hud")),
], "Pelari ini sudah lari seharian. Bantu dia menang!", "Pelari juga butuh jeda.", "Hard"),
    ['tap "%s/Pause Button"' % HUD, 'expect-no-log "Pause menu is null"'], ['tap %s' % at(name, "Lari")])

# ---- HudTarget on the hint button: this level's hint is free and says something else.
name = "Contoh Petunjuk"
example(name, level(name, "LevelParent", {}, [
    holder("Bisikan", piece("HudTarget", "hud", control="Hint", answer="None",
                            OnHudUse=[call("bisik", "SetActive", True)])),
    bubble("Bisikan Teks", "Psst... yang benar yang paling kecil.", (0, 300), "bisik"),
    emoji("Bintang Besar", "\u2B50", (-220, -60), 360, on_click=wrong_on("hud")),
    emoji("Bintang Kecil", "\u2B50", (300, -240), 140, on_click=[call("hud", "ReportSuccess")]),
], "Cuma satu bintang yang benar. Tanya petunjuk saja, kali ini gratis!", "Yang benar yang paling kecil.",
    "Normal"),
    ['tap "Canvas/Bottom Bar/Hint Button"', 'expect-active %s' % at(name, "Bisikan Teks"),
     'expect-text "%s/Coins/Coin Text" "500"' % HUD, 'tap %s' % at(name, "Bintang Kecil")],
    ['tap %s' % at(name, "Bintang Besar")])

# ---- FakeLevelClear: the clear is a fake, its "Lanjut" a wrong move; the real button comes
# when the fake has gone.
name = "Contoh Menang Palsu"
example(name, level(name, "LevelParent", {}, [
    holder("Tipuan", {"type": "FakeLevelClear", "id": "fake", "fields": {
        "parent": {"ref": "game"}, "duration": 3, "shownWith": [{"ref": "lanjut"}],
        "OnFakeHidden": [call("asli", "SetActive", True), call("ketahuan", "SetActive", True)]}}),
    button("Tombol", (0, -100), size=(600, 220), caption="Menang!", font=64, node_id="tombol",
           on_click=[call("fake", "ShowFake"), call("tombol", "SetActive", False)]),
    off(button("Lanjut", (0, -470), size=(420, 160), caption="Lanjut", node_id="lanjut",
               on_click=[call("fake", "ReportWrong"), call("fake", "HideFake")])),
    text("Ketahuan", "Eits, yang tadi cuma pura-pura!", pos=(0, 260), size=(960, 140), node_id="ketahuan",
         active=False),
    off(button("Tombol Asli", (0, -100), size=(600, 220), style="secondary", caption="Menang beneran",
               font=56, node_id="asli", on_click=[call("fake", "ReportSuccess")])),
], "Tekan tombolnya, lalu kamu menang!", "Ucapan selamat yang terlalu cepat patut dicurigai.", "Hard"),
    ['tap %s' % at(name, "Tombol"), 'wait 0.5', 'expect-active "Canvas/Win Panel"',
     'expect-no-log "Level Clear"', 'wait 3', 'expect-inactive "Canvas/Win Panel"',
     'expect-active %s' % at(name, "Tombol Asli"),
     'tap %s' % at(name, "Tombol Asli")],
    ['tap %s' % at(name, "Tombol"), 'wait 0.5', 'tap "Canvas/Win Panel/Lanjut"'])

# ---- RuleSwitch: after the first tap the star stops counting and the moon is the answer.
name = "Contoh Aturan Baru"
example(name, level(name, "LevelParent", {}, [
    holder("Aturan", {"type": "RuleSwitch", "id": "rules", "fields": {
        "parent": {"ref": "game"}, "newInstruction": "Eh, aturannya ganti! Sekarang ketuk bulannya.",
        "newHint": "Baca lagi perintahnya.",
        "firstRules": [{"ref": "bintang1"}], "secondRules": [{"ref": "bintang2"}, {"ref": "bulan"}]}}),
    emoji("Bintang", "\u2B50", (-200, 0), 320, node_id="bintang1", on_click=[call("rules", "RaiseViewActive")]),
    emoji("Bintang Lagi", "\u2B50", (-200, 0), 320, node_id="bintang2", on_click=wrong_on("rules")),
    emoji("Bulan", "\U0001F319", (260, -300), 260, node_id="bulan", on_click=[call("rules", "ReportSuccess")]),
], "Ketuk bintangnya tiga kali!", "Perintahnya tidak selalu sama.", "Normal"),
    ['tap %s' % at(name, "Bintang"),
     'expect-text %s "Eh, aturannya ganti! Sekarang ketuk bulannya."' % at(name, "Instruction"),
     'tap %s' % at(name, "Bulan")],
    ['tap %s' % at(name, "Bintang"), 'tap %s' % at(name, "Bintang Lagi")])

# ---- ClockAnswer MinuteChanged: the level clears when the phone's clock reaches the next
# minute; "Sudah!" before that is a wrong move.
name = "Contoh Jam Sekarang"
example(name, level(name, "LevelParent", {}, [
    holder("Jam", {"type": "ClockAnswer", "id": "jam", "fields": {
        "parent": {"ref": "game"}, "reading": "MinuteChanged", "clockText": {"ref": "layar"}}}),
    text("Layar", "00:00", pos=(0, 120), size=(700, 260), font=200, text_id="layar"),
    button("Sudah", (0, -420), caption="Sudah!", on_click=[call("jam", "Answer", 0)]),
], "Tunggu sampai menitnya berganti.", "Sabar, sebentar lagi.", "Normal"),
    ['clock "2026-03-02 09:00:50"', 'wait 11'], ['tap %s' % at(name, "Sudah")])

# ---- ClockAnswer DayOfWeek: today's name, on the phone's own date.
name = "Contoh Hari Ini"
days = ["Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"]
example(name, level(name, "LevelParent", {}, [
    holder("Kalender", {"type": "ClockAnswer", "id": "hari", "fields": {
        "parent": {"ref": "game"}, "reading": "DayOfWeek"}}),
    {"name": "Hari", "rect": rect((0, -120), (1000, 700)), "components": [
        {"type": "GridLayoutGroup", "fields": {"cellSize": [300, 150], "spacing": [30, 30],
                                               "constraint": "FixedColumnCount", "constraintCount": 3,
                                               "childAlignment": "MiddleCenter"}}],
     "children": [button(d, (0, 0), size=(300, 150), style="secondary", caption=d, font=52,
                         on_click=[call("hari", "Answer", d)]) for d in days]},
], "Hari ini hari apa?", "Ponselmu tahu jawabannya.", "Easy"),
    ['clock "2026-03-04 10:00:00"', 'tap %s' % at(name, "Hari/Rabu")],
    ['clock "2026-03-04 10:00:00"', 'tap %s' % at(name, "Hari/Senin")])

# ---- AppSwitch: the shy cat comes out while the game is away (another app, another window).
name = "Contoh Pindah Aplikasi"
example(name, level(name, "LevelParent", {}, [
    holder("Malu", {"type": "AppSwitch", "id": "malu", "fields": {
        "parent": {"ref": "game"}, "minSecondsAway": 2}}),
    emoji("Kucing", "\U0001F648", (0, 80), 420, on_click=wrong_on("malu")),
], "Kucing ini pemalu. Dia baru keluar kalau tidak ada yang melihat.",
    "Tinggalkan game ini sebentar, lalu kembali.", "VeryHard"),
    ['time-away 3'], ['tap %s' % at(name, "Kucing")])

# ---- Typed letters on the shared on-screen keyboard: the physical keyboard types as taps of
# the keys would (Backspace deletes, Enter sends).
name = "Contoh Ketik"
example(name, level(name, "TebakGambar", {"_kunciJawaban": "Kucing", "keyboard": {"ref": "kbd/kb"}}, [
    emoji("Gambar", "\U0001F408", (0, 430), 300),
    keyboard_instance(),
], "Hewan apakah ini? Boleh diketik pakai keyboard.", "Suka mengeong.", "Easy"),
    ['type "kucingg"', 'key backspace', 'expect-text %s "KUCING"' % at(name, "Papan Ketik/Ketikan/Teks"),
     'key enter'],
    ['type "anjing"', 'key enter'])


def main():
    make_examples.write_examples(EXAMPLES)
    # Every example in one package: add the ones missing, keep the rest as they are.
    with open(ALL, encoding="utf-8") as f:
        everything = json.load(f)
    listed = everything["packages"][0]["levelInfoList"]
    known = {entry["levelName"] for entry in listed}
    for name, layout, _, _ in EXAMPLES:
        if name not in known:
            listed.append({"levelName": name, "difficulty": layout["root"]["components"][0]["fields"]["difficulty"]})
    with open(ALL, "w", encoding="utf-8") as f:
        json.dump(everything, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("%d example levels in %s" % (len(EXAMPLES), OUT))


if __name__ == "__main__":
    main()
