"""Paket 3: morning to evening, a step further from the obvious."""
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at
from kinds import (tap, hop, vanish, choice_level, sequence_level, number_level, calculator_level, jumble_level,
                   multi_jumble_level, hangman_level, picture_level, WAIT_DELAYED)

from motion import tool_then_steps, stored_drop_level, drop_level, shake_level, attitude_level, hidden_level, push_level, swipe_level, piggy_level

LEVELS = []


def add(name, difficulty, built):
    LEVELS.append((name, difficulty) + built)


def wiggle(vid):
    """A decoy's little shake: turns a few degrees when it is tapped."""
    return {"type": "RotateObject", "id": vid, "fields": {"angle": 12, "speed": 0.2}}


# TapGame: the rooster wakes when the sun is up.
n = "Ayam Jago"
add(n, "Hard", (level(n, "TapGame", {"tapCounterLimit": 3, "targetList": [{"ref": "sun"}]}, [
    emoji("Matahari", "☀️", (300, -380), 240, on_click=[call("sun", "CounterClick")], extra=[
        piece("CounterButton", "sun", maxCounter=0),
        hop([(300, -380), (220, -80), (120, 180), (0, 380)])]),
    emoji("Ayam", "🐓", (-220, -200), 360, on_click=[call("rooster", "ReportWrong"), call("rooster", "RaiseViewActive")],
          extra=[piece(piece_id="rooster"), wiggle("rw")]),
    text("Zzz", "Zzz...", pos=(-60, 60), size=(300, 120), font=64),
], "Bangunkan ayam jagonya!", "Ayam jago berkokok kalau pagi sudah datang.", "Hard"),
    [tap(at(n, "Matahari"))] * 3, [tap(at(n, "Ayam"))]))

# DragAndSequence: the remote needs its battery before it can turn the TV on.
n = "Remot TV"
add(n, "Normal", tool_then_steps(n, "Ayo nonton kartun di saluran 7!", "Remotnya kok diam saja? Coba periksa baterainya.",
                                 "Normal", ("Remot", "🎛️"), ("Baterai", "🔋"),
                                 "Remotnya hidup! Nyalakan TV, lalu pilih saluran 7.",
                                 ["Nyalakan TV", "Saluran 7"], ["Saluran 3", "Saluran 5"], shown=[2, 1, 3, 0],
                                 follower=("Baterai Kedua", "🔋", 170)))

# PhoneTilting: bats sleep upside down.
n = "Kelelawar"
add(n, "Hard", attitude_level(n, "Kelelawar ini tidak bisa tidur. Bantu dia!", "Kelelawar tidur dengan kepala di bawah.",
                              "Hard", "PhoneTilting", "BerdiriTerbalik", "0 1 0",
                              [emoji("Kelelawar", "🦇", (0, 140), 420), text("Zzz", "Hoaahm...", (0, -120), (600, 100), 48)],
                              "Nyanyikan lagu"))

# MoveObjects: a kitten peeks from behind the box.
n = "Kardus"
add(n, "Easy", push_level(n, "Ada yang mengeong di balik kardus. Siapa, ya?", "Kardusnya ringan, tidak perlu ditendang.", "Easy",
                          ("Kotak", None, 520, 520, "📦", 400), ("Anak Kucing", "🐱"), "Tendang kardusnya"))

# HiddenObject: the fish swam off the left edge; tilt right and it swims back.
n = "Ikan Kabur"
add(n, "Normal", hidden_level(n, "Ikan mas koki lompat keluar dari akuarium! Tangkap dia.",
                              "Ikannya lari ke kiri, keluar layar. Kalau layarnya miring, ke mana dia meluncur?", "Normal",
                              ("Ikan Mas", "🐠", (0, 80)), "MiringKanan", "1 0 0",
                              [emoji("Akuarium", "🫙", (0, 400), 220), text("Jejak", "⬅️ 💦 💦", (-180, 220), (520, 120), 64)],
                              [("Jaring", "🥅", (-280, -360)), ("Kucing", "🐈", (280, -360))]))

