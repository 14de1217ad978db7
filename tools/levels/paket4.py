"""Paket 4: the last stretch; the answer often hides where nobody looks."""
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at
from kinds import (tap, hop, vanish, choice_level, sequence_level, number_level, calculator_level, jumble_level,
                   multi_jumble_level, hangman_level, picture_level, WAIT_DELAYED)

from motion import tool_then_steps, stored_drop_level, drop_level, shake_level, attitude_level, hidden_level, push_level, swipe_level, falling_level, slide_level, drive_level

LEVELS = []


def add(name, difficulty, built):
    LEVELS.append((name, difficulty) + built)


def wiggle(vid):
    return {"type": "RotateObject", "id": vid, "fields": {"angle": -12, "speed": 0.2}}


# TapGame: find the sun behind the cloud, then tap it once per letter of MATAHARI.
n = "Matahari Sembunyi"
add(n, "VeryHard", (level(n, "TapGame", {"tapCounterLimit": 8, "targetList": [{"ref": "sun"}]}, [
    text("Hitungan Ketuk", "", pos=(0, -560), size=(600, 100), font=44, extra=[
        {"type": "CoinCounter", "id": "count", "fields": {"prefixString": "Ketukan:", "counter": 0}}]),
    emoji("Matahari", "☀️", (120, 260), 300, on_click=[call("sun", "CounterClick"), call("count", "AddCounter", 1)], extra=[
        piece("CounterButton", "sun", maxCounter=0),
        {"type": "ScaleObject", "fields": {"scale": 1.25, "rescaleX": True, "rescaleY": True, "speed": 0.3}}]),
    # The cloud is dragged off the sun (or tapped aside).
    emoji("Awan", "☁️", (120, 240), 460, on_click=[call("cloudMove", "WhenActive")], extra=[
        {"type": "DragObject", "id": "cloud", "fields": {"parent": {"ref": "game"}, "dragType": "Free"}},
        {"type": "SwitchPosition", "id": "cloudMove", "fields": {"positionList": [[120, 240], [-260, -420]]}}]),
    emoji("Bulan", "🌙", (-300, -60), 220, on_click=[call("moon", "ReportWrong"), call("moon", "RaiseViewActive")],
          extra=[piece(piece_id="moon"), wiggle("mw")]),
], "Ketuk matahari sebanyak jumlah hurufnya!", "Mataharinya malu, dia bersembunyi. Lalu hitung huruf namanya.",
    "VeryHard"),
    ['drag-by %s -380 -620' % at(n, "Awan")] + [tap(at(n, "Matahari"))] * 8, [tap(at(n, "Bulan"))]))

# TapItAll: the red give-up button is red too.
n = "Serba Merah"
reds = [("Apel", "🍎", (-300, 330)), ("Stroberi", "🍓", (0, 330)), ("Cabai", "🌶️", (300, 330))]
kids = []
for i, (rn, ch, p) in enumerate(reds):
    kids.append(emoji(rn, ch, p, 220, on_click=[call("game", "TapButton", i), call("v%d" % i, "Vanish")],
                      extra=[piece(piece_id="r%d" % i), vanish("v%d" % i)]))
kids += [emoji("Pisang", "🍌", (-200, 40), 220, on_click=[call("game", "OnWrongButton"), call("tilt", "Rotating")],
               extra=[{"type": "RotateThing", "id": "tilt", "fields": {"rotateType": "Z", "angle": -25, "speed": 0.3}}]),
         emoji("Brokoli", "🥦", (200, 40), 220, on_click=[call("game", "OnWrongButton")]),
         button("Menyerah", (0, -420), style="danger", caption="Menyerah",
                on_click=[call("game", "TapButton", 3), call("v3", "Vanish")],
                extra=[piece(piece_id="r3"), vanish("v3")])]
