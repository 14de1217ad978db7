"""Paket 1: everyday things, gentle twists."""
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at
from kinds import (tap, hop, vanish, choice_level, sequence_level, number_level, calculator_level, jumble_level,
                   multi_jumble_level, hangman_level, picture_level, WAIT_DELAYED)

from motion import stored_drop_level, drop_level, shake_level, attitude_level, hidden_level, push_level, swipe_level, falling_level, piggy_level

LEVELS = []


def add(name, difficulty, built):
    LEVELS.append((name, difficulty) + built)


# HiddenObject: the mouse ran off the right edge; tilt left and it slides back in.
n = "Tikus Kabur"
add(n, "Hard", hidden_level(n, "Tikusnya mencuri keju, lalu kabur! Tangkap dia.",
                            "Dia kabur ke kanan, ke luar layar. Layarnya bisa dimiringkan, lho.", "Hard",
                            ("Tikus", "🐭", (0, 80)), "MiringKiri", "-1 0 0",
                            [emoji("Keju", "🧀", (-300, 380), 200), text("Jejak", "🐾 🐾 🐾 ➡️", (200, 380), (520, 120), 64)],
                            [("Lubang", "🕳️", (-280, -360)), ("Kucing", "🐈", (280, -360))]))

# TapItAll: the fourth apple is the one in the instruction line.
n = "Apel di Soal"
apples = [("Apel 1", (-280, 200)), ("Apel 2", (280, 200)), ("Apel 3", (0, -160))]
kids = []
for i, (an, p) in enumerate(apples):
    kids.append(emoji(an, "🍎", p, 240, on_click=[call("game", "TapButton", i), call("v%d" % i, "Vanish")],
                      extra=[piece(piece_id="a%d" % i), vanish("v%d" % i)]))
kids.append(emoji("Tomat", "🍅", (0, -480), 240, on_click=[call("game", "OnWrongButton")]))
kids.append({"name": "Apel Soal", "rect": rect((0, 0), (10, 10)), "components": [piece(piece_id="a3")]})
add(n, "Normal", (level(n, "TapItAll", {"targetList": [{"ref": "a%d" % i} for i in range(4)]}, kids,
                        "Ketuk semua 🍎 yang ada!", "Apel tidak cuma ada di bawah. Periksa seluruh layar.", "Normal",
                        words=[("Ketuk semua", None), ("🍎", [call("game", "TapButton", 3)]), ("yang ada!", None)]),
    [tap(at(n, a)) for a, _ in apples] + [tap(at(n, "Soal/Kata 2")), WAIT_DELAYED], [tap(at(n, "Tomat"))]))

# SequenceShakeManager: one coconut falls with each shake of the palm.
n = "Kelapa Jatuh"
add(n, "Easy", falling_level(n, "Jatuhkan ketiga kelapa dari pohonnya!", "Pohonnya tinggi sekali, tapi pohonnya ada di dalam genggamanmu.",
                             "Easy", ("Pohon Kelapa", "🌴", (0, 200), 560),
                             [("Kelapa 1", "🥥", (-120, 330)), ("Kelapa 2", "🥥", (40, 380)), ("Kelapa 3", "🥥", (170, 320))],
                             "Panjat pohonnya"))

# AnimationShake: the piggy bank gives its coin when it is shaken.
n = "Celengan Babi"
add(n, "Normal", piggy_level(n, "Ambil uang jajan dari celengan, tapi jangan dipecahkan!",
                             "Dengar bunyi gemerincingnya? Celengannya bisa ikut bergerak bersama ponselmu.", "Normal",
                             ("Celengan", "🐷"), "🪙", 4, "Pecahkan celengan",
                             tally=("Uang di tanganmu: Rp", 0, 500)))

# VanishingSwipeObject: shoo the fly off the cake with a flick.
n = "Lalat Nakal"
add(n, "Easy", swipe_level(n, "Ada lalat hinggap di kuemu. Usir dia!", "Lalat tidak takut ditepuk. Kibaskan saja dengan cepat.",
                           "Easy", ("Kue", "🍰"), ("Lalat", "🪰", (60, 200)), "Tepuk lalatnya"))

# SequenceButtonsManager: the smallest number is in the biggest letters.
n = "Angka Terkecil"
add(n, "VeryHard", sequence_level(n, "Tekan dari angka yang paling kecil!",
                                  "Yang dihitung nilainya, bukan besar hurufnya. Dan ingat soalnya baik-baik.",
                                  "VeryHard",
                                  [("Seribu", "seribu", (-220, 260)), ("Satu", "SATU", (220, 260)),
                                   ("Sepuluh", "sepuluh", (-220, -60)), ("Seratus", "seratus", (220, -60))],
                                  ["Satu", "Sepuluh", "Seratus", "Seribu"], size=(400, 220), font=48,
                                  style="primary"))
