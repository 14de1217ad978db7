"""Paket 1 (Di Rumah): at home, the living room, the bedroom, the bathroom, the yard, the pets and the family."""
from families import FAMILIES
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at, still, holder, level_adder
from kinds import (tap, hop, vanish, choice_level, sequence_level, number_level, calculator_level, jumble_level,
                   multi_jumble_level, hangman_level, picture_level, WAIT_DELAYED)

from motion import stored_drop_level, drop_level, shake_level, attitude_level, hidden_level, push_level, swipe_level, falling_level, piggy_level

LEVELS = []
add = level_adder(LEVELS)


def say(name, value, pos, node_id, width=960, font=46, active=False):
    """A line that shows after a move (what the picture says back); it takes no hits."""
    return text(name, value, pos, (width, 100), font=font, node_id=node_id, active=active)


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

# MultiJumbleWords: little brother jumped on the bed until it went KREK. Both boards hold the
# same five letters: the first spells the bed, KASUR, the second what it is now, RUSAK.
n = "Lompat di Kasur"
add(n, "Normal", multi_jumble_level(n, "Adik lompat-lompat di kasur, lalu KREK! Ibu bilang apa?",
                                    "Dua papan, huruf yang sama persis. Papan pertama bendanya, papan kedua "
                                    "keadaannya setelah bunyi KREK.", "Normal", "KASUR RUSAK", answer_y=170,
                                    panels_y=-190, extra=[
                                        still(emoji("Kasur", "🛏️", (-200, 380), 230)),
                                        still(emoji("Adik Lompat", "🤸", (-170, 500), 130)),
                                        still(text("Krek", "KREK!", (130, 400), (300, 110), font=72)),
                                        still(emoji("Ibu", "😠", (370, 400), 160))]))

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

# The school bag is too heavy this morning because the cat naps inside it: its ears and eyes
# peek out of the top (a clear spot over them takes the tap). The bag "Tas" stays where it is all
# level; while the cat is in, a clear cover over it takes every try, a tap or a drag, and answers
# (a tap swaps between two covers, so the line changes each time). The cat, tapped or dragged,
# jumps out onto the sofa and the cover goes; then the bag lifts by a tap or a drag (upwards or
# any way). Taking the books out is a wrong move.
n = "Tas Sekolah"


def heavy_cover(name, node_id, other, line):
    """A clear cover over the full bag: a tap shows `line` and hands over to its twin."""
    return text(name, "", (-180, 80), (420, 420), node_id=node_id, active=node_id == "fullA", on_click=[
        call("heavyA", "SetActive", line == "heavyA"), call("heavyB", "SetActive", line == "heavyB"),
        call("heavyDrag", "SetActive", False), call(other, "SetActive", True), call(node_id, "SetActive", False)],
        extra=[piece("FlickObject", willClearLevel=False, minSpeed=1000000, OnSlowDrag=[
            call("heavyA", "SetActive", False), call("heavyB", "SetActive", False),
            call("heavyDrag", "SetActive", True)])])


# The cat comes out by a tap on it or a drag of it.
cat_out = [call("cat", "SetActive", False), call("catSpot", "SetActive", False), call("catOut", "SetActive", True),
           call("heavyA", "SetActive", False), call("heavyB", "SetActive", False),
           call("heavyDrag", "SetActive", False), call("fullA", "SetActive", False), call("fullB", "SetActive", False),
           call("catLine", "SetActive", True)]
lift = [call("light", "SetActive", False), call("up", "SetActive", True), call("onBack", "SetActive", True),
        call("catLine", "SetActive", False), call("lifted", "ReportSuccess")]
