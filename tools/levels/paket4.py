"""Paket 4 (Di Kampung): holidays at Grandma's in the village: the sun and the night sky, the rice
field, the goat and the hens, the river, the neighbour's mango tree, Grandma's kitchen and sayings."""
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at, still, level_adder, box
from kinds import (tap, hop, vanish, choice_level, sequence_level, number_level, calculator_level, jumble_level,
                   multi_jumble_level, hangman_level, picture_level, WAIT_DELAYED)

from motion import backdrop, tool_then_steps, stored_drop_level, drop_level, shake_level, attitude_level, hidden_level, push_level, swipe_level, falling_level, slide_level, drive_level

LEVELS = []
add = level_adder(LEVELS)


def wiggle(vid):
    return {"type": "RotateObject", "id": vid, "fields": {"angle": -12, "speed": 0.2}}


def say(name, value, pos, node_id, width=960, font=46, active=False, color=INK):
    """A line that shows after a move (what the picture says back); it takes no hits."""
    return still(text(name, value, pos, (width, 110), font=font, node_id=node_id, active=active, color=color))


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

# MultipleChoice: the sulking goat does the opposite of every order, so "Jangan pulang!" sends it
# home; "Ayo pulang!" only makes it dig its hooves in.
n = "Kambing Ngambek"
add(n, "Normal", choice_level(n, "Kambing Nenek ngambek. Suruh dia masuk kandang!",
                              "Kambing yang lagi ngambek itu mirip adik kecil yang lagi ngambek: semua disuruh, semua dibantah.",
                              "Normal", ["Ayo pulang!", "Jangan pulang!", "Gendong saja"], "Jangan pulang!",
                              pos0=(0, -130), gap=210, size=(640, 176), extra=[
                                  still(emoji("Kambing", "🐐", (-250, 330), 280)),
                                  still(emoji("Kandang", "🛖", (300, 350), 280)),
                                  say("Kata Kambing", "\"Pokoknya aku nggak mau nurut! 😤\"", (0, 110), None,
                                      active=True, font=48)]))
LEVELS[-1][4][:] = [tap(at(n, "Ayo pulang!"))]  # the wrong move: the plain order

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

# PlusMinusNumber: three chicks peck about; two more hide under their mother's wings. The hen
# slides aside along her row (a sideways drag), so she never ends up over the instruction; the
# chicks in sight are drawn over her.
n = "Induk Ayam"
chicks = [still(emoji("Anak %d" % (i + 1), "🐥", p, 170)) for i, p in enumerate(((-380, 160), (380, 200), (-160, 40)))]
hidden = [still(emoji("Anak Sembunyi %d" % (i + 1), "🐤", p, 150)) for i, p in enumerate(((-60, 330), (90, 300)))]
hen = emoji("Induk", "🐔", (0, 340), 380, hit=True, extra=[
    {"type": "DragObject", "id": "hen", "fields": {"parent": {"ref": "game"}, "dragType": "Horizontal"}}])
add(n, "Normal", number_level(n, "Telur ayam Nenek baru menetas. Ada berapa anak ayam?",
                              "Anak ayam yang baru menetas suka berlindung di tempat yang hangat dan empuk.", "Normal",
                              5, hi=10, start=0, extra=hidden + [hen] + chicks, field_y=-260, wrong_value=3))
LEVELS[-1][3][:0] = ["drag-by %s 330 0" % at(n, "Induk")]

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

