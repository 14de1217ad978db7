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

# DragAndDropManager: the goat will not be carried; it follows the grass into its pen.
n = "Kambing Ngambek"
goat_in = emoji("Kambing Pulang", "🐐", (0, 0), 200, node_id="goatIn", active=False)
add(n, "Normal", drop_level(n, "Kambingnya ngambek, tidak mau pulang. Bawa dia ke kandang!",
                            "Kambing tidak mau dipaksa. Tapi perutnya gampang dibujuk.", "Normal",
                            ("Kandang", "🛖", (290, 200), (380, 380)), ("Rumput", "🌿", (-300, -420)),
                            [("Kambing", "🐐", (-280, 200))],
                            on_drop=[call("goat", "SetActive", False), call("goatIn", "SetActive", True)]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Kambing":
        node["id"] = "goat"
        node["rect"]["scale"] = [-1, 1]  # facing its pen
    if node["name"] == "Kandang":
        node["children"].append(goat_in)

# AppSwitch: a watched pie never cools; leave the game for a while and it has.
n = "Kue Panas"
add(n, "Easy", (level(n, "LevelParent", {}, [
    emoji("Kue", "🥧", (0, 60), 380, on_click=[call("pie", "ReportWrong")], extra=[piece(piece_id="pie")]),
    emoji("Uap", "♨️", (0, 330), 160),
    {"name": "Keluar Sebentar", "rect": rect((0, 0), (10, 10)), "components": [
        piece("AppSwitch", "away", answer="Success", minSecondsAway=3),
        piece("WaitingComponent", "moan", duration=4, isNeedToResetTimer=False,
              WhenTimeUpEvent=[call("pieTalk", "SetActive", True)])]},
    text("Kata Kue", "Kalau dipelototi terus, aku nggak bisa dingin!", (0, -260), (940, 150), font=48,
         node_id="pieTalk", active=False),
], "Kuenya baru keluar dari oven. Biarkan dingin dulu!",
    "Kue yang ditunggui terus tidak akan dingin. Tinggalkan dia sebentar, sungguhan.", "Easy"),
    ["wait 1", "time-away 10", "wait 0.3"], [tap(at(n, "Kue"))]))

# LevelParent: the stars come out at dusk, but the first star of the day is the sun.
n = "Bintang Pertama"
stars = []
for i, (p, t) in enumerate((((-300, 400), 1.5), ((160, 440), 3), ((-60, 200), 4.5))):
    stars.append({"name": "Waktu %d" % (i + 1), "rect": rect((0, 0), (10, 10)), "components": [
        piece("WaitingComponent", "w%d" % i, duration=t, isNeedToResetTimer=False,
              WhenTimeUpEvent=[call("star%d" % i, "SetActive", True)] + (
                  [call("dusk", "SetActive", True)] if i == 2 else []))]})
    stars.append(emoji("Bintang %d" % (i + 1), "⭐", p, 170, node_id="star%d" % i, active=False,
                       on_click=[call("st%d" % i, "ReportWrong")], extra=[piece(piece_id="st%d" % i)]))
add(n, "Hard", (level(n, "LevelParent", {}, [
    {"name": "Langit Senja", "rect": {"anchors": "stretch", "offsetMin": [0, 560], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffd9a8", "raycastTarget": False}}]},
    {"name": "Gelap", "id": "dusk", "active": False,
     "rect": {"anchors": "stretch", "offsetMin": [0, 560], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#4a3f9a73", "raycastTarget": False}}]},
    emoji("Matahari", "☀️", (300, -120), 260, on_click=[call("game", "CallResultHandler")]),
    {"name": "Bukit", "rect": rect((0, -300), (1080, 300)),
     "components": [{"type": "Image", "fields": {"color": "#40c463", "raycastTarget": False}}]},
    emoji("Rumah", "🏡", (-280, -230), 220),
] + stars, "Ketuk bintang pertama yang kamu lihat hari ini!",
    "Bintang yang paling dekat dengan bumi sudah menemanimu sejak pagi.", "Hard"),
    ["wait 5", tap(at(n, "Matahari"))], ["wait 2", tap(at(n, "Bintang 1"))]))

# DragAndDropManager: cold eggs are warmed by the hen sitting on them; the fire would cook them.
n = "Induk Ayam"
add(n, "Easy", drop_level(n, "Telur-telur ini kedinginan. Hangatkan mereka!",
                          "Di kandang tidak ada selimut atau pemanas. Yang ada cuma penghuninya.", "Easy",
                          ("Sarang", "🥚🥚", (0, 180), (620, 360)), ("Induk", "🐔", (-300, -420)),
                          [("Api", "🔥", (300, -420))], target_font=170,
                          on_drop=[call("henOn", "SetActive", True)]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Sarang":
        node["children"].append(emoji("Induk Mengeram", "🐔", (0, 40), 300, node_id="henOn", active=False))

# AcceleroMultipleObjects: the marbles roll into the hole when the phone is tilted.
n = "Kelereng"
add(n, "Hard", slide_level(n, "Masukkan semua kelereng ke dalam lubang!", "Kelereng selalu menggelinding ke tempat yang lebih rendah.",
                           "Hard", ("Lubang", "🕳️"), [("Kelereng Biru", "🔵", -420), ("Kelereng Merah", "🔴", -260)],
                           ("Kelereng Hijau", "🟢"), "Sentil kelerengnya"))

# TwoFingerTurn: a snow globe snows once it is turned over; turned with two fingers to 180
# degrees it snows. Putting it in the freezer is the wrong move.
n = "Bola Salju"
add(n, "Normal", (level(n, "LevelParent", {}, [
    {"name": "Bola Kaca", "rect": rect((0, 180), (460, 520)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("TwoFingerTurn", "globe", target={"ref": "globeImg"}, targetAngle=180, tolerance=25,
              OnReachAngle=[call("snow", "SetActive", True)])], "children": [
        picture("Gambar Bola", "Sprites/bola-salju", (0, 0), (460, 520), node_id="globeImg")]},
    text("Salju", "❄️ ❄️ ❄️", (0, -180), (700, 140), font=96, bold=False, node_id="snow", active=False),
    emoji("Es Batu", "🧊", (300, -380), 180, on_click=[call("globe", "ReportWrong")]),
], "Buat salju turun di dalam bola kaca!",
    "Bola salju biasanya dibalik dulu, baru saljunya turun. Yang dibalik bolanya di layar, bukan ponselmu.", "Normal"),
    ["turn %s 180" % at(n, "Bola Kaca")], [tap(at(n, "Es Batu"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Bola Kaca":
        node["children"][0]["components"][0]["fields"]["raycastTarget"] = False

# MultipleChoice: the huge shadow on the curtain is only the cat sitting by the lamp.
n = "Tirai Jendela"
add(n, "Easy", choice_level(n, "Ada bayangan besar di balik tirai! Siapa itu?",
                            "Bayangan bisa jauh lebih besar dari pemiliknya. Lihat bentuknya baik-baik.", "Easy",
                            ["Hantu", "Kucing", "Raksasa"], "Kucing", pos0=(0, -130), gap=190, size=(600, 160),
                            extra=[picture("Tirai", "Sprites/bayangan-tirai", (0, 310), (460, 500))]))

# HudTarget (CoinDrag): the salt is finished; a coin dragged out of the coin counter to the
# stall buys some (the balance is not touched).
n = "Kurang Asin"
add(n, "Normal", (level(n, "LevelParent", {}, [
    emoji("Sup", "🍲", (-260, 330), 240),
    picture("Tempat Garam", "Sprites/garam-kosong", (-260, 80), (170, 246),
            on_click=[call("empty", "ReportWrong"), call("shakeIt", "Rotate")],
            extra=[piece(piece_id="empty"), {"type": "RotateObject", "id": "shakeIt",
                                              "fields": {"angle": 25, "speed": 0.15}}]),
    text("Kosong", "kosong", (-260, -80), (300, 70), font=40, bold=False),
    {"name": "Warung", "id": "stall", "rect": rect((250, 170), (420, 520)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}}], "children": [
        emoji("Bu Warung", "👩", (0, 80), 240),
        emoji("Bungkus Garam", "🧂", (130, -60), 110),
        text("Papan", "Garam: 1 koin", (0, -170), (380, 90), font=44)]},
    emoji("Garam Baru", "🧂", (-80, 80), 150, node_id="bought", active=False),
    {"name": "Bayar", "rect": rect((0, 0), (10, 10)), "components": [
        piece("HudTarget", "pay", control="CoinDrag", answer="Success", dropTarget={"ref": "stall"},
              OnHudUse=[call("bought", "SetActive", True)])]},
], "Supnya kurang asin, garamnya habis. Beli di warung!",
    "Bu Warung cuma minta satu koin. Koinmu kan banyak.", "Normal"),
    ['drag "Canvas/HUD/Coins" to %s' % at(n, "Warung"), "wait 0.3",
     'expect-active %s' % at(n, "Garam Baru"), 'expect-no-log "spent coin"'],
    [tap(at(n, "Tempat Garam"))]))

# RotatePhone: the phone lies face up to sunbathe.
n = "Berjemur"
add(n, "Hard", attitude_level(n, "Ponselmu kedinginan. Ajak dia berjemur!", "Orang berjemur sambil berbaring menghadap langit.",
                              "Hard", "RotatePhone", "Telentang", "0 0 -1",
                              [emoji("Matahari", "☀️", (0, 360), 260), emoji("Dingin", "🥶", (0, 20), 300)],
                              "Selimuti ponselnya"))

# FakeLevelClear: the egg fries and a level clear shows, but the stove still burns; "Lanjut"
# on the fake costs a move, turning the fire off (a tap on it) is the real clear. The egg is
# an InteractedDrag: landing in the pan fries it without clearing the level.
n = "Goreng Telur"
from motion import backdrop
pan = {"name": "Wajan", "tag": "Wajan", "rect": rect((0, 230), (520, 316)), "components": [
    {"type": "Image", "fields": {"sprite": "Sprites/wajan", "preserveAspect": True}}], "children": [
    emoji("Telur Matang", "🍳", (-40, 10), 220, node_id="cooked", active=False)]}
egg = emoji("Telur", "🥚", (-300, -420), 220, node_id="egg", hit=True, extra=[
    {"type": "InteractedDrag", "fields": {
        "parent": {"ref": "game"}, "dragType": "Free", "dropAreaTag": "Wajan", "dropAreaGameObject": {"ref": "pan"},
        "OnConditionMet": [call("egg", "SetActive", False), call("cooked", "SetActive", True),
                           call("fireDecor", "SetActive", False), call("fireLive", "SetActive", True),
                           call("fakeClear", "ShowFake")]}}])
pan["id"] = "pan"
add(n, "Hard", (level(n, "LevelParent", {}, [
    backdrop(),
    emoji("Api", "🔥", (-40, 20), 200, node_id="fireDecor"),
    emoji("Api Kompor", "🔥", (-40, 20), 200, node_id="fireLive", active=False,
          on_click=[call("stove", "ReportSuccess"), call("fireLive", "SetActive", False)],
          extra=[piece(piece_id="stove")]),
    pan,
    egg,
    button("Lanjut", (0, -640), size=(440, 160), caption="Lanjut", node_id="next", active=False,
           on_click=[call("fakeClear", "ReportWrong"), call("fakeClear", "HideFake")]),
    {"name": "Selesai Palsu", "rect": rect((0, 0), (10, 10)), "components": [
        piece("FakeLevelClear", "fakeClear", duration=0, shownWith=[{"ref": "fireLive"}, {"ref": "next"}],
              OnFakeShown=[call("next", "SetActive", True)], OnFakeHidden=[call("next", "SetActive", False)])]},
], "Masak telur ceplok untuk sarapan!",
    "Sebelum meninggalkan dapur, periksa lagi kompornya.", "Hard"),
    ['drag %s to %s' % (at(n, "Telur"), at(n, "Wajan")), "wait 0.5", 'expect-no-log "Level Clear"',
     'tap "Canvas/Win Panel/Api Kompor"'],
    ['drag %s to %s' % (at(n, "Telur"), at(n, "Wajan")), "wait 0.5", 'tap "Canvas/Win Panel/Lanjut"']))

TWISTS = {
    "Matahari Sembunyi": "the sun hides behind the cloud (drag it away first), then tap it once per letter of MATAHARI: 8",
    "Serba Merah": "the red Menyerah (give up) button is red too",
    "Kambing Ngambek": "the goat cannot be dragged; drag the grass into the pen and it follows",
    "Kue Panas": "a watched pie never cools: leave the game (switch apps) for a few seconds and it has; eating it is wrong",
    "Bintang Pertama": "the stars of the evening come out one by one, but the first star seen today is the sun",
    "Induk Ayam": "the cold eggs are warmed by the hen sitting on them; the fire would cook them",
    "Kelereng": "no flicking: tilt the phone to the right and the marbles roll into the hole",
    "Bola Salju": "a snow globe snows once it is turned over: turn it with two fingers to 180 degrees",
    "Tirai Jendela": "the monster-sized shadow on the curtain has a cat's ears, whiskers and tail",
    "Kurang Asin": "the salt is finished: drag a coin out of the HUD's coin counter to the stall (the balance stays)",
    "Berjemur": "lay the phone down face up, like sunbathing",
    "Goreng Telur": "the egg fries and a level clear shows, but it is fake: the stove still burns; turn the fire off",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Goreng Telur", "Kelereng", "Kurang Asin", "Berjemur", "Matahari Sembunyi", "Serba Merah", "Kue Panas", "Bintang Pertama"}