add(n, "Easy", (level(n, "LevelParent", {}, [
    still(emoji("Kucing Ngintip", "🐱", (-170, 290), 230, node_id="cat")),
    emoji("Tas", "🎒", (-180, 80), 420, node_id="light", on_click=lift,
          extra=[piece(piece_id="lifted"), piece("FlickObject", willClearLevel=False, minSpeed=1000000,
                                                 OnSlowDrag=lift)]),
    still(emoji("Tas Terangkat", "🎒", (-180, 330), 420, node_id="up", active=False)),
    heavy_cover("Tas Berat", "fullA", "fullB", "heavyA"),
    heavy_cover("Tas Berat Lagi", "fullB", "fullA", "heavyB"),
    text("Atas Tas", "", (-170, 340), (260, 150), node_id="catSpot", on_click=cat_out,
         extra=[piece("FlickObject", willClearLevel=False, minSpeed=1000000, OnSlowDrag=cat_out)]),
    still(emoji("Sofa", "🛋️", (300, -170), 260)),
    still(emoji("Kucing Keluar", "🐈", (300, -80), 170, node_id="catOut", active=False)),
    emoji("Buku", "📚", (300, 300), 200, on_click=[call("books", "ReportWrong"), call("noBooks", "SetActive", True)],
          extra=[piece(piece_id="books")]),
    say("Berat", "Hup! Aduh, berat banget... kok tasnya bergerak sendiri?", (0, -400), "heavyA"),
    say("Berat Lagi", "Nggak keangkat! Ada yang menggeliat di dalam tas.", (0, -400), "heavyB"),
    say("Berat Ditarik", "Ugh! Tasnya tidak terangkat sedikit pun. Berat!", (0, -400), "heavyDrag"),
    say("Tanpa Buku", "Lho, bukunya kan mau dipakai di sekolah!", (0, -520), "noBooks"),
    say("Kata Kucing", "\"Meong!\" Si Belang pindah tidur pagi ke sofa. Tasnya jadi enteng!", (0, -400),
        "catLine"),
    say("Di Punggung", "Ringan! Siap berangkat!", (0, -400), "onBack"),
], "Tas sekolahmu berat banget pagi ini. Angkat tasnya!",
    "Buku pelajaranmu tidak seberat itu. Lihat baik-baik bagian atas tasmu.", "Easy"),
    [tap(at(n, "Tas")), "wait 0.3", "expect-active %s" % at(n, "Berat"), tap(at(n, "Tas")), "wait 0.3",
     "expect-active %s" % at(n, "Berat Lagi"), "drag-by %s 0 300" % at(n, "Tas"), "wait 0.5",
     "expect-active %s" % at(n, "Berat Ditarik"), 'expect-no-log "Wrong Move"', 'expect-no-log "Level Clear"',
     tap(at(n, "Atas Tas")), "wait 0.3", "expect-active %s" % at(n, "Kucing Keluar"),
     "drag-by %s 0 300" % at(n, "Tas"), "wait 0.3", "expect-active %s" % at(n, "Di Punggung")],
    [tap(at(n, "Buku"))]))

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

# FlickObject: mother screams from the bathroom; the cockroach goes out through the door
# (a flick to the left). Flicked the other way it runs back under the tub; the slipper is the
# wrong move (mother does not want the floor dirty).
n = "Kecoak"
add(n, "Easy", (level(n, "LevelParent", {}, [
    {"name": "Lantai", "rect": rect((0, 80), (1000, 760)), "components": [
        {"type": "Image", "fields": {"color": "#dbeef5", "raycastTarget": False}}]},
    still(emoji("Pintu", "🚪", (-380, 200), 260)),
    still(text("Keluar", "⬅️ keluar", (-380, 20), (260, 80), font=40, bold=False)),
    still(emoji("Bak Mandi", "🛁", (320, 300), 280)),
    emoji("Kecoak", "🪳", (60, 60), 220, hit=True, extra=[
        piece("FlickObject", "roach", direction="X_Minus", angleTolerance=50,
              OnFlickEvent=[call("out", "SetActive", True), call("back", "SetActive", False),
                            call("slow", "SetActive", False)],
              OnWrongFlick=[call("back", "SetActive", True), call("slow", "SetActive", False)],
              OnSlowDrag=[call("slow", "SetActive", True), call("back", "SetActive", False)])]),
    emoji("Sandal", "🩴", (300, -200), 190, on_click=[call("slipper", "ReportWrong"), call("dirty", "SetActive", True)],
          extra=[piece(piece_id="slipper")]),
    still(emoji("Ibu", "😱", (-300, -200), 200)),
    say("Keluar Sana", "Wusss! Kecoaknya terbang keluar pintu. Ibu lega.", (0, -430), "out"),
    say("Balik", "Eh, dia malah lari ke bak mandi! Arahnya salah.", (0, -430), "back"),
    say("Pelan", "Kecoaknya cuma geser sedikit. Kurang cepat!", (0, -430), "slow"),
    say("Kotor", "\"Jangan dipukul! Nanti lantainya kotor!\"", (0, -430), "dirty"),
], "\"KECOAAAK!\" Ibu teriak dari kamar mandi. Usir kecoaknya keluar!",
    "Ibu tidak mau lantainya kotor. Kecoaknya cukup diantar ke pintu, dengan dorongan yang cepat.", "Easy"),
    ["drag-by %s 40 0" % at(n, "Kecoak"), "wait 0.5", "expect-active %s" % at(n, "Pelan"),
     'expect-no-log "Wrong Move"', "flick %s -500 0" % at(n, "Kecoak"), "expect-active %s" % at(n, "Keluar Sana")],
    [tap(at(n, "Sandal"))]))