# VanishingSwipeObject: the dust sits on the screen itself.
n = "Layar Berdebu"
add(n, "Hard", swipe_level(n, "Kok gambarnya buram? Coba lihat lebih jelas.", "Yang kotor bukan gambarnya, tapi kaca layarnya. Lap dengan jarimu.",
                           "Hard", ("Pemandangan", "🏞️"), ("Debu", "🌫️", (0, 120)), "Perbesar gambarnya"))

# PlusMinusNumber: every month has 28 days.
n = "Dua Puluh Delapan"
add(n, "VeryHard", number_level(n, "Ada berapa bulan yang punya 28 hari?",
                                "Coba buka kalender: bulan mana yang tidak punya tanggal 28?", "VeryHard",
                                12, hi=12, extra=[emoji("Kalender", "🗓️", (0, 300), 260)]))

# AnimationShake: the last sweet is stuck at the bottom of the jar.
n = "Toples Permen"
add(n, "Hard", piggy_level(n, "Permen terakhir nyangkut di dasar toples. Ambil permennya!",
                           "Tanganmu tidak muat masuk ke toples. Tapi toplesnya ada di dalam ponselmu.", "Hard",
                           ("Toples", "🫙"), "🍬", 5, "Masukkan tangan",
                           tally=("Permen di tanganmu:", 0, 1)))

# JumbleWords: a pedalled vehicle.
n = "Becak"
add(n, "Easy", jumble_level(n, "Susun hurufnya: kendaraan roda tiga yang dikayuh.",
                            "Penumpangnya duduk di depan, pengayuhnya di belakang.", "Easy", "BECAK", "OI",
                            extra=[emoji("Roda", "🛺", (0, 460), 160)]))

# ShakeManager: the sugar dissolves when the glass is shaken.
n = "Aduk Teh"
add(n, "Normal", shake_level(n, "Gulanya belum larut. Aduk tehnya!", "Tidak ada sendok? Gelasnya tertutup dan ada di tanganmu.",
                             "Normal", ("Teh", "🧋"), 3, "Tambah gula lagi"))

# HangmanGames: noodles with chicken.
n = "Mie Ayam"
add(n, "Normal", hangman_level(n, "Tebak makanan ini huruf demi huruf!", "Lihat gambarnya: mangkuk, lalu isinya.",
                               "Normal", "MIE AYAM", "MSIOEAKY", "K",
                               extra=[emoji("Makanan", "🍜", (-100, 450), 200), emoji("Isi", "🐔", (100, 450), 200)],
                               columns=4))

# TebakGambar: the biggest thing on the screen is the keyboard itself.
n = "Paling Besar"
add(n, "VeryHard", picture_level(n, "Ketik nama benda yang paling besar di layar ini!",
                                 "Gajah memang besar, tapi di layar ini ada yang jauh lebih lebar. Kamu sedang memakainya.",
                                 "VeryHard", "papan ketik",
                                 [emoji("Semut", "🐜", (-260, 400), 160), emoji("Gajah", "🐘", (0, 400), 160),
                                  emoji("Tikus", "🐭", (260, 400), 160)], "GAJAH",
                                 accepted=["KEYBOARD", "KIBOR", "PAPAN TIK", "PAPAN KETIKAN"]))

TWISTS = {
    "Ayam Jago": "the rooster wakes when the sun is up: tap the sun, not the rooster",
    "Remot TV": "the remote has no batteries: drop the pair in (the second follows the first), then turn the TV on before choosing the channel",
    "Kelelawar": "bats sleep upside down: turn the phone over",
    "Kardus": "push the box aside: the kitten is behind it",
    "Ikan Kabur": "the fish swam off the left edge: tilt the phone right and it slides back in",
    "Layar Berdebu": "the blur is dust on the screen: wipe it off with a swipe",
    "Dua Puluh Delapan": "every month has a 28th day: 12",
    "Toples Permen": "the hand does not fit: shake the phone 5 times and the jar tips the sweet out",
    "Becak": "a plain anagram: the three-wheeled pedal cab",
    "Aduk Teh": "no spoon: shake the phone to stir the glass",
    "Mie Ayam": "the two pictures (noodles, chicken) name the dish",
    "Paling Besar": "the biggest thing on the screen is the keyboard itself: PAPAN KETIK",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Toples Permen", "Layar Berdebu", "Kelelawar", "Aduk Teh", "Ayam Jago", "Ikan Kabur", "Paling Besar"}
