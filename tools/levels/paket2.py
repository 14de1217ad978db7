"""Paket 2 (Waktu Main): an afternoon of play after school — toys, the games children play in the
yard, the playground, pets, and the riddles friends throw at each other. Read the words, look
past the obvious."""
from families import FAMILIES
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at, still, holder, level_adder, box
from kinds import (tap, hop, vanish, choice_level, sequence_level, number_level, calculator_level, jumble_level,
                   multi_jumble_level, hangman_level, picture_level, WAIT_DELAYED)

from motion import backdrop, stored_drop_level, drop_level, shake_level, attitude_level, drive_level, slide_level

LEVELS = []
add = level_adder(LEVELS)


def say(name, value, pos, node_id, width=960, font=46, active=False, text_id=None):
    """A line that shows after a move (what the picture says back); it takes no hits."""
    return text(name, value, pos, (width, 100), font=font, node_id=node_id, active=active, text_id=text_id)


# HudTarget: the car's battery is flat; the energy bolts of the HUD are the only charge on
# screen: a tap on them starts the engine. Turning the key of a flat battery is the wrong move.
n = "Mobil Mogok"
add(n, "Normal", (level(n, "LevelParent", {}, [
    emoji("Mobil", "🚗", (0, 170), 420),
    emoji("Aki", "🪫", (250, 390), 150),
    text("Bunyi", "Brrrmm!", (-200, 400), (420, 110), font=64, node_id="vroom", active=False),
    {"name": "Setrum", "rect": rect((0, 0), (10, 10)), "components": [
        piece("HudTarget", "jump", control="Energy", answer="Success",
              OnHudUse=[call("vroom", "SetActive", True), call("flat", "SetActive", False)])]},
    emoji("Kunci", "🔑", (0, -330), 220, on_click=[call("key", "ReportWrong"), call("turnKey", "Rotate")],
          extra=[piece(piece_id="key"), {"type": "RotateObject", "id": "turnKey",
                                          "fields": {"angle": 40, "speed": 0.2}}]),
], "Mobilnya mogok, akinya soak. Hidupkan mesinnya!",
    "Mobil ini cuma butuh sedikit setrum. Lihat ke atas: ada yang penuh setrum. Sentuh saja sumbernya.", "Normal"),
    ['tap "Canvas/HUD/Energy HUD"', "wait 0.3", 'expect-active %s' % at(n, "Bunyi")],
    [tap(at(n, "Kunci"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Aki":
        node["id"] = "flat"

# StoredDragAndDrop: the shark is a fish, the dolphin is not.
n = "Akuarium"
add(n, "Normal", stored_drop_level(n, "Masukkan semua ikan ke akuarium!", "Kainnya bisa digeser. Lalu ingat: tidak semua yang berenang di laut itu ikan.",
                                   "Normal", ("Akuarium", "🫧"), [("Ikan", "🐟", (-360, -420)), ("Hiu", "🦈", (-120, -420)),
                                                                   ("Lumba-lumba", "🐬", (120, -420)), ("Buntal", "🐡", (360, -420))],
                                   "Lumba-lumba", cover=("Kain Penutup", "Kain penutup")))

# AcceleroMultipleObjects: the loose carriages roll downhill to the station.
n = "Gerbong Lepas"
add(n, "Normal", slide_level(n, "Gerbongnya lepas dari lokomotif. Antar ke stasiun!", "Di jalan menurun, gerbong bisa meluncur sendiri.",
                             "Normal", ("Stasiun", "🚉"), [("Gerbong 1", "🚃", -420), ("Gerbong 2", "🚃", -260)],
                             ("Roda", "🛞"), "Panggil montir"))

# DontTouchMe: a staring contest.
n = "Lomba Tatap"
add(n, "Easy", (level(n, "DontTouchMe", {"timer": 7}, [
    {"name": "Layar", "rect": {"anchors": "stretch", "offsetMin": [0, 200], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "Button", "fields": {"onClick": [call("game", "OnClick"), call("eyes", "ChangeText")]}},
                    {"type": "RandomClick", "fields": {"lightRingClone": {"ref": "ring"}, "animationScale": 3, "animationDuration": 1}}]},
    {"name": "Cetakan Cincin", "active": False, "children": [
        picture("Cincin", "Sprites/page-dot-on", (0, 0), (120, 120), node_id="ring")]},
    emoji("Mata", "👀", (0, 180), 420, extra=[
        {"type": "SwitchText", "id": "eyes", "fields": {"parent": {"ref": "game"}, "defaultString": "👀",
                                                        "switchedString": "😆"}}]),
    text("Aturan", "Siapa yang bergerak duluan, kalah.", pos=(0, -160), size=(900, 100), font=44, bold=False),
], "Ayo lomba tatap-tatapan!", "Dalam lomba tatap, yang menang adalah yang paling tahan.", "Easy"),
    ["wait 8"], [tap(at(n, "Layar"))]))

# WaitingComponent: the sun melts the ice; it shrinks as the wait goes by, and a tap on it
# (a wrong move) makes it whole again.
n = "Koin dalam Es"
add(n, "Normal", (level(n, "LevelParent", {}, [
    {"name": "Matahari", "rect": rect((0, 0), (10, 10)), "components": [
        piece("WaitingComponent", "wait", duration=6, isNeedToResetTimer=True, progressTarget={"ref": "ice"},
              progressScale=0.45,
              WhenTimeUpEvent=[call("coin", "SetActive", True), call("ice", "SetActive", False),
                               call("water", "SetActive", True)])]},
    emoji("Es", "🧊", (0, 120), 400, node_id="ice", on_click=[call("wait", "ReportWrong")]),
    emoji("Air", "💧", (-300, -160), 200, node_id="water", active=False),
    picture("Koin", "Sprites/coin", (0, 80), (260, 260), node_id="coin", active=False,
            on_click=[call("game", "CallResultHandler")]),
    emoji("Panas", "☀️", (340, 420), 200),
], "Ambil koin yang terkunci di dalam es!", "Es itu keras kalau dipukul, tapi tidak tahan panas.", "Normal"),
    ["wait 7", tap(at(n, "Koin"))], [tap(at(n, "Es"))]))

# SequenceButtonsManager: the cards' colours in rainbow order; each word names another colour.
n = "Urutan Pelangi"
cards = [("Kartu 1", "HIJAU", "#ff5a6a", (-220, 380)), ("Kartu 2", "MERAH", "#40c463", (220, 380)),
         ("Kartu 3", "UNGU", "#56aef8", (-220, 120)), ("Kartu 4", "BIRU", "#ffc52e", (220, 120)),
         ("Kartu 5", "KUNING", "#c3a3ff", (0, -140))]
add(n, "VeryHard", sequence_level(n, "Tekan warnanya sesuai urutan pelangi!",
                                  "Baca soalnya pelan-pelan: yang diminta itu warnanya atau tulisannya?", "VeryHard",
                                  [(c[0], c[1], c[3]) for c in cards],
                                  ["Kartu 1", "Kartu 4", "Kartu 2", "Kartu 3", "Kartu 5"], vanish_text=False,
                                  size=(400, 200), font=64, inks={c[0]: c[2] for c in cards},
                                  face="Sprites/counter-pill"))
LEVELS[-1][4][:] = [tap(at(n, "Kartu 2"))]  # the wrong move: reading the words

# PlusMinusNumber: count the letter A in the instruction itself.
n = "Huruf A"
add(n, "Hard", number_level(n, "Ada berapa huruf A di kalimat ini?",
                            "Kalimat yang dimaksud ada di atas layar. Huruf besar dan kecil sama-sama dihitung.",
                            "Hard", 7, extra=[emoji("Kaca Pembesar", "🔍", (0, 300), 260)]))

# Calculator: the code is under the plant, and it is a sum of legs.
n = "Brankas"
add(n, "VeryHard", calculator_level(n, "Buka brankasnya! Kodenya disembunyikan pemiliknya.",
                                    "Pemilik brankas suka menaruh barang di bawah tanaman. Lalu hitung baik-baik.",
                                    # The right code opens it whenever it is typed; the note
                                    # under the pot is how a player finds it.
                                    "VeryHard", "8", "4", hidden_solve=[tap(at("Brankas", "Pot"))],
                                    pos=(0, -150), extra=[
                                        emoji("Brankas Besi", "🔒", (-300, 420), 180),
                                        text("Catatan", "Kode = jumlah kaki 🐔🐔🐈", pos=(190, 440), size=(560, 120),
                                             font=44, node_id="note", active=False),
                                        emoji("Pot", "🪴", (300, 420), 200, on_click=[
                                            call("potMove", "WhenActive"), call("game", "OnHiddenAnswerFound"),
                                            call("note", "SetActive", True)],
                                              extra=[piece(piece_id="pot"),
                                                     {"type": "SwitchPosition", "id": "potMove",
                                                      "fields": {"positionList": [[300, 420], [420, 260]]}}])]))

# TapItAll on the instruction's own words: "lawan kataku" is taken at its word. The words of
# the challenge are the opponent: each tap knocks one off the line, and the boxing glove
# dragged onto the line knocks them all out at once. Hitting the rival on the mat is a wrong
# move (no fighting for real). The last word clears the level at once: the tick that shows
# before a delayed clear read as a button still to press.
n = "Lawan Kata"
taunt = ["Lawan", "kataku", "kalau", "berani!"]
knock_out = [call("game", "TapButton", i) for i in range(len(taunt))] + [
    call("hit%d" % i, "Vanish") for i in range(len(taunt))] + [
    call("ko", "SetActive", True), call("gloves", "SetActive", False), call("nope", "SetActive", False)]
lay = level(n, "TapItAll", {"targetList": [{"ref": "w%d" % i} for i in range(len(taunt))], "levelClearDelay": 0.5}, [
    emoji("Sarung Tinju", "🥊", (-250, 300), 220, hit=True,
          on_click=[call("gloves", "SetActive", True), call("nope", "SetActive", False)],
          extra=[{"type": "DragAndDropObject", "id": "glove", "fields": {
              "parent": {"ref": "game"}, "objectiveCompleteTag": "Kata", "respondType": "Deactivate"}},
                 {"type": "SwitchPosition", "fields": {"OnEndEvent": knock_out}}]),
    emoji("Dodi", "😤", (170, 260), 300, on_click=[call("dodi", "ReportWrong"), call("nope", "SetActive", True),
                                                 call("gloves", "SetActive", False)],
          extra=[piece(piece_id="dodi")]),
    still(text("Nama Dodi", "Dodi", (170, 80), (300, 70), font=40, bold=False)),
    still(text("Tantangan", "\"Pokoknya kamu nggak bakal menang!\"", (0, -120), (960, 100), font=46, bold=False)),
    say("Jangan Berantem", "Eh, jangan berantem beneran! Bukan Dodi lawanmu.", (0, -330), "nope"),
    say("Siap Tanding", "Sarung tinjunya sudah terpasang. Sekarang, mana lawanmu?", (0, -330), "gloves"),
    say("KO", "BUK! Kata-katanya KO semua!", (0, -330), "ko"),
], " ".join(taunt), "Baca lagi tantangannya. Yang harus kamu lawan itu siapa, atau apa?", "Easy",
    words=[(w, [call("game", "TapButton", i), call("hit%d" % i, "Vanish")]) for i, w in enumerate(taunt)])
for i, word in enumerate(lay["root"]["children"][0]["children"]):
    word["tag"] = "Kata"
    word["components"] += [piece(piece_id="w%d" % i), vanish("hit%d" % i, 0.3)]
# A ground that takes hits: the glove let go beside the words springs back and costs nothing.
lay["root"]["children"].insert(0, {"name": "Alas", "rect": {"anchors": "stretch"},
                                   "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]})
# The solve taps one word off, then the glove knocks out the rest (a player may tap all four too).
add(n, "Easy", (lay, [tap(at(n, "Sarung Tinju")), "wait 0.2", "expect-active %s" % at(n, "Siap Tanding"),
                      tap('"Canvas/Game Panel/%s/Soal/Kata 1"' % n), "wait 0.5",
                      'drag %s to "Canvas/Game Panel/%s/Soal/Kata 3"' % (at(n, "Sarung Tinju"), n), "wait 0.2",
                      "expect-active %s" % at(n, "KO"), "wait 0.6"],
                [tap(at(n, "Dodi"))]))

# PlusMinusNumber: measure the pencil on a ruler that does not start at its tip.
n = "Alat Tulis"
ruler = [{"name": "Penggaris", "rect": rect((0, 310), (1000, 170)), "components": [
    {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#ffe680"}}]}]
for k in range(13):
    x = -432 + 72 * k
    ruler.append({"name": "Garis %d" % k, "rect": rect((x, 345), (6, 44)),
                  "components": [{"type": "Image", "fields": {"color": INK, "raycastTarget": False}}]})
    ruler.append(text("Angka %d" % k, str(k), (x, 280), (72, 60), font=40))
ruler.append(picture("Pensil", "Sprites/pensil", (36, 436), (504, 72)))
add(n, "Normal", number_level(n, "Berapa sentimeter panjang pensil ini?",
                              "Lihat baik-baik: ujung pensilnya mulai di angka berapa?", "Normal", 7, hi=15,
                              extra=ruler, wrong_value=10))

# PlusMinusNumber: two cats and their reflection; only the real ones eat.
n = "Makan Kucing"
mirror = {"name": "Cermin", "rect": rect((250, 330), (420, 400)), "components": [
    {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#d6e9fb"}}], "children": [
    emoji("Bayangan 1", "🐈", (-80, -40), 160), emoji("Bayangan 2", "🐈‍⬛", (90, -40), 160),
    {"name": "Kilap 1", "rect": dict(rect((-110, 110), (24, 200)), rotation=-30),
     "components": [{"type": "Image", "fields": {"color": "#ffffffc0", "raycastTarget": False}}]},
    {"name": "Kilap 2", "rect": dict(rect((-60, 120), (12, 150)), rotation=-30),
     "components": [{"type": "Image", "fields": {"color": "#ffffffc0", "raycastTarget": False}}]}]}
for k in mirror["children"][:2]:
    k["rect"]["scale"] = [-1, 1]
frame = {"name": "Bingkai", "rect": rect((250, 330), (460, 440)), "components": [
    {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#d9650f", "raycastTarget": False}}]}
stand = {"name": "Kaki Cermin", "rect": rect((250, 90), (260, 40)), "components": [
    {"type": "Image", "fields": {"color": "#d9650f", "raycastTarget": False}}]}
cats = [emoji("Kucing 1", "🐈‍⬛", (-390, 290), 170), emoji("Kucing 2", "🐈", (-210, 290), 170),
        emoji("Ikan", "🐟", (-300, 470), 130), stand, frame, mirror]
add(n, "Normal", number_level(n, "Setiap kucing di rumah ini dapat satu ikan. Siapkan berapa ikan?",
                              "Coba lihat lagi: semua kucing itu benar-benar ada di ruangan?", "Normal", 2, hi=10,
                              extra=cats, wrong_value=4))

# RotatePhone: the phone hides its face.
n = "Ponsel Malu"
add(n, "Hard", attitude_level(n, "Ponselmu malu dilihat terus. Biarkan dia bersembunyi!",
                              "Kalau malu, orang menutup wajahnya. Wajah ponsel itu layarnya.", "Hard",
                              "RotatePhone", "Tengkurap", "0 0 1", [emoji("Malu", "🙈", (0, 140), 420)], "Ajak bicara"))

# ---- Waktu Main: the eight levels added to the first twelve ----

# DragAndSequence: the cat is stuck on the wardrobe and the house has no ladder, but the ular
# tangga board on the floor has one: peeled off the board and leant on the wardrobe, it is
# climbed rung by rung, one tap a rung (SwitchSprites shows each step), up to the cat. Calling
# the scared cat down is a wrong move; the ladder let go anywhere but the wardrobe springs back
# for free. "Tangga" is one node all through: the lying ladder is its child, and once that is
# dropped the node moves to the wardrobe and shows the standing ladder, so it is found by the
# same path before and after; a tap on the lying ladder only says it comes off the board.
n = "Ular Tangga"
climb = ["Sprites/ular-tangga-naik-%d" % k for k in range(1, 7)]
lay = level(n, "DragAndSequence", {
    "nextInstructionText": "Tangganya sudah berdiri. Ayo naik, satu anak tangga sekali ketuk!",
    "casette": {"ref": "wardrobe"},
    "casettes": {"ref": "climb"}, "pencil": {"ref": "ladder"},
    "_sequenceButtonList": [{"ref": "steps"}] * len(climb), "targetList": [{"ref": "ladder"}]}, [
    {"name": "Alas", "rect": {"anchors": "stretch"}, "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]},
    {"name": "Lemari", "id": "wardrobe", "tag": "Lemari", "rect": rect((200, 0), (560, 860)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/ular-tangga-lemari"}}]},
    still(picture("Papan Ular Tangga", "Sprites/ular-tangga-papan", (-280, -470), (420, 420))),
    still(text("Nama Papan", "ULAR TANGGA", (-280, -225), (420, 60), font=36)),
    say("Meong", "Meong! Dia terlalu takut untuk lompat.", (0, 490), "meow", font=42),
    say("Copot", "Eh, tangganya bisa dicopot dari papan, lho!", (0, 490), "loose", font=42),
    # A tap on the lying ladder reaches this button (the standing ladder has its own).
    {"name": "Tangga", "rect": rect((-280, -470), (120, 360)), "components": [
        {"type": "Button", "fields": {"onClick": [call("loose", "SetActive", True), call("meow", "SetActive", False)]}},
        {"type": "SwitchPosition", "id": "ladderHome", "fields": {"positionList": [[200, 0]]}}], "children": [
        {"name": "Gambar", "rect": rect((0, 0), (120, 360), rotation=35), "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/ular-tangga-tangga"}},
            {"type": "DragAndDropObject", "id": "ladder", "fields": {
                "parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": "Lemari",
                "respondType": "Deactivate"}},
            # Once it leans on the wardrobe the cat waits for you: it is no longer called down.
            {"type": "SwitchPosition", "fields": {"OnEndEvent": [
                call("ladderHome", "WhenActive"), call("callCat", "SetActive", False),
                call("meow", "SetActive", False), call("loose", "SetActive", False)]}}]},
        {"name": "Berdiri", "id": "steps", "active": False, "rect": rect((0, 0), (560, 860)), "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/ular-tangga-naik-0"}},
            {"type": "Button", "fields": {"onClick": [call("game", "OnButtonClick")]}},
            {"type": "SwitchSprites", "id": "climb", "fields": {"parent": {"ref": "game"}, "_spriteList": climb}}]}]},
    # The cat stays drawn (and its node active) over the wardrobe all level long. Before the ladder
    # stands, its "Panggil" layer calls it down (a wrong move); after, that layer is gone and a tap
    # on the cat falls through to the standing ladder below it (one more rung).
    dict(still(emoji("Kucing", "🙀", (325, 255), 160)), children=[
        {"name": "Panggil", "id": "callCat", "tag": "Lemari", "rect": rect((0, 0), (160, 160)), "components": [
            {"type": "Image", "fields": {"color": "#ffffff00"}},
            {"type": "Button", "fields": {"onClick": [
                call("cat", "ReportWrong"), call("meow", "SetActive", True), call("loose", "SetActive", False)]}},
            piece(piece_id="cat")]}]),
], "Kucingmu naik ke atas lemari dan takut turun. Jemput dia!",
    "Kamu butuh sesuatu untuk naik. Coba lihat mainan yang tergelar di lantai.", "Easy")
# The cat is part of the wardrobe for the drop: the ladder let go on it leans there too.
for node in lay["root"]["children"]:
    if node["name"] == "Kucing":
        node["tag"] = "Lemari"
add(n, "Easy", (lay, ['drag %s to %s' % (at(n, "Tangga"), at(n, "Lemari")), "wait 0.3",
                      "expect-active %s" % at(n, "Tangga/Berdiri"), "expect-active %s" % at(n, "Kucing"),
                      'expect-no-log "Wrong Move"']
                + [line for k in range(len(climb) - 1) for line in ("wait 0.4", tap(at(n, "Tangga")))]
                + ["wait 0.4", 'expect-no-log "Level Clear"', tap(at(n, "Tangga"))],
                [tap(at(n, "Kucing"))]))

# DragAndDropManager: alone on the seesaw, your end stays down; weight on the far seat lifts
# you. The balloon is too light to do it (a wrong move).
n = "Jungkat-Jungkit"
PLANK = "#d9650f"
add(n, "Easy", drop_level(n, "Kamu sendirian di jungkat-jungkit. Coba naik ke atas!",
                          "Jungkat-jungkit butuh dua pemain. Kalau temanmu belum datang, cari penggantinya yang berat.",
                          "Easy", ("Kursi Seberang", "", (400, 120), (240, 200)), ("Boneka Beruang", "🧸", (-200, -470)),
                          [("Balon", "🎈", (200, -470))], target_font=150,
                          extra=[box("Papan Bawah Kiri", (0, -90), (920, 44), PLANK, "plankA", rotation=12),
                                 box("Papan Bawah Kanan", (0, -90), (920, 44), PLANK, "plankB", active=False,
                                     rotation=-12),
                                 box("Tiang", (0, -190), (70, 200), "#8d9aaa")],
                          on_drop=[call("plankA", "SetActive", False), call("plankB", "SetActive", True),
                                   call("meLow", "SetActive", False), call("meHigh", "SetActive", True),
                                   call("seat", "SetActive", False), call("seatText", "SetActive", False),
                                   call("bearDown", "SetActive", True), call("up", "SetActive", True)]))
LEVELS[-1][2]["root"]["children"] += [
    still(emoji("Kamu", "🧒", (-400, -110), 220, node_id="meLow")),
    still(emoji("Kamu di Atas", "🧒", (-400, 80), 220, node_id="meHigh", active=False)),
    still(emoji("Beruang Duduk", "🧸", (400, -100), 200, node_id="bearDown", active=False)),
    still(text("Kursi Kosong", "kursi kosong", (400, 120), (230, 70), font=36, bold=False, node_id="seatText")),
    say("Naik", "Wiii, kamu di atas! 🎉", (0, -620), "up")]
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Kursi Seberang":
        node["id"] = "seat"
    if node["name"] == "Boneka Beruang":
        node["id"] = "bear"

# MultipleChoice: a friend's riddle with a pun: the toy that always says yes is the yoyo
# ("yo" is a yes among friends).
n = "Tebak-tebakan"
add(n, "Normal", choice_level(n, "Tebak-tebakan: mainan apa yang selalu bilang iya?",
                              "Ini tebak-tebakan, bukan soal ujian. Ucapkan nama mainannya keras-keras.", "Normal",
                              ["🪁 Layangan", "🪀 Yoyo", "🧸 Boneka", "🤖 Robot"], "🪀 Yoyo", pos0=(0, 200), gap=200,
                              size=(600, 170),
                              extra=[still(emoji("Teman", "😏", (-330, 420), 180)),
                                     still(text("Kata Teman", "\"Yang ini pasti kamu nggak tahu!\"", (110, 420),
                                                (700, 100), font=40, bold=False))]))
LEVELS[-1][4][:] = [tap(at(n, "🪁 Layangan"))]

# FlickObject: a kite only climbs on a headwind. The flag shows the wind blowing to the right,
# so the runner must dash to the left, into it; running with the wind is a wrong move.
n = "Layangan"
add(n, "Hard", (level(n, "LevelParent", {}, [
    backdrop(),
    still(emoji("Awan", "☁️", (-280, 470), 200)),
    box("Tiang Bendera", (330, 260), (16, 420), "#8d9aaa"),
    still(emoji("Bendera", "🚩", (400, 420), 190)),
    box("Rumput", (0, -560), (1080, 120), "#8ce99a"),
    still(emoji("Layangan Terbang", "🪁", (-250, 380), 220, node_id="kiteUp", active=False)),
    # The runner and the kite on the grass are one flick piece: a drag on either runs with the kite.
    {"name": "Pelari", "rect": rect((100, -360), (580, 300)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("FlickObject", "run", direction="X_Minus", minSpeed=1500, angleTolerance=40, flyDistance=260,
              flyTime=0.4, OnFlickEvent=[call("kiteDown", "SetActive", False), call("kiteUp", "SetActive", True),
                                         call("slow", "SetActive", False), call("fell", "SetActive", False),
                                         call("flying", "SetActive", True)],
              OnWrongFlick=[call("run", "ReportWrong"), call("fell", "SetActive", True),
                            call("slow", "SetActive", False)],
              OnSlowDrag=[call("slow", "SetActive", True), call("fell", "SetActive", False)])], "children": [
        still(emoji("Anak", "🏃", (-100, 30), 260)),
        still(emoji("Layangan Tergeletak", "🪁", (130, -60), 200, node_id="kiteDown"))]},
    say("Kurang Kencang", "Kurang kencang! Layangannya cuma terseret. 💨", (0, -110), "slow", font=50),
    say("Jatuh", "Layangannya malah jatuh nyungsep!", (0, -110), "fell"),
    say("Terbang", "Naik, naik, tinggi sekali! 🎉", (0, -110), "flying"),
], "Angin sore lagi kencang. Terbangkan layanganmu!",
    "Lihat ke mana bendera itu berkibar. Layangan hanya naik kalau diterpa angin dari depan.", "Hard"),
    ["drag-by %s -200 0" % at(n, "Pelari/Layangan Tergeletak"), "wait 0.5", "expect-active %s" % at(n, "Kurang Kencang"),
     'expect-no-log "Wrong Move"', "flick %s -300 0" % at(n, "Pelari"), "wait 0.3",
     "expect-active %s" % at(n, "Terbang")],
    ["flick %s 300 0" % at(n, "Pelari")]))

# MultipleChoice: little brother faces you; the candy peeks out of the fist on your left,
# which is his right hand.
n = "Permen Adik"
add(n, "Hard", choice_level(n, "Adik menyembunyikan permen. Tangan yang mana?",
                            "Adik berdiri berhadapan denganmu. Coba angkat tanganmu sendiri seperti dia.", "Hard",
                            ["Tangan kiri Adik", "Tangan kanan Adik", "Sudah dimakan Adik"], "Tangan kanan Adik", pos0=(0, -150),
                            gap=195,
                            size=(660, 176), extra=[
                                still(emoji("Adik", "🧒", (0, 370), 300)),
                                still(text("Kata Adik", "\"Hayo, tebak! Kiri atau kanan?\"", (0, 180), (900, 90),
                                           font=44, bold=False)),
                                still(emoji("Bungkus Permen", "🍬", (-310, 80), 120)),
                                still(emoji("Kepalan Pertama", "✊", (-230, 40), 200)),
                                still(emoji("Kepalan Kedua", "✊", (230, 40), 200))]))
LEVELS[-1][4][:] = [tap(at(n, "Tangan kiri Adik"))]

# SequenceButtonsManager: hopscotch — hop the squares in order, but never the one the stone
# (gacuk) lies on; a hop onto it is a wrong move.
n = "Engklek"
squares = [("Kotak 1", "1", (0, -560)), ("Kotak 2", "2", (0, -345)), ("Kotak 4", "4", (-110, 85)),
           ("Kotak 5", "5", (110, 85)), ("Kotak 6", "6", (0, 300))]
add(n, "Normal", sequence_level(n, "Giliranmu main engklek! Lompat dari kotak 1 sampai kotak 6.",
                                "Engklek ada aturannya. Ingat lagi: batu yang kamu lempar tadi jatuh di mana?",
                                "Normal", squares, ["Kotak 1", "Kotak 2", "Kotak 4", "Kotak 5", "Kotak 6"],
                                vanish_text=False, size=(210, 205), font=80, extra=[
                                    button("Kotak 3", (0, -130), size=(210, 205), style="secondary", caption="3",
                                           font=80, extra=[piece(piece_id="stoneSquare")],
                                           on_click=[call("stoneSquare", "ReportWrong"),
                                                     call("onStone", "SetActive", True)]),
                                    say("Injak Batu", "Yah, kotak batumu terinjak! Giliranmu hangus.", (-0, 480),
                                        "onStone", font=44)]))
LEVELS[-1][2]["root"]["children"].append(still(emoji("Gacuk", "🪨", (70, -170), 110)))
LEVELS[-1][2]["root"]["children"].append(still(emoji("Kaki", "👣", (330, -560), 150)))
LEVELS[-1][4][:] = [tap(at(n, "Kotak 1")), tap(at(n, "Kotak 2")), tap(at(n, "Kotak 3"))]

# LongPressButton + FlickObject + InteractedDrag: a giant soap bubble is not blown. The wand
# starts dry: dipping it in the soap (the wand dragged onto the bottle, the bottle dragged onto
# the wand, or a tap on the bottle) wets its ring and wins nothing. Blowing, by holding your own
# puckered face or the wand still, short or long, only ever makes small bubbles (no cost); as the
# bubble sellers in the park do, the giant one comes from waving the wet wand slowly through the
# air (a slow drag of the wand that ends away from the bottle), and it floats there a moment
# before the level clears. Waved while dry, the wand only says it is dry; waved fast, the bubble
# pops (no cost, try again); popping Dodi's bubble is cheating (the wrong move). The flick piece
# is aimed left with no tolerance, so any fast wave is its "wrong way" answer, which springs the
# wand back and can be tried again.
# "Tongkat Gelembung" stays the wand's node; the state lives in its children (one active at a
# time, the same picture and rectangle): the dry wand, then a row of wet ones. A wet wand let go
# on the bottle hands over to the next wet one before its slow drag is raised (an inactive piece
# raises nothing), so that wave does not count; the last of the row no longer looks at the bottle.
n = "Gelembung Sabun"
LINES = ("tiny2", "long", "pop", "cheat", "dry", "dip", "soap", "wow")
WETS = 4


def only(line):
    """Shows one of the lines above the bubbles and hides the others."""
    return [call(k, "SetActive", k == line) for k in LINES]


small = [call("tiny", "SetActive", True), call("big", "SetActive", False)]
puff = small + only("tiny2")
blown_long = small + only("long")
popped = [call("tiny", "SetActive", False), call("big", "SetActive", False)] + only("pop")
waved = [call("tiny", "SetActive", False), call("big", "SetActive", True), call("game", "DelayedResultHandler")] \
    + only("wow")
dry = only("dry")
dip = [call("wandDry", "SetActive", False), call("wet0", "SetActive", True),
       call("bottleDry", "SetActive", False), call("bottleWet", "SetActive", True)] + only("dip")
soap = only("soap")


def blower():
    return piece("LongPressButton", willClearLevel=False, holdSeconds=1.5, OnShortPress=puff, OnHoldDone=blown_long)


def wand(name, node_id, flick, on_bottle=None, active=True):
    """One state of the wand: its picture, the blowing hold, the wave, and (unless None) what a
    drop on the bottle does."""
    comps = [{"type": "Image", "fields": {"sprite": "Sprites/gelembung-sabun-tongkat", "preserveAspect": True}},
             blower(),
             piece("FlickObject", willClearLevel=False, minSpeed=1800, direction="X_Minus", angleTolerance=0,
                   flyDistance=0, **flick)]
    if on_bottle is not None:
        comps.append({"type": "InteractedDrag", "fields": {
            "parent": {"ref": "game"}, "dragType": "Free", "dropAreaTag": "Sabun", "OnConditionMet": on_bottle}})
    node = {"name": name, "id": node_id, "rect": rect((0, 0), (340, 476)), "components": comps}
    if not active:
        node["active"] = False
    return node


def bottle(name, node_id, action, active=True):
    node = emoji(name, "🧴", (0, 0), 170, on_click=action, node_id=node_id, active=active,
                 extra=[piece("FlickObject", willClearLevel=False, minSpeed=1000000, flyDistance=0, OnSlowDrag=action)])
    node["tag"] = "Sabun"
    return node


wets = [wand("Tongkat %d" % (k + 2), "wet%d" % k, dict(OnSlowDrag=waved, OnWrongFlick=popped, OnFlickEvent=popped),
             on_bottle=([call("wet%d" % k, "SetActive", False), call("wet%d" % (k + 1), "SetActive", True)] + soap
                        if k + 1 < WETS else None), active=False) for k in range(WETS)]
add(n, "Easy", (level(n, "LevelParent", {}, [
    emoji("Kamu", "😗", (-300, -380), 220, hit=True, extra=[blower()]),
    {"name": "Botol Sabun", "rect": rect((300, -400), (170, 170)), "components": [], "children": [
        bottle("Botol", "bottleDry", dip), bottle("Botol 2", "bottleWet", soap, active=False)]},
    still(emoji("Dodi", "😎", (330, 420), 170)),
    emoji("Gelembung Dodi", "🫧", (130, 400), 190, on_click=[call("rival", "ReportWrong"), call("tiny", "SetActive", False)]
          + only("cheat"), extra=[piece(piece_id="rival")]),
    still(emoji("Gelembung Kecil", "🫧", (-200, 250), 110, node_id="tiny", active=False)),
    {"name": "Tongkat Gelembung", "rect": rect((0, -60), (340, 476)), "components": [], "children": [
        wand("Tongkat", "wandDry", dict(OnSlowDrag=dry, OnWrongFlick=dry, OnFlickEvent=dry), on_bottle=dip)]
        + wets},
    still(picture("Gelembung Raksasa", "Sprites/gelembung-sabun-raksasa", (0, 200), (640, 640), node_id="big",
                  active=False)),
    say("Kecil", "Pfft! Cuma keluar gelembung kecil-kecil.", (0, -620), "tiny2"),
    say("Lama", "Fuuuh… ditiup selama apa pun, gelembungnya tetap kecil.", (0, -620), "long"),
    say("Pecah", "Plop! Terlalu cepat, gelembungnya pecah duluan.", (0, -620), "pop"),
    say("Curang", "Eh, jangan dipecahin punya Dodi! Curang!", (0, -620), "cheat"),
    say("Kering", "Tongkatnya masih kering… nggak ada sabunnya sama sekali.", (0, -620), "dry"),
    say("Celup", "Cincinnya sudah basah sabun.", (0, -620), "dip"),
    say("Sabun", "Sabunnya sudah cukup, cincinnya sudah basah kok.", (0, -620), "soap"),
    say("Wah", "Wuuush… gelembung raksasa! Punya Dodi kalah jauh.", (0, -620), "wow"),
], "Lomba gelembung! Bikin gelembung yang paling besar.",
    "Gelembung raksasa tidak ditiup… Ingat tukang gelembung di taman, tongkatnya diapakan?", "Easy"),
    [tap(at(n, "Kamu")), "wait 0.3", "expect-active %s" % at(n, "Gelembung Kecil"), 'expect-no-log "Wrong Move"',
     'drag-by %s 300 120' % at(n, "Tongkat Gelembung"), "wait 0.5", "expect-active %s" % at(n, "Kering"),
     "expect-inactive %s" % at(n, "Gelembung Raksasa"), 'expect-no-log "Level Clear"',
     'long-press %s 2' % at(n, "Tongkat Gelembung"), "wait 0.2", "expect-active %s" % at(n, "Lama"),
     "expect-inactive %s" % at(n, "Gelembung Raksasa"),
     'drag %s to %s' % (at(n, "Tongkat Gelembung"), at(n, "Botol Sabun")), "wait 0.5",
     "expect-active %s" % at(n, "Celup"), 'expect-no-log "Wrong Move"', 'expect-no-log "Level Clear"',
     "expect-inactive %s" % at(n, "Gelembung Raksasa"),
     'drag %s to %s' % (at(n, "Tongkat Gelembung"), at(n, "Botol Sabun")), "wait 0.5",
     "expect-active %s" % at(n, "Sabun"), "expect-inactive %s" % at(n, "Gelembung Raksasa"),
     'flick %s 300 -200' % at(n, "Tongkat Gelembung"), "wait 0.5", "expect-active %s" % at(n, "Pecah"),
     "expect-inactive %s" % at(n, "Gelembung Raksasa"), 'expect-no-log "Wrong Move"',
     'drag-by %s 300 120' % at(n, "Tongkat Gelembung"), "wait 0.4",
     "expect-active %s" % at(n, "Gelembung Raksasa"), 'expect-no-log "Level Clear"', WAIT_DELAYED],
    [tap(at(n, "Gelembung Dodi"))]))

# AppSwitch, then TapItAll: you are "it": your friends only hide while you really do not
# look, and your eyes are the screen: leave the game, come back, then find the three by
# what sticks out of their hiding places. Catching a friend before they hid is cheating.
n = "Tutup Mata"
friends = [("Rani", "👧", -330), ("Bima", "👦", 0), ("Tika", "🧒", 330)]
spots = [("Semak", "🌳", (-300, 120), "Sepatu", "👟", (-230, -30), "Bima ketemu!"),
         ("Perosotan", "🛝", (290, 130), "Pita", "🎀", (330, 280), "Rani ketemu!"),
         ("Tong Sampah", "🗑️", (0, -330), "Tangan", "🖐️", (90, -220), "Tika ketemu!")]
hide_and_seek = [call("before", "SetActive", False), call("after", "SetActive", True), call("peek", "SetActive", False),
                 call("nagger", "SetActive", False)]
kids = [holder("Mata Terpejam", piece("AppSwitch", "away", answer="None", minSecondsAway=2, OnReturn=hide_and_seek)),
        # The phone laid face down is the screen's eyes shut too: the friends hide at once.
        holder("Layar Tengkurap", piece("PhoneTilting", "faceDown", tiltType="Tengkurap", target={"ref": "shut"})),
        holder("Mata Ditutup", piece(piece_id="shut", OnResponseCall=hide_and_seek)),
    holder("Ngintip", piece("WaitingComponent", "nag", duration=4,
                            WhenTimeUpEvent=[call("peek", "SetActive", True)]), node_id="nagger"),
    {"name": "Sebelum", "id": "before", "rect": {"anchors": "stretch"}, "children": [
        still(emoji("Pohon", "🌳", (-300, 120), 300)), still(emoji("Perosotan Kosong", "🛝", (290, 130), 300))] + [
        emoji(nm, ch, (x, -220), 220, on_click=[call("game", "OnWrongButton"), call("early", "SetActive", True)])
        for nm, ch, x in friends] + [
        still(text("Kata Teman", "\"Tutup matamu, ya! Jangan ngintip!\"", (0, -400), (960, 90), font=44, bold=False))]},
    {"name": "Sesudah", "id": "after", "active": False, "rect": {"anchors": "stretch"}, "children": []},
    say("Ngintip", "\"Ih, kamu ngintip terus! Kami nggak jadi sembunyi.\"", (0, -560), "peek"),
    say("Curang", "Belum sembunyi sudah ditangkap. Curang!", (0, -640), "early")]
after = kids[5]["children"]
after.append(still(text("Siap", "Siap atau tidak, aku datang! Cari mereka.", (0, 430), (960, 90), font=46)))
for i, (spot, ch, p, clue, cch, cp, found) in enumerate(spots):
    after.append(still(emoji(spot, ch, p, 300)))
    after.append(emoji(clue, cch, cp, 130, on_click=[call("game", "TapButton", i), call("found%d" % i, "SetActive", True)],
                       extra=[piece(piece_id="f%d" % i)]))
    after.append(say("Ketemu %d" % (i + 1), found, (0, -520 - 60 * i), "found%d" % i, font=40))
add(n, "VeryHard", (level(n, "TapItAll", {"targetList": [{"ref": "f%d" % i} for i in range(3)], "levelClearDelay": 0.5}, kids,
                          "Kamu yang jaga! Tutup mata dulu, biar teman-teman bisa sembunyi.",
                          "Jaga yang jujur tidak melihat sama sekali, dan matamu di permainan ini adalah layarnya.",
                          "VeryHard"),
                    ["wait 1", "tilt 0 0 1", "wait 0.5", "tilt 0 -1 0", "wait 0.3",
                     'expect-visible "Siap atau tidak, aku datang! Cari mereka."']
                    + [tap(at(n, "Sesudah/" + s[3])) for s in spots] + ["wait 0.8"],
                    [tap(at(n, "Sebelum/Bima"))]))

TWISTS = {
    "Mobil Mogok": "the car's battery is flat: tap the energy bolts of the HUD to start it; turning the key is the wrong move",
    "Akuarium": "slide the cloth off the tank first; the shark is a fish, the dolphin is not: it stays out of the aquarium",
    "Gerbong Lepas": "tilt the phone to the right: the track slopes and the carriages roll to the station by themselves",
    "Lomba Tatap": "a staring contest: the first to touch loses; wait 7 s",
    "Koin dalam Es": "the ice cannot be broken by tapping; the sun melts it while you wait (a tap makes it whole again)",
    "Urutan Pelangi": "press the cards by the colour of their ink in rainbow order; each word names another colour",
    "Huruf A": "count the letter A in the instruction sentence itself: 7",
    "Brankas": "the code is on a note under the plant pot, and it is a sum of legs (2 + 2 + 4)",
    "Lawan Kata": "\"lawan kataku\" taken at its word: knock the instruction's own words off one by one (or all at once with the glove dragged onto them); hitting the rival is wrong",
    "Alat Tulis": "the pencil lies on the ruler from 3 to 10: it is 7 cm, not 10",
    "Makan Kucing": "two of the four cats are a reflection in the mirror: 2 fish",
    "Ponsel Malu": "lay the phone face down so that it can hide",
    "Ular Tangga": "no ladder in the house: peel the ladder off the ular tangga board, lean it on the wardrobe and climb it one rung a tap to the scared cat; calling the cat down is wrong",
    "Jungkat-Jungkit": "alone on the seesaw: the heavy teddy on the far seat lifts you; the balloon is too light",
    "Tebak-tebakan": "a pun: the toy that always says yes is the yoyo (\"yo\" = iya)",
    "Layangan": "a kite climbs only into the wind: the flag flies right, so flick the runner left; running with the wind is wrong",
    "Permen Adik": "little brother faces you: the candy peeks from the fist on your left, his right hand",
    "Engklek": "hopscotch: hop the squares in order but skip the one the stone lies on",
    "Gelembung Sabun": "a giant bubble is not blown: the wand starts dry and is dipped first (wand onto the bottle, bottle onto the wand, or a tap on the bottle); holding the face or the wand, short or long, only makes small bubbles; waving the wet wand slowly through the air (a slow drag ending away from the bottle) makes the giant one; a dry wave does nothing, a fast wave pops it; popping Dodi's bubble is wrong",
    "Tutup Mata": "closing your eyes while friends hide is laying the phone face down or leaving the game (the screen is your eyes); then find the three by what sticks out",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Mobil Mogok", "Gerbong Lepas", "Ponsel Malu", "Lomba Tatap", "Koin dalam Es", "Huruf A", "Brankas",
           "Lawan Kata", "Tutup Mata"}

# The remade level's family and the new levels' (the first twelve's are in families.py).
FAMILIES.update({
    "Lawan Kata": ("the instruction is part of the puzzle", "knock-out-the-words-of-the-instruction"),
    "Ular Tangga": ("the picture is the tool", "the-board-games-ladder-reaches-the-cat"),
    "Jungkat-Jungkit": ("everyday logic", "weight-on-the-far-seat-lifts-you"),
    "Tebak-tebakan": ("riddle with a joke", "the-yoyo-always-says-yes"),
    "Layangan": ("flick", "run-into-the-wind-to-fly-the-kite"),
    "Permen Adik": ("point of view", "his-right-hand-is-on-your-left"),
    "Engklek": ("rules of the game", "hopscotch-skip-the-stone-square"),
    "Gelembung Sabun": ("everyday logic", "wave-the-wand-slowly-for-the-giant-bubble"),
    "Tutup Mata": ("app switch", "close-your-eyes-is-leaving-the-game"),
})