# FlickObject: Grandma's roller blind opens as roller blinds do: a quick tug down and let go,
# and its spring rolls it up. Pushed up fast it jams (a wrong move); a slow drag springs back.
n = "Tirai Jendela"
add(n, "Easy", (level(n, "LevelParent", {}, [
    box("Dinding", (0, -40), (1080, 1160), "#e9dcc3"),
    box("Kusen", (0, 100), (660, 820), "#8b5a2b"),
    box("Langit Pagi", (0, 100), (600, 760), "#bfe3ff"),
    {"name": "Pemandangan", "id": "view", "active": False, "rect": rect((0, 0), (10, 10)), "children": [
        still(emoji("Matahari Pagi", "🌅", (0, 250), 300)),
        still(emoji("Sawah", "🌾", (-150, -100), 200)),
        still(emoji("Sawah 2", "🌾", (150, -100), 200))]},
    box("Gelap", (0, -40), (1080, 1160), "#1b2a4a99", node_id="dark"),
    {"name": "Gulungan", "id": "rolled", "active": False, "rect": rect((0, 460), (600, 60)), "components": [
        {"type": "Image", "fields": {"color": "#8b5a2b", "raycastTarget": False}}]},
    {"name": "Tirai", "rect": rect((0, 100), (600, 760)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/tirai-gulung", "preserveAspect": True}},
        piece("FlickObject", "blind", direction="Y_Minus", minSpeed=1200, angleTolerance=50, flyDistance=120,
              flyTime=0.2, willClearLevel=False,
              OnFlickEvent=[call("blindNode", "SetActive", False), call("rolled", "SetActive", True),
                            call("game", "DelayedResultHandler"),
                            call("view", "SetActive", True),
                            call("dark", "SetActive", False), call("jam", "SetActive", False),
                            call("heavy", "SetActive", False), call("open", "SetActive", True)],
              OnWrongFlick=[call("blind", "ReportWrong"), call("jam", "SetActive", True),
                            call("heavy", "SetActive", False)],
              OnSlowDrag=[call("heavy", "SetActive", True), call("jam", "SetActive", False)])],
     "id": "blindNode"},
    still(emoji("Nenek", "👵", (-380, -470), 200)),
    say("Macet", "Krek! Tirainya macet. Didorong ke atas begitu nggak bisa.", (80, -640), "jam", width=760,
        font=42),
    say("Berat", "Tirainya turun lagi... Kayaknya ada caranya.", (80, -640), "heavy", width=760, font=42),
    say("Terbuka", "\"Nah, terang! Makasih, Cu.\"", (80, -640), "open", width=760, font=44),
], "Kamar Nenek masih gelap. Buka tirai gulungnya!",
    "Tirai gulung punya per di gulungannya. Per itu bekerja kalau tirainya ditarik, bukan didorong.", "Easy"),
    ["flick %s 0 -200" % at(n, "Tirai"), "expect-active %s" % at(n, "Gulungan"), WAIT_DELAYED],
    ["flick %s 0 250" % at(n, "Tirai")]))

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

# ---- Di kampung: eight more days at Grandma's in the village.

# HangmanGames: Grandma's joke falls flat, nobody laughs: all that is heard is the cricket.
n = "Krik Krik"
add(n, "Easy", hangman_level(n, "Lelucon Nenek garing, semua diam. Siapa yang masih bersuara?",
                             "Kalau lelucon garing, teman-temanmu suka menirukan bunyi hewan kecil di rumput malam hari.",
                             "Easy", "JANGKRIK", "MSJOAUKTNBREGIL", "O", columns=5, word_y=190, keys_y=-420, extra=[
                                 still(emoji("Nenek", "👵", (-340, 450), 190)),
                                 still(text("Lelucon", "\"Kenapa air laut asin? Karena ikannya keringetan!\"",
                                            (130, 450), (660, 190), font=40)),
                                 still(text("Yang Diam", "😐  😑  😶", (0, 325), (700, 120), font=84, bold=False))]))
# The word sits above the screen's middle: the clear's check mark shows there.