add(n, "VeryHard", (level(n, "TapItAll", {"targetList": [{"ref": "r%d" % i} for i in range(4)]}, kids,
                          "Ketuk semua yang berwarna merah!", "Warna merah tidak cuma ada di buah dan sayur. Jangan menyerah... atau justru?",
                          "VeryHard"),
    [tap(at(n, r[0])) for r in reds] + [tap(at(n, "Menyerah")), WAIT_DELAYED], [tap(at(n, "Pisang"))]))

# MoveToPoints: a stubborn goat backs away when it is pulled.
n = "Kambing Ngambek"
add(n, "Normal", drive_level(n, "Kambingnya ngambek, tidak mau pulang. Bawa dia ke kandang!", "Kambing yang keras kepala malah mundur kalau ditarik.",
                             "Normal", ("Kambing", "🐐"), ("Kandang", "🛖"), "Dorong", "Tarik", flip=True))

# DontTouchMe: the pie is straight out of the oven.
n = "Kue Panas"
add(n, "Easy", (level(n, "DontTouchMe", {"timer": 8}, [
    {"name": "Layar", "rect": {"anchors": "stretch", "offsetMin": [0, 200], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "Button", "fields": {"onClick": [call("game", "OnClick"), call("hot", "ChangeText")]}},
                    {"type": "RandomClick", "fields": {"lightRingClone": {"ref": "ring"}, "animationScale": 3, "animationDuration": 1}}]},
    {"name": "Cetakan Cincin", "active": False, "children": [
        picture("Cincin", "Sprites/page-dot-on", (0, 0), (120, 120), node_id="ring")]},
    emoji("Kue", "🥧", (0, 60), 380),
    emoji("Uap", "♨️", (0, 330), 160, extra=[
        {"type": "SwitchText", "id": "hot", "fields": {"parent": {"ref": "game"}, "defaultString": "♨️",
                                                       "switchedString": "🔥"}}]),
    button("Makan", (0, -420), size=(520, 176), style="danger", caption="Makan sekarang", on_click=[call("game", "OnClick")]),
], "Kuenya baru keluar dari oven. Masih panas sekali!", "Kue panas bikin lidah melepuh. Biarkan dingin dulu.",
    "Easy"),
    ["wait 9"], [tap(at(n, "Makan"))]))

# WaitingComponent: the sky darkens and the first star comes out.
n = "Bintang Pertama"
add(n, "Hard", (level(n, "LevelParent", {}, [
    {"name": "Senja", "rect": rect((0, 0), (10, 10)), "components": [
        piece("WaitingComponent", "wait", duration=8, isNeedToResetTimer=True,
              WhenTimeUpEvent=[call("night", "SetActive", True), call("star", "SetActive", True),
                               call("sun", "SetActive", False)])]},
    {"name": "Malam", "id": "night", "active": False, "rect": {"anchors": "stretch", "offsetMin": [0, 0],
                                                               "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#1b2a4ad9", "raycastTarget": False}}]},
    emoji("Matahari", "🌇", (0, 0), 380, node_id="sun", on_click=[call("wait", "ReportWrong")]),
    emoji("Bintang", "⭐", (220, 300), 200, node_id="star", active=False, on_click=[call("game", "CallResultHandler")]),
], "Ketuk bintang pertama yang muncul!", "Bintang baru kelihatan kalau langitnya sudah gelap.", "Hard"),
    ["wait 9", tap(at(n, "Bintang"))], [tap(at(n, "Matahari"))]))

# DragAndDropManager: the chick goes back to the hen; the duckling is not hers.
n = "Induk Ayam"
add(n, "Easy", drop_level(n, "Anak-anak ayamnya tersesat. Antar mereka ke induknya!", "Induk ayam hanya mau anaknya sendiri.",
                          "Easy", ("Induk", "🐔", (0, 160), (420, 420)), ("Anak Ayam", "🐥", (-330, -420)),
                          [("Bebek", "🦆", (330, -420))], follower=("Adik Ayam", "🐤", 170)))