# MultipleChoice: the old riddle of Budi's father: the fifth child is named in the question.
n = "Anak Kelima"
kids = [still(emoji("Ayah", "👨", (-370, 330), 190))]
for i, (ch, nm) in enumerate((("👧", "Nana"), ("👦", "Nene"), ("👧", "Nini"), ("👦", "Nono"), ("❓", "?"))):
    kids.append(still(emoji("Anak %d" % (i + 1), ch, (-200 + 135 * i, 340), 135)))
    kids.append(still(text("Nama %d" % (i + 1), nm, (-200 + 135 * i, 240), (135, 60), font=34, bold=False)))
add(n, "Easy", choice_level(n, "Ayah Budi punya lima anak: Nana, Nene, Nini, Nono, dan...?",
                            "Jangan buru-buru menebak polanya. Baca lagi kalimat soalnya dari kata pertama.", "Easy",
                            ["Nunu", "Nina", "Budi"], "Budi", extra=kids, pos0=(0, 40)))

# TwoFingerTap: the toddler stands for the first time and waits for applause: two fingers tapped
# together are a clap. One finger only pokes the floor (he looks round); the teddy lures him
# down to crawl again (a wrong move).
n = "Tepuk Tangan"
add(n, "Normal", (level(n, "LevelParent", {}, [
    {"name": "Ruang Tamu", "rect": rect((0, 90), (1000, 700)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#fff4dc"}},
        piece("TwoFingerTap", "clap", OnSingleTap=[call("poke", "SetActive", True)],
              OnTwoFingerTapEvent=[call("poke", "SetActive", False), call("walk", "SetActive", True),
                                   call("yay", "SetActive", True)])], "children": [
        picture("Adik", "Sprites/adik-berdiri", (0, 30), (300, 380)),
        still(emoji("Langkah", "👣", (250, -130), 170, node_id="walk", active=False)),
        still(emoji("Sofa", "🛋️", (-330, 220), 200)),
        still(text("Goyang", "goyang... goyang...", (0, -250), (600, 70), font=40, bold=False))]},
    emoji("Boneka", "🧸", (330, -410), 180, on_click=[call("teddy", "ReportWrong"), call("crawl", "SetActive", True)],
          extra=[piece(piece_id="teddy")]),
    say("Colek", "Adik menoleh, tapi masih takut melangkah.", (0, -560), "poke"),
    say("Hore", "Plok plok plok! Adik berani melangkah!", (0, -560), "yay"),
    say("Merangkak", "Adik malah duduk lagi dan merangkak ke bonekanya.", (0, -560), "crawl"),
], "Adik baru bisa berdiri. Kasih dia semangat biar berani jalan!",
    "Waktu bayi belajar jalan, semua orang di rumah bikin bunyi yang sama. Jarimu juga bisa.", "Normal"),
    [tap(at(n, "Ruang Tamu")), "wait 0.6", "expect-active %s" % at(n, "Colek"), 'expect-no-log "Wrong Move"',
     "two-finger-tap %s" % at(n, "Ruang Tamu"), "expect-active %s" % at(n, "Hore")],
    [tap(at(n, "Boneka"))]))