# The biggest word carries the smallest number.
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Satu":
        node["children"][0]["components"][0]["fields"]["fontSize"] = 96
    if node["name"] == "Seribu":
        node["children"][0]["components"][0]["fields"]["fontSize"] = 36

# PhoneTilting: straighten the painting by turning the phone.
n = "Lukisan Miring"
painting = emoji("Lukisan", "🖼️", (0, 140), 440)
painting["rect"]["rotation"] = 30
# A tilt as large as the lean (30°: x = sin 30°) sets it straight.
add(n, "Hard", attitude_level(n, "Lukisannya miring. Luruskan!", "Lukisannya dipaku mati. Tapi yang memegang layarnya kan kamu.",
                              "Hard", "PhoneTilting", "MiringKanan", "0.5 -0.866 0",
                              [painting, text("Paku", "Dipaku mati!", (0, -230), (600, 100), 48)],
                              "Cabut pakunya", sensor_fields={"minTiltAngle": 30}))

# Calculator: count the keys of the calculator itself.
n = "Tombol Angka"
add(n, "Hard", calculator_level(n, "Ada berapa tombol angka di kalkulator ini?",
                                "Jawabannya ada tepat di depan matamu. Hitung, jangan lupa yang paling bawah.", "Hard",
                                "10", "9"))

# StoredDragAndDrop: pack for school; the teddy stays home.
n = "Tas Sekolah"
add(n, "Easy", stored_drop_level(n, "Siapkan tas untuk sekolah besok!", "Boneka tidak ikut belajar di kelas.", "Easy",
                                 ("Tas", "🎒"), [("Buku", "📚", (-320, -420)), ("Boneka", "🧸", (0, -420)),
                                                 ("Pensil", "✏️", (320, -420))], "Boneka"))

# MultiJumbleWords: the two lights of the night sky.
n = "Langit Malam"
add(n, "Normal", multi_jumble_level(n, "Susun dua kata: bulan yang bentuknya melengkung tipis.",
                                  "Bentuknya mirip senyum, atau alat pemotong padi.", "Normal",
                                  "BULAN SABIT", extra=[emoji("Bulan", "🌙", (0, 460), 160)]))

# HangmanGames: a drink.
n = "Es Teh"
add(n, "Normal", hangman_level(n, "Tebak minuman ini huruf demi huruf!", "Dingin, manis, ada di setiap warung.",
                               "Normal", "ES TEH", "ASKTEOHU", "K", extra=[emoji("Minuman", "🧊🍵", (0, 450), 200)],
                               word_y=200, columns=4))
LEVELS[-1][2]["root"]["children"][1]["rect"]["size"] = [600, 220]

# TebakGambar: a picture rebus.
n = "Mata Hari"
add(n, "VeryHard", picture_level(n, "Gambar apakah ini?", "Sebutkan nama tiap gambar, lalu gabungkan jadi satu kata.",
                                 "VeryHard", "Matahari",
                                 [emoji("Mata", "👁️", (-170, 400), 220), text("Plus", "+", (0, 400), (120, 200), 96),
                                  emoji("Hari", "📅", (170, 400), 220)], "MATA"))

TWISTS = {
    "Tikus Kabur": "the mouse ran off the right edge: tilt the phone left and it slides back in",
    "Apel di Soal": "the fourth apple is the emoji in the instruction line",
    "Kelapa Jatuh": "shake the phone: each shake drops one coconut",
    "Celengan Babi": "shake the phone like the piggy bank: after 4 shakes it tips over and the coin drops out; breaking it is wrong",
    "Lalat Nakal": "flick the fly away; swatting it is the wrong move",
    "Angka Terkecil": "the biggest letters carry the smallest number, and the instruction vanishes after the first press",
    "Lukisan Miring": "the painting is nailed to the screen: tilt the phone to the right to straighten it",
    "Tombol Angka": "count the digit keys of the calculator itself (0-9)",
    "Tas Sekolah": "only what school needs goes in the bag; the teddy bear is the wrong move",
    "Langit Malam": "one word of the answer is in the instruction; the other is the crescent's name",
    "Es Teh": "the pictures (ice, tea) spell the drink",
    "Mata Hari": "a picture rebus: eye (mata) + day (hari)",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Celengan Babi", "Kelapa Jatuh", "Tikus Kabur", "Lukisan Miring", "Apel di Soal", "Tombol Angka"}
