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
                             tally=("Uang di tanganmu: Rp", 0, 500), decoy_pic=("Palu", "🔨", (320, -420))))

# VanishingSwipeObject: shoo the fly off the cake with a flick.
n = "Lalat Nakal"
add(n, "Easy", swipe_level(n, "Ada lalat hinggap di kuemu. Usir dia!", "Lalat tidak takut ditepuk. Kibaskan saja dengan cepat.",
                           "Easy", ("Kue", "🍰"), ("Lalat", "🪰", (60, 200)), "Tepuk lalatnya",
                           decoy_pic=("Koran", "🗞️", (300, -400))))

# SequenceButtonsManager with a RuleSwitch: after the first press the instruction changes (and
# pulses): the smallest first, then the rest from the biggest down. The changed line states the
# whole rule, so it holds after a wrong press starts the order again.
n = "Angka Terkecil"
add(n, "VeryHard", sequence_level(n, "Tekan angkanya, mulai dari yang paling kecil!",
                                  "Soalnya tidak selalu sama. Baca lagi setelah setiap tekan.", "VeryHard",
                                  [("Kartu 1", "8", (-220, 260)), ("Kartu 2", "3", (220, 260)),
                                   ("Kartu 3", "6", (-220, -60)), ("Kartu 4", "1", (220, -60))],
                                  ["Kartu 4", "Kartu 1", "Kartu 3", "Kartu 2"], size=(360, 260), font=120,
                                  style="secondary", vanish_text=False, extra=[
                                      {"name": "Aturan", "rect": rect((0, 0), (10, 10)), "components": [
                                          piece("RuleSwitch", "rules", newInstruction=(
                                              "Ganti aturan! Yang terkecil dulu, lalu sisanya dari yang terbesar."))]}]))
LEVELS[-1][3].insert(1, 'expect-text %s "Ganti aturan! Yang terkecil dulu, lalu sisanya dari yang terbesar."'
                     % at(n, "Instruction"))

# PhoneTilting: straighten the painting by turning the phone.
n = "Lukisan Miring"
painting = emoji("Lukisan", "🖼️", (0, 140), 440)
painting["rect"]["rotation"] = 30
# A tilt as large as the lean (30°: x = sin 30°) sets it straight.
add(n, "Hard", attitude_level(n, "Lukisannya miring. Luruskan!", "Lukisannya dipaku mati. Tapi yang memegang layarnya kan kamu.",
                              "Hard", "PhoneTilting", "MiringKanan", "0.5 -0.866 0",
                              [painting, text("Paku", "Dipaku mati!", (0, -230), (600, 100), 48)],
                              "Cabut pakunya", sensor_fields={"minTiltAngle": 30}))

# ClockAnswer: the wall clock stopped at four; the time is on the phone's own clock. Its
# twelve numbers answer the hour (1-12) of the local clock.
n = "Jam Dinding"
numbers = []
import math
for k in range(1, 13):
    a_ = math.radians(90 - 30 * k)
    numbers.append(text("Angka %d" % k, str(k), (round(250 * math.cos(a_)), 180 + round(250 * math.sin(a_))),
                        (128, 128), font=64, on_click=[call("clk", "Answer", k)]))
add(n, "Hard", (level(n, "LevelParent", {}, [
    picture("Jam", "Sprites/jam-dinding", (0, 170), (640, 660)),
    {"name": "Pembaca Jam", "rect": rect((0, 0), (10, 10)), "components": [
        piece("ClockAnswer", "clk", reading="Hour12")]},
    emoji("Baterai", "🪫", (0, -290), 170),
    text("Mati", "Baterainya habis sejak kemarin.", (0, -420), (900, 90), font=44, bold=False),
] + numbers, "Jam dinding ini mati. Sekarang jam berapa? Ketuk angkanya!",
    "Jam dinding boleh mati, tapi ada jam lain yang selalu kamu bawa ke mana-mana.", "Hard"),
    ['clock "2026-03-02 09:20:00"', tap(at(n, "Angka 9"))],
    ['clock "2026-03-02 09:20:00"', tap(at(n, "Angka 4"))]))

# LongPressButton: the full school bag is too heavy for a tap; held long enough, it is lifted.
# Mother's handbag is not the bag to take.
n = "Tas Sekolah"
add(n, "Easy", (level(n, "LevelParent", {}, [
    emoji("Tas", "🎒", (-200, 170), 380, hit=True, extra=[
        piece("LongPressButton", "bag", holdSeconds=1.5, progress={"ref": "lift"},
              OnShortPress=[call("heavy", "SetActive", True)],
              OnHoldDone=[call("heavy", "SetActive", False), call("onBack", "SetActive", True)])]),
    {"name": "Tenaga", "rect": rect((-200, -50), (340, 36)), "components": [
        {"type": "Image", "fields": {"color": "#d3e0ee", "raycastTarget": False}}], "children": [
        {"name": "Isi", "rect": {"anchors": "stretch"}, "components": [
            {"type": "Image", "id": "lift", "fields": {"color": "#40c463", "type": "Filled", "fillAmount": 0,
                                                       "raycastTarget": False}}]}]},
    text("Berat", "Hup! Aduh, berat banget...", (0, -170), (940, 100), font=48, node_id="heavy", active=False),
    text("Di Punggung", "Siap berangkat!", (0, -170), (940, 100), font=48, node_id="onBack", active=False),
    emoji("Buku", "📚", (-200, 400), 150),
    emoji("Tas Ibu", "👜", (260, 170), 260, on_click=[call("other", "ReportWrong")],
          extra=[piece(piece_id="other")]),
], "Tas sekolahmu penuh buku. Angkat tasnya!",
    "Benda berat tidak bisa diangkat sekejap. Kuatkan peganganmu lebih lama.", "Easy"),
    [tap(at(n, "Tas")), "wait 0.5", "expect-active %s" % at(n, "Berat"), 'expect-no-log "Wrong Move"',
     "long-press %s 2" % at(n, "Tas")],
    [tap(at(n, "Tas Ibu"))]))