# MultipleChoice: a dad joke: the animal with siblings is the frog, katak beradik sounding
# like kakak beradik.
n = "Lelucon Ayah"
add(n, "Normal", choice_level(n, "Ayah mulai melucu lagi: \"Hewan, hewan apa yang bersaudara?\"",
                              "Lelucon bapak-bapak selalu main bunyi kata. Saudara itu kakak dan adik...", "Normal",
                              ["Kucing", "Katak", "Semut", "Ayam"], "Katak", pos0=(0, 60), gap=200, extra=[
                                  still(emoji("Ayah", "👨", (-200, 380), 230)),
                                  still(emoji("Tertawa", "😂", (130, 420), 150)),
                                  still(text("Kamu", "(kamu pura-pura berpikir...)", (120, 270), (700, 70),
                                             font=36, bold=False))]))

# TwoFingerTurn: the bathroom tap drips; it closes when its handle is turned a quarter turn
# clockwise with two fingers. A turn that stops short or goes the other way only says so; the
# bucket under the drip is a wrong move (it fills, the tap still drips).
n = "Keran Bocor"
add(n, "Normal", (level(n, "LevelParent", {}, [
    {"name": "Dinding", "rect": rect((0, 120), (1000, 760)), "components": [
        {"type": "Image", "fields": {"color": "#e3f0f7", "raycastTarget": False}}]},
    picture("Keran", "Sprites/keran-bocor", (-80, 260), (440, 340)),
    {"name": "Pegangan", "rect": rect((-40, 350), (300, 300)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("TwoFingerTurn", "valve", target={"ref": "handle"}, targetAngle=-90, tolerance=35,
              OnReachAngle=[call("drip", "SetActive", False), call("shut", "SetActive", True),
                            call("still", "SetActive", False)],
              OnMissAngle=[call("still", "SetActive", True)])], "children": [
        picture("Gagang", "Sprites/keran-gagang", (0, -30), (240, 240), node_id="handle")]},
    still(text("Tetes", "💧", (-220, 50), (120, 120), font=90, bold=False, node_id="drip")),
    still(text("Bunyi", "tes... tes... tes...", (0, -60), (600, 70), font=40, bold=False)),
    emoji("Ember", "🪣", (-220, -230), 200, on_click=[call("bucket", "ReportWrong"), call("full", "SetActive", True)],
          extra=[piece(piece_id="bucket")]),
    say("Masih", "Masih menetes... Putarannya belum pas.", (0, -450), "still"),
    say("Tutup", "Rapat! Tidak ada tetesan lagi.", (0, -450), "shut"),
    say("Penuh", "Embernya penuh, kerannya tetap bocor.", (0, -450), "full"),
], "Keran kamar mandi menetes terus. Tutup kerannya!",
    "Keran tidak menutup kalau cuma ditekan. Gagang merah itu seperti tutup toples, dan keran ditutup searah jarum jam.", "Normal"),
    [tap(at(n, "Pegangan")), "turn %s -40" % at(n, "Pegangan"), "wait 0.3", "expect-active %s" % at(n, "Masih"),
     'expect-no-log "Wrong Move"', "turn %s -50" % at(n, "Pegangan"), "wait 0.3", "expect-active %s" % at(n, "Tutup")],
    [tap(at(n, "Ember"))]))

# PlusMinusNumber: asleep at nine in the evening, the wind-up alarm clock set to ten rings at
# ten that evening: one hour, not thirteen.
n = "Weker"
add(n, "Hard", number_level(n, "Tidur jam 9 malam, weker di angka 10. Berapa jam kamu tidur?",
                            "Wekernya weker jarum. Coba lihat: ada tulisan pagi atau malam di sana?", "Hard", 1,
                            hi=24, start=0, field_y=-160, wrong_value=13, extra=[
                                still(emoji("Weker", "⏰", (-200, 300), 300)),
                                still(emoji("Tidur", "😴", (200, 300), 220)),
                                still(text("Jam Tidur", "🌙 jam 9 malam", (200, 140), (440, 70), font=40,
                                           bold=False))]))

