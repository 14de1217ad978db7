"""Paket 2: read the words, look past the obvious."""
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at
from kinds import (tap, hop, vanish, choice_level, sequence_level, number_level, calculator_level, jumble_level,
                   multi_jumble_level, hangman_level, picture_level, WAIT_DELAYED)

from motion import stored_drop_level, drop_level, shake_level, attitude_level, drive_level, slide_level

LEVELS = []


def add(name, difficulty, built):
    LEVELS.append((name, difficulty) + built)


# MoveToPoints: a broken-down car is pushed from behind.
n = "Mobil Mogok"
add(n, "Normal", drive_level(n, "Mobilnya mogok di jalan. Bawa ke bengkel!", "Mobil mogok tidak bisa jalan sendiri. Dari mana biasanya orang membantunya?",
                             "Normal", ("Mobil", "🚗"), ("Bengkel", "🔧"), "Dorong", "Tarik"))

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
    button("Kedip", (0, -420), style="secondary", caption="Kedip", on_click=[call("game", "OnClick")]),
], "Ayo lomba tatap-tatapan!", "Dalam lomba tatap, yang menang adalah yang paling tahan.", "Easy"),
    ["wait 8"], [tap(at(n, "Kedip"))]))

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

# SequenceButtonsManager: the rainbow's order.
n = "Urutan Pelangi"
add(n, "VeryHard", sequence_level(n, "Tekan warnanya sesuai urutan pelangi!",
                              "Dari luar ke dalam: me-ji-ku-hi-bi-ni-u.", "VeryHard",
                              [("Biru", "Biru", (-220, 380)), ("Merah", "Merah", (220, 380)),
                               ("Hijau", "Hijau", (-220, 120)), ("Ungu", "Ungu", (220, 120)),
                               ("Kuning", "Kuning", (0, -140))],
                              ["Merah", "Kuning", "Hijau", "Biru", "Ungu"], size=(400, 200), font=56,
                              style="secondary"))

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

# JumbleWords: the opposite of the word in the instruction.
n = "Lawan Malam"
add(n, "Easy", jumble_level(n, "Susun hurufnya: lawan kata dari MALAM.", "Waktu matahari bersinar paling terang.",
                            "Easy", "SIANG", "RO", columns=4, extra=[emoji("Bulan", "🌙", (0, 460), 160)]))

# MultiJumbleWords: a pencil.
n = "Alat Tulis"
add(n, "Normal", multi_jumble_level(n, "Susun dua kata: alat tulis dari kayu yang tulisannya bisa dihapus.",
                                    "Ujungnya harus diserut supaya runcing.", "Normal", "PENSIL KAYU",
                                    extra=[emoji("Tulis", "✏️", (0, 460), 160)]))

# DragAndDropManager: the cat's bowl is behind the cupboard door.
n = "Makan Kucing"


def sliding_door(name_, x, node_id):
    """The cupboard's sliding door (InteractedDrag): slid onto its rail it stays open behind
    the shelf, and the fish behind it can be taken."""
    handle = picture("Gagang", "Sprites/page-dot-on", (100, 0), (36, 36))
    handle["components"][0]["fields"]["raycastTarget"] = False
    return {"name": name_, "rect": rect((x, -420), (260, 280)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel"}},
        {"type": "InteractedDrag", "id": node_id, "fields": {
            "parent": {"ref": "game"}, "dragType": "Horizontal", "moveTo": "X_Plus", "dropAreaTag": "Rel",
            "dropAreaGameObject": {"ref": "rail"}, "transformParent": {"ref": "shelf"},
            "hiddenAreaObjects": [{"ref": "fish_img"}]}}],
        "children": [handle]}


add(n, "Normal", drop_level(n, "Kucingnya lapar. Beri dia makan!", "Ikan kesukaannya disimpan di dalam lemari. Pintunya tidak dibuka, tapi digeser.",
                            "Normal", ("Kucing", "🐈", (0, 160), (420, 380)), ("Ikan", "🐟", (-290, -420)),
                            [("Wortel", "🥕", (330, -420))],
                            extra=[{"name": "Rak", "id": "shelf", "rect": rect((0, 0), (10, 10))},
                                   {"name": "Rel", "id": "rail", "tag": "Rel", "rect": rect((-30, -420), (150, 300)),
                                    "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]},
                                   text("Lemari", "Lemari", (-290, -230), (300, 80), font=44)],
                            cover=[sliding_door("Pintu Lemari", -290, "door")],
                            prepare=['drag %s to %s' % (at(n, "Pintu Lemari"), at(n, "Rel"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Ikan":
        node["components"][0]["id"] = "fish_img"

# RotatePhone: the phone hides its face.
n = "Ponsel Malu"
add(n, "Hard", attitude_level(n, "Ponselmu malu dilihat terus. Biarkan dia bersembunyi!",
                              "Kalau malu, orang menutup wajahnya. Wajah ponsel itu layarnya.", "Hard",
                              "RotatePhone", "Tengkurap", "0 0 1", [emoji("Malu", "🙈", (0, 140), 420)], "Ajak bicara"))

TWISTS = {
    "Mobil Mogok": "push the car from behind, three times, until it rolls into the workshop; pulling it from the front rolls it back",
    "Akuarium": "slide the cloth off the tank first; the shark is a fish, the dolphin is not: it stays out of the aquarium",
    "Gerbong Lepas": "tilt the phone to the right: the track slopes and the carriages roll to the station by themselves",
    "Lomba Tatap": "a staring contest: the first to touch loses; wait 7 s",
    "Koin dalam Es": "the ice cannot be broken by tapping; the sun melts it while you wait (a tap makes it whole again)",
    "Urutan Pelangi": "the rainbow's order (me-ji-ku-hi-bi-ni-u), and the instruction vanishes after the first press",
    "Huruf A": "count the letter A in the instruction sentence itself: 7",
    "Brankas": "the code is on a note under the plant pot, and it is a sum of legs (2 + 2 + 4)",
    "Lawan Malam": "the opposite of the word in the instruction",
    "Alat Tulis": "a riddle in two words: a wooden pencil",
    "Makan Kucing": "the fish is behind the sliding cupboard door: slide it aside first; the carrot is no cat food",
    "Ponsel Malu": "lay the phone face down so that it can hide",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Gerbong Lepas", "Ponsel Malu", "Lomba Tatap", "Koin dalam Es", "Huruf A", "Brankas"}