# LevelParent: a durian runtuh (a windfall) still has its spikes: caught in the air it hurts;
# once it has thudded down it is picked up.
n = "Durian Runtuh"
add(n, "Easy", (level(n, "LevelParent", {}, [
    still(emoji("Pohon", "🌳", (0, 260), 620)),
    box("Tanah", (0, -640), (1080, 360), "#9ccf6a"),
    picture("Durian", "Sprites/durian", (120, 330), (200, 220), node_id="hanging",
            on_click=[call("ouch", "ReportWrong"), call("hurt", "SetActive", True)],
            extra=[piece(piece_id="ouch"), hop([(120, 330), (120, -40)], ) | {"id": "fall"}]),
    picture("Durian di Tanah", "Sprites/durian", (120, -520), (240, 264), node_id="landed", active=False,
            on_click=[call("pick", "ReportSuccess")], extra=[piece(piece_id="pick")]),
    still(emoji("Kamu", "🧒", (-300, -470), 240)),
    {"name": "Waktu", "rect": rect((0, 0), (10, 10)), "components": [
        piece("WaitingComponent", "drop1", duration=2.5, isNeedToResetTimer=False,
              WhenTimeUpEvent=[call("fall", "WhenActive")]),
        piece("WaitingComponent", "drop2", duration=3.0, isNeedToResetTimer=False,
              WhenTimeUpEvent=[call("hanging", "SetActive", False), call("landed", "SetActive", True),
                               call("thud", "SetActive", True), call("hurt", "SetActive", False)])]},
    say("Aduh", "Aduh! Durinya tajam!", (0, -330), "hurt"),
    say("Buk", "BUK! Nah, sekarang boleh diambil.", (0, -330), "thud"),
], "Kata Nenek, kamu bakal dapat durian runtuh. Tangkap duriannya!",
    "Durian penuh duri, jangan ditangkap pakai tangan. Kata \"runtuh\" di soal itu petunjuknya.", "Easy"),
    ["wait 3.5", tap(at(n, "Durian di Tanah"))], [tap(at(n, "Durian"))]))

# SequenceButtonsManager: "tandur" is "tanam mundur": rice is planted walking backwards, from
# the far end of the field back to the dyke, so no seedling is trodden on.
n = "Tandur"
# The dyke with the road runs along the top, where Pak Tani stands; the field stretches away
# below it, so reading order (from the dyke) is the trampling order.
# The plots carry no caption: brown is mud, green is planted (a caption would go on saying
# "lumpur" after planting). A plot is planted by a tap or by the seedling bundle dragged onto
# it: one InteractedDrag a plot on the bundle, each pressing its plot's sequence button, so
# both ways keep the same order rule; the bundle goes back to the dyke after each drop.
plots = [("Petak %d" % (i + 1), "", (0, 170 - i * 215)) for i in range(4)]
add(n, "Hard", sequence_level(n, "Bantu Pak Tani menanam padi di semua petak lumpur yang cokelat!",
                              "Pak Tani menyebutnya tandur, singkatan dari dua kata. Bibit yang sudah ditanam jangan terinjak.",
                              "Hard", plots, [p[0] for p in reversed(plots)], vanish_text=False, size=(760, 190),
                              font=40,
                              extra=[box("Pematang", (0, 420), (1080, 150), "#9ccf6a"),
                                     still(emoji("Pak Tani", "🧑‍🌾", (-380, 420), 190)),
                                     emoji("Bibit", "🌱", (380, 420), 170, hit=True),
                                     still(text("Jalan", "pematang", (0, 420), (400, 60), font=36, bold=False))]))
LEVELS[-1][4][:] = [tap(at(n, "Petak 1"))]  # the wrong move: the plot by the dyke first
kids = LEVELS[-1][2]["root"]["children"]
bundle = next(k for k in kids if k["name"] == "Bibit")
kids.remove(bundle)
kids.append(bundle)  # drawn over the plots while it is dragged
for node in kids:
    if node["name"].startswith("Petak"):
        node["tag"] = node["name"]
        press = next(c for c in node["components"] if c["type"] == "SequenceButton")["id"]
        bundle["components"].append({"type": "InteractedDrag", "fields": {
            "parent": {"ref": "game"}, "dragType": "Free", "dropAreaTag": node["name"],
            "OnConditionMet": [call(press, "OnButtonClick")]}})
LEVELS[-1][3][:2] = ["drag %s to %s" % (at(n, "Bibit"), at(n, "Petak 4")), "wait 0.3",
                     "drag %s to %s" % (at(n, "Bibit"), at(n, "Petak 3"))]  # planted by drags, then by taps
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"].startswith("Petak"):  # a plot of wet mud; planted, it turns green
        node["components"][0]["fields"].update(sprite="Sprites/panel-inset", color="#9c7a55")
        node["components"][1]["fields"]["pressedSprite"] = "Sprites/panel-inset"
        node["components"][2]["fields"]["tappedColor"] = "#7cc35a"
        node["children"][0]["components"][0]["fields"]["color"] = "#ffffff"