# AppSwitch: mother is coming while you play: the game hides when you leave it for another app
# and come back. Hiding the phone under the blanket is a wrong move (the screen glows).
n = "Ibu Datang"
add(n, "Hard", (level(n, "LevelParent", {}, [
    still(emoji("Pintu", "🚪", (-320, 300), 300)),
    still(text("Langkah", "tap... tap... tap...", (-320, 100), (400, 70), font=40, bold=False)),
    still(emoji("Ibu", "👩", (-80, 300), 200)),
    still(emoji("Ponsel", "📱", (260, 280), 220)),
    still(text("Layar", "🎮 lagi main", (260, 120), (380, 70), font=40, bold=False)),
    emoji("Kasur", "🛏️", (260, -120), 260, on_click=[call("mum", "ReportWrong"), call("glow", "SetActive", True)],
          extra=[piece(piece_id="mum")]),
    holder("Pergi Sebentar", piece("AppSwitch", "away", minSecondsAway=1,
                                   OnReturn=[call("safe", "SetActive", True), call("glow", "SetActive", False),
                                             call("near", "SetActive", False)])),
    say("Dekat", "Ibu sudah di depan pintu kamar!", (0, -300), "near"),
    holder("Makin Dekat", piece("WaitingComponent", "steps", duration=4, isNeedToResetTimer=False,
                                WhenTimeUpEvent=[call("near", "SetActive", True)])),
    say("Nyala", "\"Kok kasurnya nyala-nyala? Main game lagi, ya?\"", (0, -420), "glow"),
    say("Aman", "\"Wah, rajin banget baca pesan dari guru.\" Aman!", (0, -420), "safe"),
], "Ibu datang! Sembunyikan gamenya sebelum ketahuan!",
    "Yang tidak boleh dilihat Ibu itu gamenya, bukan ponselnya. Ponselmu punya banyak aplikasi lain, kan?", "Hard"),
    ["wait 1", "time-away 3", "wait 0.3", "expect-active %s" % at(n, "Aman")],
    [tap(at(n, "Kasur"))]))

# DontTouchMe with a FakeLevelClear: the baby has just fallen asleep; after 3 s the level-clear
# panel pops up with the baby on it, still restless, and its Lanjut button (a tap wakes him, a
# wrong move). Touching nothing until he sleeps soundly is the real clear.
n = "Adik Tidur"
add(n, "Hard", (level(n, "DontTouchMe", {"timer": 10}, [
    {"name": "Kamar", "rect": {"anchors": "stretch", "offsetMin": [0, 200], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "Button", "fields": {"onClick": [call("game", "OnClick"), call("babyFace", "SetText", "😭"),
                                                              call("cry", "SetActive", True)]}}]},
    {"name": "Tempat Tidur", "id": "crib", "rect": rect((0, 200), (520, 400)), "children": [
        still(emoji("Bayi", "😴", (0, 30), 320, text_id="babyFace")),
        still(emoji("Botol Susu", "🍼", (-230, -60), 140)),
        still(emoji("Boneka", "🧸", (230, -60), 140))]},
    still(text("Bisik", "Sssst... adik baru saja terlelap.", (0, -140), (960, 90), font=44, bold=False)),
    button("Lanjut", (0, -640), size=(440, 160), caption="Lanjut", node_id="next", active=False,
           on_click=[call("game", "OnClick"), call("babyFace", "SetText", "😭"), call("fakeClear", "HideFake"),
                     call("cry", "SetActive", True)]),
    say("Nangis", "\"OEEEK!\" Adik kebangun. Tunggu dia tidur lagi...", (0, -300), "cry"),
    holder("Selesai Palsu", piece("FakeLevelClear", "fakeClear", duration=0, shownWith=[
        {"ref": "crib"}, {"ref": "next"}],
        OnFakeShown=[call("next", "SetActive", True)], OnFakeHidden=[call("next", "SetActive", False)])),
    holder("Sebentar", piece("WaitingComponent", "soon", duration=3, isNeedToResetTimer=False,
                             WhenTimeUpEvent=[call("fakeClear", "ShowFake")])),
    # After a wrong move (which restarts it) he cries a little and falls asleep again.
    holder("Tenang Lagi", piece("WaitingComponent", "calm", duration=2.5, isNeedToResetTimer=True,
                                WhenTimeUpEvent=[call("babyFace", "SetText", "😴"), call("cry", "SetActive", False)])),
], "Adik akhirnya tidur. Jangan sampai dia bangun lagi!",
    "Bayi gampang kaget. Apa pun yang muncul di layar, tunggu sampai tidurnya benar-benar pulas.", "Hard"),
    ["wait 4", 'expect-no-log "Level Clear"', 'expect-active "Canvas/Win Panel/Lanjut"', "wait 7.5"],
    ["wait 4", 'tap "Canvas/Win Panel/Lanjut"']))