# AcceleroMultipleObjects: the marbles roll into the hole when the phone is tilted.
n = "Kelereng"
add(n, "Hard", slide_level(n, "Masukkan semua kelereng ke dalam lubang!", "Kelereng selalu menggelinding ke tempat yang lebih rendah.",
                           "Hard", ("Lubang", "🕳️"), [("Kelereng Biru", "🔵", -420), ("Kelereng Merah", "🔴", -260)],
                           ("Kelereng Hijau", "🟢"), "Sentil kelerengnya"))

# SequenceShakeManager: the snow globe snows when it is shaken.
n = "Bola Salju"
add(n, "Normal", falling_level(n, "Buat salju turun di dalam bola kaca!", "Bola salju harus digoyang dulu supaya saljunya turun.",
                               "Normal", ("Bola Kaca", "🔮", (0, 160), 560),
                               [("Salju 1", "❄️", (-150, 330)), ("Salju 2", "❄️", (0, 380)), ("Salju 3", "❄️", (150, 330))],
                               "Tiup bolanya", drop=300))

# MoveObjects: the curtain slides open.
n = "Tirai Jendela"
add(n, "Easy", push_level(n, "Sudah siang! Biarkan cahaya masuk ke kamar.", "Cahaya tertahan tirai. Geser tirainya.", "Easy",
                          ("Tirai", "Sprites/panel-inset", 700, 560, "Tirai", 56), ("Cahaya", "☀️"), "Nyalakan lampu"))

# ShakeManager: salt comes out of a shaken shaker.
n = "Kurang Asin"
add(n, "Normal", shake_level(n, "Supnya kurang asin. Tambahkan garam!", "Garamnya tidak akan keluar sendiri dari tempatnya.",
                             "Normal", ("Garam", "🧂"), 4, "Tambah air"))

# RotatePhone: the phone lies face up to sunbathe.
n = "Berjemur"
add(n, "Hard", attitude_level(n, "Ponselmu kedinginan. Ajak dia berjemur!", "Orang berjemur sambil berbaring menghadap langit.",
                              "Hard", "RotatePhone", "Telentang", "0 0 -1",
                              [emoji("Matahari", "☀️", (0, 360), 260), emoji("Dingin", "🥶", (0, 20), 300)],
                              "Selimuti ponselnya"))

# DragAndSequence: the pan goes on the stove, then the steps of frying an egg.
n = "Goreng Telur"
add(n, "Hard", tool_then_steps(n, "Masak telur ceplok untuk sarapan!", "Tanpa wajan, telurnya mau digoreng di mana? Lalu pikirkan urutannya.",
                               "Hard", ("Kompor", "🔥"), ("Wajan", "🍳"),
                               "Wajannya siap. Sekarang masak telurnya!",
                               ["Nyalakan api", "Tuang minyak", "Pecahkan telur", "Angkat telurnya"], shown=[2, 0, 3, 1]))

TWISTS = {
    "Matahari Sembunyi": "the sun hides behind the cloud (drag it away first), then tap it once per letter of MATAHARI: 8",
    "Serba Merah": "the red Menyerah (give up) button is red too",
    "Kambing Ngambek": "a stubborn goat backs away when pulled: push it from behind three times",
    "Kue Panas": "do nothing for 8 s while the pie cools; eating it now is wrong",
    "Bintang Pertama": "wait for the sky to darken; the first star comes out by itself",
    "Induk Ayam": "drag the chick to the hen (its little sibling tags along); the duck is not her child and costs a move",
    "Kelereng": "no flicking: tilt the phone to the right and the marbles roll into the hole",
    "Bola Salju": "shake the phone like a snow globe: one flake falls with each shake",
    "Tirai Jendela": "push the curtain aside to let the sunlight in",
    "Kurang Asin": "shake the phone like the salt shaker: 4 shakes",
    "Berjemur": "lay the phone down face up, like sunbathing",
    "Goreng Telur": "the pan goes on the stove first, then fire, oil, egg, serve - in that order",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Kelereng", "Bola Salju", "Kurang Asin", "Berjemur", "Matahari Sembunyi", "Serba Merah", "Kue Panas", "Bintang Pertama"}
