"""Paket 2: read the words, look past the obvious."""
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at
from kinds import (tap, hop, vanish, choice_level, sequence_level, number_level, calculator_level, jumble_level,
                   multi_jumble_level, hangman_level, picture_level, WAIT_DELAYED)

from motion import stored_drop_level, drop_level, shake_level, attitude_level, drive_level, slide_level

LEVELS = []


def add(name, difficulty, built):
    LEVELS.append((name, difficulty) + built)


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

# MultipleChoice: the opposite of the word "lawan" itself.
n = "Lawan Kata"
add(n, "Easy", choice_level(n, "Apa lawan kata dari LAWAN?", "Cari kata yang bunyinya mirip, tapi artinya berkebalikan.",
                            "Easy", ["Musuh", "Kawan", "Saingan"], "Kawan", pos0=(0, 180),
                            extra=[emoji("Tinju", "🥊", (-120, 430), 180), emoji("Salam", "🤝", (120, 430), 180)]))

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

TWISTS = {
    "Mobil Mogok": "the car's battery is flat: tap the energy bolts of the HUD to start it; turning the key is the wrong move",
    "Akuarium": "slide the cloth off the tank first; the shark is a fish, the dolphin is not: it stays out of the aquarium",
    "Gerbong Lepas": "tilt the phone to the right: the track slopes and the carriages roll to the station by themselves",
    "Lomba Tatap": "a staring contest: the first to touch loses; wait 7 s",
    "Koin dalam Es": "the ice cannot be broken by tapping; the sun melts it while you wait (a tap makes it whole again)",
    "Urutan Pelangi": "press the cards by the colour of their ink in rainbow order; each word names another colour",
    "Huruf A": "count the letter A in the instruction sentence itself: 7",
    "Brankas": "the code is on a note under the plant pot, and it is a sum of legs (2 + 2 + 4)",
    "Lawan Kata": "the opposite of the word \"lawan\" itself is \"kawan\"",
    "Alat Tulis": "the pencil lies on the ruler from 3 to 10: it is 7 cm, not 10",
    "Makan Kucing": "two of the four cats are a reflection in the mirror: 2 fish",
    "Ponsel Malu": "lay the phone face down so that it can hide",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Mobil Mogok", "Gerbong Lepas", "Ponsel Malu", "Lomba Tatap", "Koin dalam Es", "Huruf A", "Brankas"}