# PinchScale: someone waves from the moon, far too small to see until the moon is spread big.
n = "Langit Malam"
add(n, "Normal", (level(n, "LevelParent", {}, [
    {"name": "Langit", "rect": {"anchors": "stretch", "offsetMin": [0, 300], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#1b2a4a", "raycastTarget": False}}]},
    emoji("Bintang 1", "✨", (-330, 430), 150, on_click=[call("sky", "ReportWrong")]),
    emoji("Bintang 2", "✨", (340, -40), 150, on_click=[call("sky", "ReportWrong")]),
    emoji("Bulan", "🌕", (60, 190), 320, hit=True, extra=[
        piece("PinchScale", "sky", minScale=1, maxScale=3, revealScale=2.4,
              OnReveal=[call("hello", "SetActive", True)])]),
    text("Halo", "Halo dari bulan! 👋", (0, -200), (940, 110), font=56, color="#ffffff", node_id="hello",
         active=False),
    emoji("Rumah", "🏠", (-300, -460), 200),
], "Ada yang melambai dari bulan. Siapa dia?",
    "Dia kecil sekali dari sini. Coba lihat bulannya lebih dekat.", "Normal"),
    ["pinch %s 3" % at(n, "Bulan")], [tap(at(n, "Bintang 1"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Bulan":  # the astronaut on the moon: a few pixels until the moon is spread
        node["children"] = [emoji("Astronot", "🧑‍🚀", (-50, 40), 34)]
        node["children"][0]["components"][0]["fields"]["raycastTarget"] = False

# HangmanGames: everyone at the table has an iced tea, the one holding the phone too: the
# number is guessed as a word, LIMA, and its four slots already say it is not EMPAT.
n = "Es Teh"
friends = [emoji("Teman %d" % (i + 1), ch, (-330 + 220 * i, 440), 170) for i, ch in enumerate("🧑👩👦👧")]
add(n, "Normal", hangman_level(n, "Kamu traktir es teh semua yang semeja. Berapa gelas?",
                               "Hitung lagi orang di meja itu. Ada yang tidak kelihatan di gambar.", "Normal", "LIMA",
                               "AEILMNPSTU", "E", word_y=20, keys_y=-380, columns=5, extra=friends + [
                                   {"name": "Meja", "rect": rect((0, 250), (960, 160)), "components": [
                                       {"type": "Image", "fields": {"sprite": "Sprites/panel-inset",
                                                                    "color": "#ffc98f"}}]},
                                   picture("Gelas", "Sprites/es-teh", (-80, 275), (150, 195)),
                                   emoji("Ponsel", "📱", (260, 240), 110)]))

# TebakGambar: a picture rebus.
n = "Mata Hari"
add(n, "VeryHard", picture_level(n, "Gambar apakah ini?", "Sebutkan nama tiap gambar, lalu gabungkan jadi satu kata.",
                                 "VeryHard", "Matahari",
                                 [emoji("Mata", "👁️", (-170, 400), 220), text("Plus", "+", (0, 400), (120, 200), 96),
                                  picture("Hari", "Sprites/kalender", (170, 400), (240, 225))], "MATA"))

TWISTS = {
    "Tikus Kabur": "the mouse ran off the right edge: tilt the phone left and it slides back in",
    "Apel di Soal": "the fourth apple is the emoji in the instruction line",
    "Kelapa Jatuh": "shake the phone: each shake drops one coconut",
    "Celengan Babi": "shake the phone like the piggy bank: after 4 shakes it tips over and the coin drops out; breaking it is wrong",
    "Lalat Nakal": "flick the fly away; swatting it is the wrong move",
    "Angka Terkecil": "after the first press (the smallest) the instruction changes: the rest go from the biggest down",
    "Lukisan Miring": "the painting is nailed to the screen: tilt the phone to the right to straighten it",
    "Jam Dinding": "the wall clock stopped at four; the hour is read from the phone's own clock",
    "Tas Sekolah": "the full bag is lifted by holding it (long press), not by a tap; mother's handbag is wrong",
    "Langit Malam": "an astronaut waves from the moon, visible only once the moon is spread big (pinch)",
    "Es Teh": "count yourself too: five glasses, guessed as the word LIMA (four slots: not EMPAT)",
    "Mata Hari": "a picture rebus: eye (mata) + day (hari)",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Celengan Babi", "Kelapa Jatuh", "Tikus Kabur", "Lukisan Miring", "Apel di Soal", "Jam Dinding"}