# LongPressButton: the fish bites only when the rod is held still long enough; while it is held
# the rod dips and the float bobs, and the bar under it fills. A tap lifts the hook too soon,
# a grab at the fish in the water scares it off; a long wait says what the fish want.
n = "Mancing di Kali"


def ground(node):
    """The river and its bank take hits (as the clear ground behind them): a drag of the rod let go
    anywhere is answered."""
    node["tag"] = "Kali"
    node["components"][0]["fields"]["raycastTarget"] = True
    return node


add(n, "Normal", (level(n, "LevelParent", {}, [
    backdrop() | {"tag": "Kali"},
    ground(box("Kali", (0, -20), (1080, 400), "#6fb7e8")),
    emoji("Ikan Dekat", "🐟", (260, -60), 200, on_click=[call("scare", "ReportWrong"), call("fled", "SetActive", True),
                                                        call("fishNode", "SetActive", False)],
          node_id="fishNode", extra=[piece(piece_id="scare")]),
    {"name": "Pancing", "rect": rect((-300, 330), (340, 400)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("LongPressButton", "rod", holdSeconds=1.5, progress={"ref": "wait"}, willClearLevel=False,
              OnShortPress=[call("soon", "SetActive", True), call("idle", "SetActive", False),
                            call("tug", "SetActive", False), call("quietNode", "SetActive", True)],
              OnHoldDone=[call("soon", "SetActive", False), call("idle", "SetActive", False),
                          call("tug", "SetActive", False), call("caught", "SetActive", True),
                          call("game", "DelayedResultHandler"),
                          call("fishNode", "SetActive", False), call("quietNode", "SetActive", False)]),
        # The rod's view: it dips as the hold begins, and a hold is the player at it, so the
        # idle line goes and its timer waits until the rod is let go too soon (it never shows
        # during a hold or beside the catch).
        {"type": "RotateObject", "fields": {"angle": -10, "speed": 0.25, "WhenActiveEvent": [
            call("idle", "SetActive", False), call("quietNode", "SetActive", False)]}},
        {"type": "InteractedDrag", "fields": {"parent": {"ref": "game"}, "dragType": "None", "dropAreaTag": "Kali",
                                              "OnConditionMet": [call("tug", "SetActive", True),
                                                                 call("soon", "SetActive", False),
                                                                 call("idle", "SetActive", False)]}}],
     "tag": "Kali",
     "children": [still(picture("Joran", "Sprites/mancing-joran", (0, 0), (340, 400))),
                  {"name": "Jalur", "rect": rect((-20, -300), (320, 34)), "components": [
                      {"type": "Image", "fields": {"color": "#ffffffb0", "raycastTarget": False}}]},
                  {"name": "Sabar", "rect": rect((-20, -300), (300, 22)), "components": [
                      {"type": "Image", "id": "wait", "fields": {"color": "#1b2a4a", "type": "Filled",
                                                                 "fillAmount": 0, "raycastTarget": False}}]},
                  # The float hangs on the line below the rod's tip, so it bobs as the rod dips;
                  # a press on it is a press on the rod.
                  emoji("Pelampung", "🔴", (142, -178), 100, hit=True)]},
    ground(box("Tepi Kali", (0, -560), (1080, 500), "#9ccf6a")),
    still(emoji("Nenek", "👵", (-330, -480), 200)),
    {"name": "Waktu", "id": "quietNode", "rect": rect((0, 0), (10, 10)), "components": [
        piece("WaitingComponent", "quiet", duration=4, isNeedToResetTimer=False,
              WhenTimeUpEvent=[call("idle", "SetActive", True), call("soon", "SetActive", False),
                               call("tug", "SetActive", False)])]},
    say("Sepi", "Pelampungnya diam. Kata Nenek, ikan cuma mau makan umpan dari joran yang dipegang sabar.",
        (0, -650), "idle", font=38),
    say("Ditarik", "Jorannya ditarik-tarik, ikannya malah menjauh. Cukup dipegang.", (0, -650), "tug", font=40),
    say("Terlalu Cepat", "Kailnya keburu diangkat, umpannya belum dimakan.", (0, -650), "soon", font=42),
    say("Kabur", "Byur! Ikannya kaget dan kabur.", (0, -650), "fled", font=42),
    say("Dapat", "Kena! Dapat satu buat makan malam. 🐟", (0, -650), "caught", font=42),
], "Nenek minta ikan buat makan malam. Pancing satu dari kali!",
    "Pemancing yang sabar tidak buru-buru mengangkat jorannya. Pegang terus, jangan dilepas dulu.", "Normal"),
    # The idle line first (its timer runs from the level's start, which in a campaign run may
    # come before this script does), then a tap too soon, then the hold.
    ["wait 4.5", "expect-active %s" % at(n, "Sepi"),
     tap(at(n, "Pancing")), "wait 0.3", "expect-active %s" % at(n, "Terlalu Cepat"),
     "expect-inactive %s" % at(n, "Sepi"), 'expect-no-log "Wrong Move"',
     "long-press %s 1.8" % at(n, "Pancing"), "expect-active %s" % at(n, "Dapat"),
     "expect-inactive %s" % at(n, "Sepi"), WAIT_DELAYED],
    [tap(at(n, "Ikan Dekat"))]))

