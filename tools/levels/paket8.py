"""Paket 8 (Liburan): the school holiday, from the suitcase to the fireworks at new year; the
last package and the hardest, whose very hard levels play with the game itself."""
from families import FAMILIES
from layout_kit import rect, call, text, emoji, button, picture, piece, level, at, still, holder, level_adder
from kinds import tap, choice_level, number_level, jumble_level, picture_level, hangman_level, WAIT_DELAYED
from motion import backdrop, drop_level, draggable, drop_piece, falling_level

LEVELS = []
add = level_adder(LEVELS)


def sky(color, top=-420, bottom=560):
    """A coloured band behind the pictures (sea, sky, road); it takes no hits."""
    return {"name": "Latar", "rect": {"anchors": "stretch", "offsetMin": [0, top], "offsetMax": [0, -bottom]},
            "components": [{"type": "Image", "fields": {"color": color, "raycastTarget": False}}]}


HINT = "Canvas/Bottom Bar/Hint Button"
SKIP = "Canvas/Bottom Bar/Skip Button"
HINT_CLOSE = "Canvas/Hint Panel/Hint/Card/Close Button"

# DragAndDropManager: the suitcase will not shut; whoever sits on it closes it.
n = "Koper Penuh"
add(n, "Easy", drop_level(n, "Kopernya kepenuhan, tidak bisa ditutup. Tutup kopernya!",
                          "Semua orang pernah melakukannya sebelum mudik: kopernya diberi beban dari atas.", "Easy",
                          ("Koper", "🧳", (0, 110), (520, 460)), ("Kamu", "🧒", (-300, -420)),
                          [("Gunting", "✂️", (300, -420))], target_font=300,
                          extra=[text("Isi Luber", "👕 🩳 🧦", (0, 430), (700, 130), font=90, bold=False,
                                      node_id="spill")],
                          on_drop=[call("spill", "SetActive", False), call("sitting", "SetActive", True),
                                   call("shut", "SetActive", True)]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Koper":
        node["children"].append(emoji("Duduk", "🧒", (0, 190), 200, node_id="sitting", active=False))
LEVELS[-1][2]["root"]["children"].append(
    text("Tertutup", "Klik! Kopernya tertutup.", (0, -140), (900, 100), font=52, node_id="shut", active=False))

# LongPressButton: a ferry's horn is one long blast; a tap only gives a squeak.
n = "Klakson Feri"
add(n, "Easy", (level(n, "LevelParent", {}, [
    sky("#8fd3ff", top=-80, bottom=700),
    emoji("Kapal", "⛴️", (0, 330), 420),
    text("Tulisan", "Bunyi klakson kapal: TUUUUUUT!", (0, 80), (960, 100), font=48),
    {"name": "Klakson", "rect": rect((0, -200), (300, 300)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
        piece("LongPressButton", "horn", holdSeconds=2, progress={"ref": "blast"},
              OnShortPress=[call("toot", "SetActive", True)],
              OnHoldDone=[call("toot", "SetActive", False), call("loud", "SetActive", True)])], "children": [
        emoji("Terompet", "📯", (0, 0), 220)]},
    {"name": "Panjang Bunyi", "rect": rect((0, -400), (560, 40)), "components": [
        {"type": "Image", "fields": {"color": "#d3e0ee", "raycastTarget": False}}], "children": [
        {"name": "Isi", "rect": {"anchors": "stretch"}, "components": [
            {"type": "Image", "id": "blast", "fields": {"color": "#40c463", "type": "Filled", "fillAmount": 0,
                                                        "raycastTarget": False}}]}]},
    text("Tut", "Tut! ...kok kayak klakson sepeda?", (0, -520), (960, 100), font=44, node_id="toot", active=False),
    emoji("Lonceng", "🔔", (330, -220), 170, on_click=[call("ship", "ReportWrong"), call("ring", "SetActive", True)],
          extra=[piece(piece_id="ship")]),
    text("Ting", "Ting ting! Itu bunyi bel, bukan klakson kapal.", (0, -520), (960, 100), font=40, node_id="ring",
         active=False),
    text("Tuuut", "TUUUUUUUT! Kapal berangkat!", (0, -520), (960, 100), font=48, node_id="loud", active=False),
], "Kapal feri mau berangkat. Bunyikan klaksonnya!",
    "Baca lagi tulisan bunyinya. Berapa panjang huruf U-nya?", "Easy"),
    ["long-press %s 2.3" % at(n, "Klakson")], [tap(at(n, "Lonceng"))]))

# MultipleChoice: grandma's glasses sit on her head all along.
n = "Kacamata Nenek"
kids = [emoji("Nenek", "👵", (-200, 230), 380),
        emoji("Kacamata", "👓", (-200, 400), 150, on_click=[call("game", "CallTargetEventHandler", 0),
                                                            call("game", "OnButtonClick")],
              extra=[piece(piece_id="answer")]),
        text("Kata Nenek", "\"Kacamata Nenek di mana, ya?\"", (230, 230), (540, 200), font=44, bold=False)]
for i, (cap, ch) in enumerate((("Laci", "🗄️"), ("Lemari", "🚪"), ("Bawah Bantal", "🛏️"))):
    kids.append(button(cap, (0, -100 - i * 200), size=(640, 170), style="secondary", caption="%s  %s" % (ch, cap),
                       on_click=[call("game", "OnWrongMove")]))
add(n, "Easy", (level(n, "MultipleChoice", {"targetList": [{"ref": "answer"}]}, kids,
                      "Liburan di rumah Nenek. Bantu Nenek mencari kacamatanya!",
                      "Sebelum membongkar seisi rumah, perhatikan Nenek dari ujung kaki sampai ujung rambut.",
                      "Easy"),
                [tap(at(n, "Kacamata"))], [tap(at(n, "Laci"))]))

# PinchScale: the closed beach umbrella opens when it is spread with two fingers.
n = "Payung Pantai"
add(n, "Normal", (level(n, "LevelParent", {}, [
    sky("#ffe6a8", top=-620, bottom=880),
    emoji("Matahari", "☀️", (330, 470), 220),
    {"name": "Payung", "rect": rect((-60, 170), (260, 360)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("PinchScale", "umbrella", minScale=1, maxScale=2.6, revealScale=2,
              OnReveal=[call("closed", "SetActive", False), call("open", "SetActive", True),
                        call("cool", "SetActive", True), call("hot", "SetActive", False)])], "children": [
        emoji("Payung Kuncup", "🌂", (0, 0), 300, node_id="closed"),
        emoji("Payung Terbuka", "⛱️", (0, 0), 220, node_id="open", active=False)]},
    emoji("Kepanasan", "🥵", (200, -220), 240, node_id="hot"),
    emoji("Adem", "😎", (200, -220), 240, node_id="cool", active=False),
    emoji("Es Kelapa", "🥥", (-300, -300), 180, on_click=[call("umbrella", "ReportWrong"), call("sip", "SetActive", True)]),
    text("Segar Sebentar", "Segar sebentar... tapi tetap kepanasan.", (0, -480), (960, 100), font=44, node_id="sip",
         active=False),
], "Panas sekali di pantai! Cari tempat berteduh.",
    "Payung yang kuncup tidak meneduhkan siapa-siapa. Payung dibuka dengan cara apa?", "Normal"),
    ["pinch %s 2.4" % at(n, "Payung"), "wait 0.3"], [tap(at(n, "Es Kelapa"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Payung":
        for k in node["children"]:
            k["components"][0]["fields"]["raycastTarget"] = False

# WaitingComponent + DragAndDropManager: at low tide a sand path leads to the little island.
# One island: walking there (the walker dragged onto it, or a tap on it) is the answer once the
# tide is out; before that the level's hidden answer is unfound, so the same move is a wrong move
# and the sea says why (its "still high" note lives on the sea, so it is gone with the water).
n = "Pasang Surut"
walker = draggable("Kamu", "🚶", (0, -110), drop_piece("walker", "Pulau", respondType="Deactivate", view={"ref": "wade"}),
                   220)
# Over the island at high tide the sea says why the walk will not work (a still view: angle 0).
walker["components"].append({"type": "RotateObject", "id": "wade", "fields": {
    "angle": 0, "WhenActiveEvent": [call("stillHigh", "SetActive", True)]}})
add(n, "Normal", (level(n, "DragAndDropManager", {"targetList": [{"ref": "walker"}], "hiddenAnswerChecked": False,
                                                  "OnObjectDrop": [call("arrived", "SetActive", True)]}, [
    backdrop(),
    {"name": "Laut", "id": "sea", "rect": rect((0, 150), (1080, 300)), "components": [
        {"type": "Image", "fields": {"color": "#4aa3e8", "raycastTarget": False}}], "children": [
        text("Ombak", "🌊 🌊 🌊", (0, 0), (900, 160), font=110, bold=False),
        text("Papan", "Air pasang: dalam!", (0, -410), (800, 100), font=48),
        text("Masih Pasang", "Airnya masih pasang!", (0, -550), (900, 100), font=48, color="#c0392b",
             node_id="stillHigh", active=False)]},
    {"name": "Jalan Pasir", "id": "sand", "active": False, "rect": rect((0, 150), (1080, 300)), "components": [
        {"type": "Image", "fields": {"color": "#f4d58d", "raycastTarget": False}}], "children": [
        text("Jejak", "🐚  👣  👣  🦀", (0, 0), (900, 160), font=100, bold=False),
        text("Papan Surut", "Air surut: boleh lewat", (0, -410), (800, 100), font=48)]},
    dict(emoji("Pulau", "🏝️", (0, 410), 260, on_click=[call("walk", "ReportSuccess"), call("stillHigh", "SetActive", True)],
               extra=[piece(piece_id="walk")]), tag="Pulau",
         children=[emoji("Sampai", "🚶", (90, 10), 130, node_id="arrived", active=False)]),
    walker,
    emoji("Perahu", "🛶", (-320, -560), 180, on_click=[call("walk", "ReportWrong")]),
    holder("Surut", piece("WaitingComponent", "ebb", duration=7, isNeedToResetTimer=False,
                          WhenTimeUpEvent=[call("sea", "SetActive", False), call("sand", "SetActive", True),
                                           call("game", "OnHiddenAnswerFound")])),
], "Jalan kaki ke pulau kecil itu!",
    "Laut di pantai ini tidak setinggi itu sepanjang hari. Perahunya bocor, omong-omong.", "Normal"),
    ["wait 7.5", 'drag %s to %s' % (at(n, "Kamu"), at(n, "Pulau")), "expect-active %s" % at(n, "Pulau/Sampai")],
    [tap(at(n, "Pulau")), "expect-active %s" % at(n, "Laut/Masih Pasang")]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Pulau":
        node["children"][0]["components"][0]["fields"]["raycastTarget"] = False

# TwoFingerTurn: the hiking map is upside down; turned north up it shows the way.
n = "Peta Terbalik"
map_kids = [
    text("Utara", "⬆️ U", (-300, 330), (200, 110), font=64),
    emoji("Perkemahan", "🏕️", (200, 240), 200),
    text("Label Kemah", "Perkemahan", (200, 110), (380, 80), font=44),
    text("Jalur", "· · · · · · · ·", (0, 0), (700, 80), font=64),
    emoji("Kamu di Sini", "📍", (-200, -180), 160),
    text("Label Kamu", "Kamu di sini", (-200, -300), (380, 80), font=44),
]
for k in map_kids:
    k["components"][0]["fields"]["raycastTarget"] = False
add(n, "Normal", (level(n, "LevelParent", {}, [
    {"name": "Peta", "id": "map", "rect": dict(rect((0, 130), (820, 820)), rotation=180), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
        piece("TwoFingerTurn", "turn", targetAngle=0, tolerance=25,
              OnReachAngle=[call("found", "SetActive", True)])], "children": map_kids},
    text("Ketemu", "Nah, jalannya kelihatan!", (0, -400), (900, 100), font=52, node_id="found", active=False),
    emoji("Sepatu", "🥾", (330, -450), 190, on_click=[call("turn", "ReportWrong"), call("blind", "SetActive", True)]),
    text("Nyasar", "Jalan tanpa membaca peta? Nyasar, deh.", (0, -400), (960, 100), font=44, node_id="blind",
         active=False),
], "Petanya aneh. Cari jalan ke perkemahan!",
    "Di peta mana pun, utara ada di atas. Di peta ini, utaranya di mana?", "Normal"),
    ["turn %s 180" % at(n, "Peta"), "wait 0.3"], [tap(at(n, "Sepatu"))]))

# SequenceShakeManager: the phone fell into the pool; every shake flings a drop off it. The
# decoy: the bag of rice, which takes all night.
n = "Ponsel Kecemplung"
add(n, "Hard", falling_level(n, "Ponselmu kecemplung kolam renang! Keringkan sekarang juga!",
                             "Anjing yang basah juga tahu caranya. Kibaskan!", "Hard",
                             ("Ponsel Basah", "📱", (0, 200), 360),
                             [("Tetes 1", "💧", (-230, 250)), ("Tetes 2", "💧", (230, 290)),
                              ("Tetes 3", "💧", (0, 420))], "🍚 Simpan di beras"))

# TebakGambar: water + a jump: AIR TERJUN, where the family goes today.
n = "Air Terjun"
add(n, "Normal", picture_level(n, "Tujuan jalan-jalan hari ini. Ke mana kita?",
                             "Sebut dua gambar itu satu per satu, lalu gabungkan jadi satu tempat wisata.", "Normal",
                             "AIR TERJUN", [
                                 emoji("Air", "💧", (-270, 440), 220),
                                 text("Tambah", "+", (0, 440), (120, 200), font=120),
                                 emoji("Terjun", "🪂", (270, 440), 220)], "PANTAI", accepted=["AIRTERJUN"]))

# RuleSwitch: collecting wood for the campfire, the rain comes; the wood no longer matters.
# One tent: before the rain the level's hidden answer is unfound (going in is a wrong move);
# the change of rules finds it, so the same tent is then the answer.
n = "Hujan di Kemah"
logs = []
for i, p in enumerate(((-300, -160), (0, -160), (300, -160))):
    logs.append(emoji("Kayu %d" % (i + 1), "🪵", p, 200, node_id="log%d" % i,
                      on_click=[call("log%d" % i, "SetActive", False), call("pile", "SetActive", True)]))
add(n, "Hard", (level(n, "LevelParent", {"hiddenAnswerChecked": False}, [
    emoji("Api Unggun", "🔥", (-250, 180), 200),
    emoji("Tumpukan Kayu", "🪵", (-60, 140), 130, node_id="pile", active=False),
    emoji("Tenda", "⛺", (250, 180), 240, on_click=[call("tent", "ReportSuccess")], extra=[piece(piece_id="tent")]),
    text("Hujan", "🌧️ 🌧️ 🌧️", (0, 390), (900, 150), font=100, bold=False, node_id="rain", active=False),
] + logs + [
    holder("Aturan", piece("RuleSwitch", "rules", newInstruction="Hujan deras! Jangan sampai kamu basah kuyup!",
                           firstRules=[], secondRules=[{"ref": "rain"}],
                           OnRulesChanged=[call("game", "OnHiddenAnswerFound")])),
], "Kumpulkan kayu bakar untuk api unggun!",
    "Di gunung cuaca cepat berubah. Baca lagi perintahnya setelah kayu pertama.", "Hard"),
    [tap(at(n, "Kayu 1")), "wait 0.5",
     'expect-text %s "Hujan deras! Jangan sampai kamu basah kuyup!"' % at(n, "Instruction"),
     tap(at(n, "Tenda"))],
    [tap(at(n, "Tenda"))]))

# TapItAll: every star: the starfish on the sand (bintang laut) and the star on the HUD's coin
# too; a tap on the coin counter counts it, nothing is spent.
n = "Bintang Laut"
targets = [("Bintang 1", "⭐", (-330, 250)), ("Bintang 2", "⭐", (40, 300)), ("Bintang 3", "⭐", (330, 200))]
kids = [sky("#2b3a67", top=700, bottom=580), sky("#f4d58d", top=-100, bottom=1220)]
for i, (tn, ch, p) in enumerate(targets):
    kids.append(emoji(tn, ch, p, 170, on_click=[call("game", "TapButton", i), call("v%d" % i, "Vanish")],
                      extra=[piece(piece_id="r%d" % i), {"type": "VanishObject", "id": "v%d" % i,
                                                         "fields": {"duration": 0.5}}]))
kids += [emoji("Bulan", "🌙", (-120, 40), 180, on_click=[call("game", "OnWrongButton")]),
         picture("Bintang Laut", "Sprites/bintang-laut", (260, -460), (220, 220),
                 on_click=[call("game", "TapButton", 3), call("v3", "Vanish")],
                 extra=[piece(piece_id="r3"), {"type": "VanishObject", "id": "v3", "fields": {"duration": 0.5}}]),
         emoji("Kerang", "🐚", (-280, -460), 180, on_click=[call("game", "OnWrongButton")]),
         emoji("Ombak", "🌊", (0, -180), 180),
         text("Bintang Koin", "⭐ di koinmu juga bintang!", (0, -640), (900, 90), font=44, node_id="coinStar",
              active=False),
         holder("Bintang di Koin", piece(piece_id="r4"),
                piece("HudTarget", "coin", control="Coins", answer="None",
                      OnHudUse=[call("game", "TapButton", 4), call("coinStar", "SetActive", True)]))]
add(n, "VeryHard", (level(n, "TapItAll", {"targetList": [{"ref": "r%d" % i} for i in range(5)]}, kids,
                          "Malam di pantai. Ketuk semua bintang!",
                          "Tidak semua bintang tinggal di langit. Ada yang suka main pasir, ada yang kamu kumpulkan.",
                          "VeryHard"),
                    [tap(at(n, t[0])) for t in targets] + [tap(at(n, "Bintang Laut")), 'tap "Canvas/HUD/Coins"',
                                                           WAIT_DELAYED],
                    [tap(at(n, "Bulan"))]))

# PlusMinusNumber: ducks that dive are still in the pond.
n = "Bebek Menyelam"
add(n, "Normal", number_level(n, "Ada 5 bebek di kolam. 2 menyelam. Berapa bebek di kolam?",
                              "Menyelam itu ke mana? Keluar dari kolam, atau masuk lebih dalam?", "Normal", 5,
                            lo=0, hi=10, start=0, wrong_value=3,
                            extra=[text("Bebek", "🦆🦆🦆 🫧🫧", (0, 330), (1000, 200), font=100, bold=False)]))

# JumbleWords: the beach hides in the sentence: "balik utara" holds KUTA.
n = "Pantai Tersembunyi"
add(n, "Hard", jumble_level(n, "Nama pantai tujuan kita tersembunyi di kalimat ini!",
                            "Jangan baca per kata. Baca hurufnya bersambung, lewati spasinya.", "Hard", "KUTA",
                            "RSGEPN", columns=5, wrong_letters="TAK",
                            extra=[text("Kalimat", "\"Tunggu di balik utara pasar.\"", (0, 440), (980, 120), font=56)]))
# A second row of filler letters, so the tiles alone do not spell the beach.
LEVELS[-1][2]["root"]["components"][0]["fields"]["additionalRow"] = 1

# DontTouchMe: you already sit on the merry-go-round; it turns by itself. Three rounds come
# without a touch; a tap (pushing the horse on, or getting off a turning carousel) is a wrong move.
n = "Komidi Putar"


ring = ["🏇", "🚒", "🦄", "🚗"]
turning = []
for k in range(1, 12):  # the ring rolls one seat on every 0.75 s: three rounds in 9 s
    seats = ring[-(k % 4):] + ring[:-(k % 4)] if k % 4 else ring
    calls = [call("seats", "SetText", "  ".join(seats))]
    if k in (4, 8):
        calls.append(call("roundText", "SetText", "Putaran: %d dari 3" % (k // 4)))
    turning.append(piece("WaitingComponent", "t%d" % k, duration=0.75 * k, isNeedToResetTimer=False,
                         WhenTimeUpEvent=calls))
add(n, "Normal", (level(n, "DontTouchMe", {"timer": 9}, [
    {"name": "Lapangan", "rect": {"anchors": "stretch", "offsetMin": [0, 200], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "Button", "fields": {"onClick": [call("game", "OnClick"), call("off", "SetActive", True)]}}]},
    still(emoji("Komidi", "🎠", (0, 320), 360)),
    still(text("Kursi", "  ".join(ring), (0, 20), (1000, 200), font=120, bold=False, text_id="seats")),
    still(text("Putaran", "Putaran: 0 dari 3", (0, -260), (900, 100), font=52, text_id="roundText")),
    still(text("Turun", "Eh, jangan turun waktu komidinya berputar!", (0, -400), (980, 100), font=40,
               color="#c0392b", node_id="off", active=False)),
    holder("Mesin", *turning),
], "Kamu naik kuda komidi putar. Nikmati tiga putaran!",
    "Komidi putar punya mesin. Penumpangnya cuma perlu duduk manis.", "Normal"),
    ["wait 10"], [tap(at(n, "Lapangan"))]))

# DoubleTapButton: grandma's holiday photo in the family group is liked with a double tap.
n = "Foto di Grup"
add(n, "Normal", (level(n, "LevelParent", {}, [
    text("Grup", "Grup Keluarga Besar", (0, 500), (900, 90), font=44, bold=False),
    {"name": "Foto Nenek", "rect": rect((0, 180), (700, 520)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
        piece("DoubleTapButton", "photo", OnSingleTap=[call("look", "SetActive", True)],
              OnDoubleTapEvent=[call("look", "SetActive", False), call("heart", "SetActive", True)])], "children": [
        text("Isi Foto", "👵🏖️", (0, 20), (640, 300), font=200, bold=False),
        text("Hati", "❤️", (0, 20), (300, 300), font=220, bold=False, node_id="heart", active=False)]},
    text("Cuma Dilihat", "Nenek: \"Kok cuma dilihat, Cu?\"", (0, -180), (980, 100), font=44, node_id="look",
         active=False),
    emoji("Komentar", "💬", (300, -400), 190, on_click=[call("photo", "ReportWrong"), call("typed", "SetActive", True)]),
    text("Salah Ketik", "Nenek: \"Tulisannya kecil, Nenek nggak bisa baca.\"", (0, -180), (980, 100), font=40,
         node_id="typed", active=False),
], "Nenek kirim foto liburannya ke grup. Kasih tanda suka!",
    "Di aplikasi foto, tanda suka tidak ada tombolnya. Ketukan di fotonya sendiri yang bicara.", "Normal"),
    ["double-tap %s" % at(n, "Foto Nenek"), "wait 0.3"], [tap(at(n, "Komentar"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Foto Nenek":
        for k in node["children"]:
            k["components"][0]["fields"]["raycastTarget"] = False

# RotatePhone: the view from the summit is too wide for an upright phone: turn it sideways
# (either way) for a landscape photo.
n = "Panorama"
add(n, "Hard", (level(n, "LevelParent", {}, [
    text("Pemandangan", "🏔️⛰️🌄⛰️🏔️", (0, 200), (1500, 300), font=230, bold=False),  # wider than the screen
    text("Kata Kamu", "\"Yah, gunungnya kepotong...\"", (0, -100), (900, 100), font=48, bold=False),
    holder("Sensor Kanan", piece("RotatePhone", "right", tiltType="MiringKanan")),
    holder("Sensor Kiri", piece("RotatePhone", "left", tiltType="MiringKiri")),
    holder("Godaan Piece", piece(piece_id="step")),
    button("Godaan", (0, -400), size=(520, 176), style="danger", caption="Mundur sedikit", font=44,
           on_click=[call("step", "ReportWrong")]),
], "Pemandangan dari puncak gunung! Foto semuanya.",
    "Pemandangannya melebar ke samping. Bingkai fotonya juga bisa melebar.", "Hard"),
    ["tilt 1 0 0", "wait 0.5", "tilt 0 -1 0"], [tap(at(n, "Godaan"))]))

for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Pemandangan":
        node["components"][0]["fields"]["wrap"] = False

# PhoneTilting: "nangkub" (Sundanese) is lying face down: the boat on the screen becomes
# Tangkuban Perahu when the phone is laid face down; flipping the boat by hand is a wrong move.
n = "Tangkuban Perahu"
add(n, "Hard", (level(n, "LevelParent", {}, [
    emoji("Gunung", "⛰️", (0, 330), 300),
    emoji("Perahu", "🛶", (0, 20), 360, on_click=[call("sensor", "ReportWrong"), call("heavy", "SetActive", True)]),
    text("Kamus", "Bahasa Sunda: nangkub = tertelungkup", (0, -230), (980, 90), font=42, bold=False),
    text("Berat", "Perahunya terlalu berat untuk dibalik dengan tangan.", (0, -360), (980, 100), font=40,
         color="#c0392b", node_id="heavy", active=False),
    {"name": "Sensor", "components": [{"type": "PhoneTilting", "id": "sensor",
                                        "fields": {"parent": {"ref": "game"}, "tiltType": "Tengkurap"}}]},
    # Held upside down the boat on the screen is overturned too: that counts as well.
    {"name": "Sensor Terbalik", "components": [{"type": "PhoneTilting", "id": "sensorUp",
                                                "fields": {"parent": {"ref": "game"}, "tiltType": "BerdiriTerbalik"}}]},
], "Jadikan perahu ini Gunung Tangkuban Perahu!",
    "Perahunya tidak perlu kamu angkat. Ada benda lain di tanganmu yang bisa ditelungkupkan.", "Hard"),
    ["tilt 0 0 1", "wait 0.5", "tilt 0 -1 0"], [tap(at(n, "Perahu"))]))

# HangmanGames: the more you take, the more you leave behind: footprints on the beach.
n = "Jejak di Pasir"
add(n, "Hard", hangman_level(n, "Makin banyak kamu ambil, makin banyak yang kamu tinggalkan. Apa itu?",
                             "Berjalanlah di pasir pantai, lalu menoleh ke belakang.", "Hard", "JEJAK",
                             "AKLJMEOSUP", "O", extra=[emoji("Pantai", "🏖️", (-200, 390), 170),
                                                       emoji("Jalan", "🚶", (200, 390), 170)]))
# The riddle is long: a smaller line, a little lower, clear of the HUD and of the pictures.
LEVELS[-1][2]["root"]["children"][0]["rect"]["pos"] = [0, -350]
LEVELS[-1][2]["root"]["children"][0]["components"][0]["fields"]["fontSize"] = 46

# HudTarget (Skip): the traffic jam of the trip home is passed with the button that passes
# ("lewati") a level; nothing is charged.
n = "Lewati Macet"
add(n, "VeryHard", (level(n, "LevelParent", {}, [
    sky("#8d9aaa", top=700, bottom=900),
    text("Macet", "🚚🚌🚗🚕", (-110, -40), (860, 200), font=120, bold=False, node_id="jam"),
    emoji("Mobil Kita", "🚙", (420, -40), 170, node_id="ours",
          on_click=[call("honk", "ReportWrong"), call("beep", "SetActive", True)]),
    text("Label Kita", "Mobil kita", (420, -170), (300, 70), font=36, bold=False, node_id="oursLabel"),
    emoji("Sampai Rumah", "🏡", (-330, 420), 220),
    emoji("Mobil Sampai", "🚙", (-60, 400), 170, node_id="home", active=False),
    text("Papan Jalan", "Arus balik: macet 30 km", (0, 200), (900, 90), font=44),
    holder("Klakson Piece", piece(piece_id="honk")),
    text("Tin", "TIN TIN! Nggak ada yang bergerak.", (0, -260), (900, 90), font=44, node_id="beep", active=False),
    holder("Jalan Pintas", piece("HudTarget", "skip", control="Skip", answer="Success",
                                 OnHudUse=[call("ours", "SetActive", False), call("oursLabel", "SetActive", False),
                                           call("home", "SetActive", True),
                                           call("beep", "SetActive", False)])),
], "Arus balik macet total! Lewati kemacetannya.",
    "Diklakson pun, mobil di depan tidak akan menghilang. Ada tombol yang memang tugasnya melewati sesuatu.",
    "VeryHard"),
    ['tap "%s"' % SKIP, "wait 0.3", 'expect-active %s' % at(n, "Mobil Sampai"),
     'expect-no-log "Wrong Move"'],
    [tap(at(n, "Mobil Kita"))]))

# FakeLevelClear: the clock on screen runs from 23:59:50 to 00:00:00. The firework lit before
# midnight shows a level clear that is not one (its "Lanjut" is a wrong move; the running clock is
# lifted onto it); at 00:00 the fake goes and the firework, lit then, is the clear.
n = "Kembang Api"
countdown = []
for i in range(1, 11):
    calls = [call("clockFace", "SetText", "23:59:5%d" % i if i < 10 else "00:00:00")]
    if i == 10:
        calls += [call("boomL", "SetActive", True), call("boomR", "SetActive", True),
                  call("newYear", "SetActive", True), call("fakeClear", "HideFake"),
                  call("fuse", "SetInteractable", True)]
    countdown.append(piece("WaitingComponent", "c%d" % i, duration=i, isNeedToResetTimer=False,
                           WhenTimeUpEvent=calls))
rocket = emoji("Petasan", "🧨", (0, -60), 300, node_id="rocket",
               on_click=[call("rocket", "SetActive", False), call("spark", "SetActive", True),
                         call("lit", "ReportSuccess")], extra=[piece(piece_id="lit")])
for c in rocket["components"]:
    if c["type"] == "Button":
        # Before midnight the fuse only brings the fake clear.
        c["id"] = "fuse"
        c["fields"].update({"interactable": False, "disabledColor": "#ffffff",
                            "onClickWhileOff": [call("fakeClear", "ShowFake")]})
add(n, "Hard", (level(n, "LevelParent", {}, [
    sky("#1b2a4a", top=-700, bottom=400),
    rocket,
    text("Percikan", "🎇", (0, 60), (300, 240), font=220, bold=False, node_id="spark", active=False),
    {"name": "Jam Tahun Baru", "id": "clock", "rect": rect((0, 470), (600, 140)), "children": [
        text("Jam", "23:59:50", (0, 0), (560, 130), font=96, color="#ffffff", text_id="clockFace"),
        emoji("Pesta Kiri", "🎆", (-390, 0), 200, node_id="boomL", active=False),
        emoji("Pesta Kanan", "🎆", (390, 0), 200, node_id="boomR", active=False)]},
    text("Tahun Baru", "Selamat Tahun Baru!", (0, 300), (900, 100), font=56, color="#ffe680", node_id="newYear",
         active=False),
    holder("Hitung Mundur", *countdown),
    button("Lanjut", (0, -640), size=(440, 160), caption="Lanjut", node_id="next", active=False,
           on_click=[call("fakeClear", "ReportWrong"), call("fakeClear", "HideFake")]),
    holder("Selesai Palsu", piece("FakeLevelClear", "fakeClear", duration=0, shownWith=[
        {"ref": "clock"}, {"ref": "next"}],
        OnFakeShown=[call("next", "SetActive", True)], OnFakeHidden=[call("next", "SetActive", False)])),
], "Malam tahun baru! Nyalakan kembang apinya.",
    "Menang kok jamnya belum berganti tahun? Kembang api tahun baru ada waktunya.", "Hard"),
    [tap(at(n, "Petasan")), "wait 1", 'expect-no-log "Level Clear"', 'expect-active "Canvas/Win Panel/Lanjut"',
     "wait 10", 'expect-text %s "00:00:00"' % at(n, "Jam Tahun Baru/Jam"), tap(at(n, "Petasan"))],
    [tap(at(n, "Petasan")), "wait 1", 'tap "Canvas/Win Panel/Lanjut"']))

# DragAndDropManager: the family photo needs the photographer in it: set the self-timer,
# then get into the frame before it clicks. The shutter (a tap on the camera) at once leaves you out.
n = "Foto Bersama"
frame = {"name": "Bingkai", "id": "frame", "tag": "Foto", "active": False, "rect": rect((0, 240), (900, 520)),
         "components": [{"type": "Image", "fields": {"color": "#ffe68055"}}]}
add(n, "VeryHard", (level(n, "DragAndDropManager", {"targetList": [{"ref": "me"}]}, [
    backdrop(),
    sky("#bfe7ff", top=-20, bottom=560),
    dict(picture("Garis Foto", "Sprites/panel-inset", (0, 240), (900, 520)), components=[
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "raycastTarget": False}}]),
    text("Keluarga", "👨👩👧", (-150, 240), (560, 240), font=160, bold=False),
    frame,
    emoji("Kamera", "📷", (-300, -330), 200, on_click=[call("alone", "ReportWrong"), call("noMe", "SetActive", True)]),
    text("Label Kamera", "Kamera di tripod", (-300, -470), (380, 70), font=36, bold=False),
    emoji("Pengatur Waktu", "⏲️", (-60, -330), 150, on_click=[
        call("timer", "SetActive", True), call("late", "ResetTimer"), call("frame", "SetActive", True),
        call("ticking", "SetActive", True), call("noMe", "SetActive", False)]),
    text("Berdetak", "Tik... tik... 5 detik!", (0, -130), (900, 90), font=48, node_id="ticking", active=False),
    text("Tanpa Kamu", "Fotonya jadi, tapi kamu tidak ada di situ.", (0, -130), (980, 90), font=40,
         node_id="noMe", active=False),
    draggable("Kamu", "🧒", (300, -360), drop_piece("me", "Foto"), 220),
    text("Label Kamu", "Kamu", (300, -500), (240, 70), font=40, bold=False),
    holder("Tanpa Fotografer", piece(piece_id="alone")),
    holder("Waktu Jepret", piece("WaitingComponent", "late", duration=5, isNeedToResetTimer=False,
                                 WhenTimeUpEvent=[call("alone", "ReportWrong"), call("frame", "SetActive", False),
                                                  call("ticking", "SetActive", False),
                                                  call("noMe", "SetActive", True)]),
           node_id="timer", active=False),
], "Foto keluarga di pantai! Semua harus ada di foto.",
    "Yang memotret juga anggota keluarga. Kamera bisa menunggu sebentar kalau kamu memintanya.", "VeryHard"),
    [tap(at(n, "Pengatur Waktu")), "wait 0.5", 'drag %s to %s' % (at(n, "Kamu"), at(n, "Bingkai"))],
    [tap(at(n, "Kamera"))]))

TWISTS = {
    "Koper Penuh": "the overfull suitcase is shut by sitting on it: drag yourself onto it; the scissors are wrong",
    "Klakson Feri": "a ferry horn is one long TUUUT: hold the horn; a tap only squeaks, the bell is wrong",
    "Kacamata Nenek": "grandma's glasses are on her head: tap them there, not a drawer",
    "Payung Pantai": "the closed beach umbrella gives no shade: spread it open with two fingers; the iced coconut is wrong",
    "Pasang Surut": "wait for low tide: the sand path to the island appears, then walk (drag or tap); at high tide it is wrong",
    "Peta Terbalik": "the hiking map is upside down: turn it north up with two fingers",
    "Ponsel Kecemplung": "shake the drops off the phone that fell in the pool; rice takes all night",
    "Air Terjun": "rebus: water + parachute jump = AIR TERJUN",
    "Hujan di Kemah": "after the first log it rains (the instruction changes): go into the tent; going in before the rain is wrong",
    "Bintang Laut": "every star: the starfish (bintang laut) on the sand and the star on the HUD's coin (tap the coins)",
    "Komidi Putar": "you already ride the merry-go-round: it turns by itself, three rounds with no touch; a tap is getting off",
    "Foto di Grup": "a photo is liked with a double tap; a comment is wrong",
    "Panorama": "the wide view fits a landscape photo: turn the phone sideways, either way; stepping back is wrong",
    "Tangkuban Perahu": "nangkub is face down: lay the phone face down (or hold it upside down) and the boat on it is overturned: Tangkuban Perahu; flipping the boat by hand is wrong",
    "Jejak di Pasir": "the more steps you take, the more you leave behind: JEJAK",
    "Bebek Menyelam": "ducks that dive are still in the pond: 5, not 3",
    "Pantai Tersembunyi": "the beach hides across the words: balik utara = KUTA",
    "Lewati Macet": "the skip button (lewati) passes the traffic jam, nothing charged; honking (a tap on our car) is wrong",
    "Kembang Api": "the clock runs to midnight; lit before 00:00 the firework shows a fake level clear (Lanjut is wrong); light it at 00:00",
    "Foto Bersama": "you are in the family too: set the self-timer, then drag yourself into the frame; the camera's shutter at once leaves you out",
}

FAMILIES.update({
    "Koper Penuh": ("everyday logic", "sit-on-the-suitcase-to-shut-it"),
    "Klakson Feri": ("long press", "the-ferry-horn-is-a-long-tuuut"),
    "Kacamata Nenek": ("look closer", "grandmas-glasses-on-her-head"),
    "Payung Pantai": ("pinch", "spread-the-closed-beach-umbrella"),
    "Pasang Surut": ("wait", "low-tide-opens-the-path-to-the-island"),
    "Peta Terbalik": ("two-finger turn", "turn-the-hiking-map-north-up"),
    "Ponsel Kecemplung": ("shake", "shake-the-pool-water-off-the-phone"),
    "Air Terjun": ("word in a picture", "rebus-water-plus-jump-waterfall"),
    "Hujan di Kemah": ("rules change after the first move", "rain-at-the-camp-run-to-the-tent"),
    "Bintang Laut": ("wordplay", "a-starfish-and-the-coin-star-are-stars-too"),
    "Komidi Putar": ("do nothing", "the-carousel-turns-by-itself-just-sit"),
    "Foto di Grup": ("double tap", "double-tap-grandmas-photo-to-like-it"),
    "Panorama": ("turn the phone", "turn-the-phone-sideways-for-a-panorama"),
    "Tangkuban Perahu": ("phone face down", "lay-the-phone-face-down-to-turn-the-boat-over"),
    "Jejak di Pasir": ("riddle", "the-more-you-take-the-more-you-leave-footprints"),
    "Bebek Menyelam": ("trick question", "diving-ducks-are-still-in-the-pond"),
    "Pantai Tersembunyi": ("the instruction is part of the puzzle", "kuta-hides-in-balik-utara"),
    "Lewati Macet": ("HUD is part of the puzzle", "the-skip-button-passes-the-jam"),
    "Kembang Api": ("fake clear", "the-clear-at-2359-is-too-early"),
    "Foto Bersama": ("self-timer", "set-the-timer-and-join-the-photo"),
})

# Levels whose trick lies outside the obvious play area (the instruction, waiting, the HUD,
# the phone itself).
OUTSIDE = {"Pasang Surut", "Ponsel Kecemplung", "Tangkuban Perahu", "Pantai Tersembunyi", "Bintang Laut", "Panorama", "Lewati Macet",
           "Kembang Api"}