TWISTS = {
    "Tikus Kabur": "the mouse ran off the right edge: tilt the phone left and it slides back in",
    "Apel di Soal": "the fourth apple is the emoji in the instruction line",
    "Kelapa Jatuh": "shake the phone: each shake drops one coconut",
    "Celengan Babi": "shake the phone like the piggy bank: after 4 shakes it tips over and the coin drops out; breaking it is wrong",
    "Lalat Nakal": "flick the fly away; swatting it is the wrong move",
    "Angka Terkecil": "after the first press (the smallest) the instruction changes: the rest go from the biggest down",
    "Lompat di Kasur": "both boards hold the same five letters: the bed jumped on, KASUR, is now RUSAK (broken)",
    "Jam Dinding": "the wall clock stopped at four; the hour is read from the phone's own clock",
    "Tas Sekolah": "the bag is heavy because the cat naps in it (its ears peek out of the top): tap the cat out, then lift (tap or drag); taking the books out is wrong",
    "Langit Malam": "an astronaut waves from the moon, visible only once the moon is spread big (pinch)",
    "Es Teh": "count yourself too: five glasses, guessed as the word LIMA (four slots: not EMPAT)",
    "Mata Hari": "a picture rebus: eye (mata) + day (hari)",
    "Kecoak": "flick the cockroach out through the bathroom door (to the left); the slipper is wrong",
    "Anak Kelima": "Budi's father has five children: the fifth is Budi, named in the question; Nunu is wrong",
    "Tepuk Tangan": "the toddler's first steps wait for applause: clap with a two-finger tap; the teddy is wrong",
    "Lelucon Ayah": "Dad's joke: the animal with siblings is the frog (katak beradik, kakak beradik)",
    "Keran Bocor": "turn the dripping tap's handle a quarter turn clockwise with two fingers; the bucket is wrong",
    "Weker": "asleep at 9 in the evening with the wind-up alarm set to 10: it rings in 1 hour, not 13",
    "Ibu Datang": "hide the game from mother by leaving it for another app and coming back; hiding the phone in the bed is wrong",
    "Adik Tidur": "touch nothing while the baby falls asleep; a fake level clear pops up and its Lanjut wakes him (wrong)",
}

FAMILIES.update({
    "Kecoak": ("flick", "flick-the-cockroach-out-of-the-bathroom"),
    "Anak Kelima": ("the instruction is part of the puzzle", "budis-father-the-fifth-child-is-budi"),
    "Tepuk Tangan": ("two fingers", "a-two-finger-tap-claps-for-the-toddler"),
    "Lelucon Ayah": ("riddle with a joke", "katak-beradik-the-frog-has-siblings"),
    "Keran Bocor": ("two-finger turn", "turn-the-dripping-tap-shut"),
    "Weker": ("trick question", "the-wind-up-alarm-rings-at-ten-in-the-evening"),
    "Ibu Datang": ("app switch", "hide-the-game-from-mother-by-leaving-it"),
    "Adik Tidur": ("fake clear", "a-fake-clear-tempts-you-to-wake-the-baby"),
})

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Celengan Babi", "Kelapa Jatuh", "Tikus Kabur", "Apel di Soal", "Jam Dinding",
           "Anak Kelima", "Ibu Datang", "Adik Tidur"}