# RuleSwitch: the mango that fell into Grandma's yard is picked up, then the neighbour shouts
# over the fence that it is his: the instruction changes; hand it back (drag the mango to him, or
# tap him once he claims it); eating it (a tap on the mango once it is yours to hold) is wrong.
# The mango and Pak Darto are one node each the whole level: the switch only wakes their buttons
# (and lets Pak Darto take the drop), so the same "drag the mango to Pak Darto" works throughout.
n = "Mangga Tetangga"
give = [call("thanks", "SetActive", True), call("shout", "SetActive", False), call("ate", "SetActive", False),
        call("mango", "SetActive", False), call("game", "DelayedResultHandler")]


def asleep(node, button_id):
    """The node's button is off until the rules change (and not greyed while off)."""
    btn = node["components"][1]
    btn["id"] = button_id
    btn["fields"].update(interactable=False, disabledColor="#ffffff")
    return node


add(n, "Normal", (level(n, "LevelParent", {}, [
    {"name": "Aturan", "rect": rect((0, 0), (10, 10)), "components": [
        {"type": "RuleSwitch", "id": "rules", "fields": {
            "parent": {"ref": "game"},
            "newInstruction": "\"Heh, itu manggaku!\" kata Pak Darto. Gimana, nih?",
            "newHint": "Mangga di tanganmu bukan punyamu. Yang punya pohon menunggu di balik pagar, dan Nenek pasti malu kalau cucunya makan mangga orang.",
            "firstRules": [], "secondRules": [{"ref": "shout"}],
            "OnRulesChanged": [call("mangoBtn", "SetInteractable", True), call("dartoBtn", "SetInteractable", True),
                               call("dartoFace", "SetRaycastTarget", True), call("dartoFace", "SetText", "😠")]}}]},
    box("Pagar", (200, 200), (30, 700), "#8b5a2b"),
    still(emoji("Pohon Mangga", "🌳", (400, 360), 320)),
    asleep(emoji("Pak Darto", "👨", (420, 60), 240, text_id="dartoFace", on_click=give), "dartoBtn"),
    say("Teriak", "\"Balikin, ya!\"", (400, -120), "shout", width=380, font=42),
    still(emoji("Rumah Nenek", "🏡", (-320, 380), 260)),
    still(emoji("Kamu", "🧒", (-300, -330), 220)),
    asleep(emoji("Mangga", "🥭", (-80, -200), 220, node_id="mango",
                 on_click=[call("rules", "ReportWrong"), call("ate", "SetActive", True)], extra=[
                     {"type": "InteractedDrag", "fields": {"parent": {"ref": "game"}, "dragType": "Free",
                                                           "dropAreaTag": "Pak Darto",
                                                           "OnConditionMet": give}}]), "mangoBtn"),
    say("Dimakan", "Nyam... eh, Pak Darto melotot!", (0, -640), "ate"),
    say("Makasih", "\"Makasih, jujur banget kamu! Nih, satu buat Nenek.\"", (0, -640), "thanks", font=40),
], "Ada mangga jatuh di halaman Nenek. Ambil, yuk!", "Ambil saja dulu, nanti lihat apa yang terjadi.", "Normal"),
    [tap(at(n, "Mangga")),
     'expect-text %s "\\"Heh, itu manggaku!\\" kata Pak Darto. Gimana, nih?"' % at(n, "Instruction"),
     'expect-no-log "Wrong Move"',
     "drag %s to %s" % (at(n, "Mangga"), at(n, "Pak Darto")), "expect-active %s" % at(n, "Makasih"), WAIT_DELAYED],
    [tap(at(n, "Mangga")), tap(at(n, "Mangga"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Pak Darto":  # where the mango is handed back
        node["tag"] = "Pak Darto"
        node["components"][0]["fields"]["raycastTarget"] = False  # takes no drop before he claims it

# LevelParent: "ilmu padi": the fuller the stalk, the lower it bows, so the stalk Pak Tani calls
# arrogant (sombong) is the one with its head held highest: tall, upright and empty. The humble
# bowing one, full of gold grain, is the wrong pick.
n = "Padi Merunduk"
stalks = []
for i, (x, sprite, right) in enumerate(((-330, "padi-merunduk", False), (0, "padi-condong", False),
                                        (330, "padi-tegak", True))):
    big = right  # the upright one stands tallest
    stalks.append(picture("Padi %d" % (i + 1), "Sprites/" + sprite, (x, 240 if big else 200),
                          (340, 540) if big else (300, 460),
                          on_click=[call("s%d" % i, "ReportSuccess" if right else "ReportWrong")],
                          extra=[piece(piece_id="s%d" % i)]))
add(n, "Normal", (level(n, "LevelParent", {}, [
    box("Sawah", (0, -160), (1080, 700), "#cfe8a8"),
    still(emoji("Pak Tani", "🧑‍🌾", (-330, -420), 220)),
    still(emoji("Karung", "🧺", (300, -430), 200)),
    still(text("Kata Pak Tani", "\"Yang sombong nggak usah dipanen. Isinya cuma angin!\"", (0, -640), (940, 110),
               font=42)),
] + stalks, "Kata Pak Tani, ada satu padi yang sombong. Ketuk padi itu!",
    "Nenek sering berpesan: jadilah seperti padi. Orang yang sombong suka mendongak.", "Normal"),
    [tap(at(n, "Padi 3"))], [tap(at(n, "Padi 1"))]))

# PinchScale (pinch in): "gajah di pelupuk mata tak tampak": the grey wall filling the frame
# is the elephant, too close to see; pinched smaller it shows whole. The ant across the river
# is the other half of the proverb: seen at once, and no answer.
n = "Gajah di Pelupuk Mata"
add(n, "VeryHard", (level(n, "LevelParent", {}, [
    box("Sungai", (0, 445), (1080, 110), "#6fb7e8"),
    emoji("Semut", "🐜", (380, 455), 130, on_click=[call("antNo", "ReportWrong"), call("ant", "SetActive", True)],
          node_id="antNode", extra=[piece(piece_id="antNo")]),
    {"name": "Pandangan", "rect": rect((0, -80), (900, 860)), "components": [
        {"type": "Image", "fields": {"color": "#cfe8a8"}}, {"type": "RectMask", "fields": {}}], "children": [
        picture("Gajah", "Sprites/gajah", (0, 0), (4480, 3640), extra=[
            piece("PinchScale", "view", minScale=0.1, maxScale=1.2, revealScale=0, hideScale=0.3, goal="Hide",
                  willClearLevel=False,
                  OnHide=[call("found", "SetActive", True), call("ant", "SetActive", False), call("antNode", "SetActive", False),
                          call("game", "DelayedResultHandler")])])]},
    say("Itu Semut", "Itu semut di seberang sungai. Kelihatan jelas, kan?", (0, -640), "ant", font=42),
    say("Ketemu", "Itu dia gajahnya! Dari tadi di depan matamu.", (0, -640), "found", font=42),
], "Kata Nenek, gajah di pelupuk mata tidak tampak. Temukan gajahnya!",
    "Yang terlalu dekat justru susah dilihat. Coba jauhkan pandanganmu.", "VeryHard"),
    ["pinch %s 0.15" % at(n, "Pandangan/Gajah"), "wait 0.3", "expect-active %s" % at(n, "Ketemu"), WAIT_DELAYED],
    [tap(at(n, "Semut"))]))

for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Pandangan":  # scaled about the elephant's flank, so it shrinks towards the middle
        node["children"][0]["rect"]["pivot"] = [380 / 640, 1 - 270 / 520]

# DragAndDropManager: Grandma's black goat got out and will not be dragged back (a pulled goat
# digs its hooves in: a wrong move, it snaps back). Its pen is shut until its gate is tapped
# (KulkasChangeTag makes the pen the drop area); a bundle of grass dragged in brings the goat
# trotting after it (its DualDragObject twin). The goat grumbles that it is always the one blamed.
n = "Kambing Hitam"
goat_gap = 250  # how far beside the grass the goat keeps (the twin's distance, read at the start)
add(n, "Normal", (level(n, "DragAndDropManager", {"targetList": [{"ref": "grass"}]}, [
    backdrop(),
    {"name": "Kandang", "id": "pen", "tag": "Kandang Tutup", "rect": rect((0, 190), (760, 560)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#e9d3a6"}},
        {"type": "Button", "fields": {"onClick": [call("gate", "SetActive", False), call("gateOpen", "SetActive", True),
                                                  call("gateShut", "SetActive", False)]}},
        {"type": "KulkasChangeTag", "fields": {"button_kulkas": {"ref": "pen"}}}], "children": [
        still(emoji("Jerami", "🌾", (-250, -170), 150)),
        still(emoji("Jerami 2", "🌾", (250, -170), 150)),
        {"name": "Pintu Kandang", "id": "gate", "rect": {"anchors": "stretch"}, "components": [
            {"type": "Image", "fields": {"color": "#8b5a2b", "raycastTarget": False}}], "children": [
            box("Palang %d" % i, (x, 0), (36, 560), "#6b4220") for i, x in enumerate((-240, -80, 80, 240))] + [
            box("Palang Lintang", (0, 0), (760, 44), "#6b4220"),
            still(text("Papan", "Kandang", (0, 170), (340, 90), font=52, color="#ffffff"))]}]},
    {"name": "Kambing", "rect": rect((-70, -430), (260, 234)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/kambing-hitam", "preserveAspect": True}},
        {"type": "DragAndDropObject", "id": "goat", "fields": {
            "parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": "Drop Area",
            "willClearLevel": False}},
        {"type": "DualDragObject", "id": "goatFollow", "fields": {"parent": {"ref": "game"}}}]},
    {"name": "Rumput", "rect": rect((-70 - goat_gap, -450), (200, 200)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        {"type": "DragAndDropObject", "id": "grass", "fields": {
            "parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": "Drop Area"}},
        {"type": "DualDragObject", "fields": {"parent": {"ref": "game"}, "position": "RightSide",
                                              "twinObject": {"ref": "goatFollow"}}},
        # Grass let go on the pen while it is shut is answered, at no cost (once: the line stays
        # until the gate opens; the open pen is tagged "Drop Area" and no longer meets it).
        {"type": "InteractedDrag", "fields": {"parent": {"ref": "game"}, "dragType": "None",
                                              "dropAreaTag": "Kandang Tutup",
                                              "OnConditionMet": [call("gateShut", "SetActive", True),
                                                                 call("gateOpen", "SetActive", False)]}}],
     "children": [still(text("Gambar Rumput", "🌿", (0, 0), (200, 200), font=150, bold=False))]},
    still(emoji("Nenek", "👵", (380, -430), 200)),
    say("Kata Kambing", "\"Mbeee! Kenapa sih tiap ada yang salah, aku terus yang disalahin?\"", (0, -190), None,
        active=True, font=38),
    say("Pintu Terbuka", "Kriet... pintu kandangnya terbuka.", (0, -650), "gateOpen", font=42),
    say("Pintu Tertutup", "Pintunya masih tertutup. Rumputnya nyangkut di palang.", (0, -650), "gateShut", font=42),
], "Kambing hitam Nenek kabur dari kandang. Masukkan lagi, yuk!",
    "Kambing itu keras kepala, ditarik malah ngotot. Tapi perutnya gampang dirayu.", "Normal"),
    ["drag %s to %s" % (at(n, "Rumput"), at(n, "Kandang")), "expect-active %s" % at(n, "Pintu Tertutup"),
     'expect-no-log "Wrong Move"',
     tap(at(n, "Kandang")), "expect-inactive %s" % at(n, "Kandang/Pintu Kandang"),
     "expect-inactive %s" % at(n, "Pintu Tertutup"),
     "drag %s to %s" % (at(n, "Rumput"), at(n, "Kandang")), 'expect-no-log "Wrong Move"', WAIT_DELAYED],
    [tap(at(n, "Kandang")), "drag %s to %s" % (at(n, "Kambing"), at(n, "Kandang"))]))


TWISTS = {
    "Matahari Sembunyi": "the sun hides behind the cloud (drag it away first), then tap it once per letter of MATAHARI: 8",
    "Serba Merah": "the red Menyerah (give up) button is red too",
    "Kambing Ngambek": "the sulking goat does the opposite of every order: \"Jangan pulang!\" sends it home",
    "Kue Panas": "a watched pie never cools: leave the game (switch apps) for a few seconds and it has; eating it is wrong",
    "Bintang Pertama": "the stars of the evening come out one by one, but the first star seen today is the sun",
    "Induk Ayam": "count the chicks: two more hide under the hen; drag her aside to see all five",
    "Kelereng": "no flicking: tilt the phone to the right and the marbles roll into the hole",
    "Bola Salju": "a snow globe snows once it is turned over: turn it with two fingers to 180 degrees",
    "Tirai Jendela": "a roller blind opens with a quick tug down and let go (flick down); pushed up it jams",
    "Kurang Asin": "the salt is finished: drag a coin out of the HUD's coin counter to the stall (the balance stays)",
    "Berjemur": "lay the phone down face up, like sunbathing",
    "Goreng Telur": "the egg fries and a level clear shows, but it is fake: the stove still burns; turn the fire off",
    "Krik Krik": "Grandma's joke falls flat: the only one still making a sound is the cricket (krik krik), guessed letter by letter",
    "Durian Runtuh": "a durian runtuh (windfall) still has its spikes: catching it in the air hurts (wrong); let it land, then pick it up",
    "Tandur": "tandur = tanam mundur: plant the plots from the far end back to the dyke where Pak Tani stands; the near plot first tramples the seedlings",
    "Mancing di Kali": "hold the rod still (long press) until the fish bites; a tap lifts the hook too soon, grabbing the fish scares it",
    "Mangga Tetangga": "after the first move the neighbour claims the mango (the instruction changes): hand it to him; eating it is wrong",
    "Padi Merunduk": "Pak Tani says one rice stalk is arrogant: ilmu padi, the empty one holds its head highest (tap the tall upright stalk); the humble bowing one is full and wrong",
    "Gajah di Pelupuk Mata": "the grey wall filling the frame is the elephant, too close to see: pinch it smaller; the ant across the river is wrong",
    "Kambing Hitam": "the stubborn black goat will not be dragged into its pen: open the gate, then drag a bundle of grass in and the goat trots after it",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Durian Runtuh", "Gajah di Pelupuk Mata", "Goreng Telur", "Kelereng", "Kurang Asin", "Berjemur", "Matahari Sembunyi", "Serba Merah", "Kue Panas", "Bintang Pertama"}
