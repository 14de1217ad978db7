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

# HudTarget: the remote is lost; the game's own pause button pauses the film.
n = "Remot TV"
add(n, "Normal", (level(n, "LevelParent", {}, [
    emoji("TV", "📺", (0, 200), 520, on_click=[call("tv", "ReportWrong"), call("oldTv", "SetActive", True)],
          extra=[piece(piece_id="tv")]),
    emoji("Film", "🦖", (-40, 200), 200, node_id="film"),
    text("Jeda", "⏸", (-40, 200), (240, 240), font=170, bold=False, node_id="paused", active=False),
    text("TV Jadul", "TV jadul ini tidak punya tombol jeda.", (0, -80), (960, 90), font=44, bold=False,
         node_id="oldTv", active=False),
    {"name": "Jeda Film", "rect": rect((0, 0), (10, 10)), "components": [
        piece("HudTarget", "pause", control="Pause", answer="Success",
              OnHudUse=[call("paused", "SetActive", True)])]},
    emoji("Sofa", "🛋️", (-230, -300), 260),
    emoji("Toilet", "🚽", (300, -300), 200),
], "Remotnya hilang! Jeda filmnya, kamu kebelet ke kamar mandi.",
    "Tombol jeda tidak harus ada di remot. Lihat sekeliling layarmu.", "Normal"),
    ['tap "Canvas/HUD/Pause Button"', "wait 0.3", "expect-active %s" % at(n, "Jeda")],
    [tap(at(n, "TV"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Film":
        node["components"][0]["fields"]["raycastTarget"] = False

# PhoneTilting: bats sleep upside down.
n = "Kelelawar"
add(n, "Hard", attitude_level(n, "Kelelawar ini tidak bisa tidur. Bantu dia!", "Kelelawar tidur dengan kepala di bawah.",
                              "Hard", "PhoneTilting", "BerdiriTerbalik", "0 1 0",
                              [emoji("Kelelawar", "🦇", (0, 140), 420), text("Zzz", "Hoaahm...", (0, -120), (600, 100), 48)],
                              "Nyanyikan lagu"))

# DoubleTapButton: the meowing box is knocked on twice ("tok tok") and the kitten comes out;
# a single knock only sounds; knocking on the silent box is a wrong move.
n = "Kardus"
add(n, "Easy", (level(n, "LevelParent", {}, [
    emoji("Kardus 1", "📦", (-230, 150), 360, hit=True, extra=[
        piece("DoubleTapButton", "box1", OnSingleTap=[call("tok", "SetActive", True)],
              OnDoubleTapEvent=[call("kitten", "SetActive", True), call("tok", "SetActive", False)])]),
    emoji("Kardus 2", "📦", (230, 150), 360, hit=True, extra=[
        piece("DoubleTapButton", "box2", willClearLevel=False, OnSingleTap=[call("tok", "SetActive", True)],
              OnDoubleTapEvent=[call("box2", "ReportWrong")])]),
    text("Meong", "Meong?", (-230, 400), (300, 90), font=52),
    text("Tok", "Tok!", (0, -120), (300, 90), font=52, node_id="tok", active=False),
    emoji("Anak Kucing", "🐱", (-230, -140), 240, node_id="kitten", active=False),
], "Ada yang mengeong di dalam kardus. Panggil dia keluar!",
    "Kalau bertamu, pintunya diketuk dengan sopan: tok-tok.", "Easy"),
    [tap(at(n, "Kardus 1")), "wait 0.6", "expect-active %s" % at(n, "Tok"), 'expect-no-log "Wrong Move"',
     "double-tap %s" % at(n, "Kardus 1")],
    ["double-tap %s" % at(n, "Kardus 2")]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] in ("Meong", "Tok", "Anak Kucing"):
        node["components"][0]["fields"]["raycastTarget"] = False

# FlickObject: the wet goldfish slips out of a slow drag; flicked up it lands in its bowl.
n = "Ikan Kabur"
from motion import backdrop
add(n, "Normal", (level(n, "LevelParent", {}, [
    backdrop(),
    emoji("Akuarium", "🫙", (0, 400), 260),
    text("Licin", "Licin! Ikannya meleset dari tanganmu.", (0, 150), (940, 100), font=46, node_id="slip",
         active=False),
    emoji("Ikan Mas", "🐠", (0, -330), 240, hit=True, extra=[
        piece("FlickObject", "fish", direction="Y_Plus", OnSlowDrag=[call("slip", "SetActive", True)],
              OnWrongFlick=[call("fish", "ReportWrong")], OnFlickEvent=[call("splash", "SetActive", True)])]),
    text("Byur", "Byur! 💦", (0, 560), (400, 90), font=52, node_id="splash", active=False),
], "Ikan mas koki lompat keluar dari toplesnya! Kembalikan dia!",
    "Ikan basah itu licin, jadi jangan dipegang lama-lama.", "Normal"),
    ["drag-by %s 0 300" % at(n, "Ikan Mas"), "wait 0.6", "expect-active %s" % at(n, "Licin"),
     'expect-no-log "Wrong Move"', "flick %s 0 600" % at(n, "Ikan Mas")],
    ["flick %s 0 -300" % at(n, "Ikan Mas")]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Akuarium":
        node["components"][0]["fields"]["raycastTarget"] = False

# VanishingSwipeObject: the dust sits on the screen itself.
n = "Layar Berdebu"
add(n, "Hard", swipe_level(n, "Kok gambarnya buram? Coba lihat lebih jelas.", "Yang kotor bukan gambarnya, tapi kaca layarnya. Lap dengan jarimu.",
                           "Hard", ("Pemandangan", "🏞️"), ("Debu", "🌫️", (0, 120)), "Perbesar gambarnya",
                           decoy_pic=("Kaca Pembesar", "🔍", (300, -400))))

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
                           tally=("Permen di tanganmu:", 0, 1), decoy_pic=("Tangan", "✋", (320, -440))))

# MultipleChoice: on a becak the passenger sits in front, under the hood; the rider behind.
n = "Becak"
seat = lambda name_, pos, size, click: {"name": name_, "rect": rect(pos, size), "components": [
    {"type": "Image", "fields": {"color": "#ffffff00"}}, {"type": "Button", "fields": {"onClick": click}}]}
add(n, "Easy", (level(n, "MultipleChoice", {}, [
    picture("Gambar Becak", "Sprites/becak", (0, 170), (720, 495)),
    seat("Kursi Depan", (165, 140), (250, 200), [call("game", "OnButtonClick")]),
    seat("Kursi Belakang", (-236, 250), (200, 160), [call("game", "OnWrongMove")]),
    emoji("Nenek", "👵", (-220, -330), 260),
    emoji("Belanjaan", "🧺", (250, -330), 220),
], "Nenek mau naik becak ke pasar. Ketuk tempat duduk Nenek!",
    "Ingat becak di dekat pasar: siapa yang duduk di bawah atapnya?", "Easy"),
    [tap(at(n, "Kursi Depan"))], [tap(at(n, "Kursi Belakang"))]))

# ShakeManager: the sugar dissolves when the glass is shaken.
n = "Aduk Teh"
add(n, "Normal", shake_level(n, "Gulanya belum larut. Aduk tehnya!", "Tidak ada sendok? Gelasnya tertutup dan ada di tanganmu.",
                             "Normal", ("Teh", "🧋"), 3, "Tambah gula lagi"))

# TwoFingerTap: chopsticks are two: the noodles are taken with two fingers at once; one finger
# only pokes, the spoon is not what was asked for.
n = "Mie Ayam"
add(n, "Normal", (level(n, "LevelParent", {}, [
    emoji("Mangkuk", "🍜", (0, 170), 460, hit=True, extra=[
        piece("TwoFingerTap", "bowl", OnSingleTap=[call("poke", "SetActive", True)],
              OnTwoFingerTapEvent=[call("slurp", "SetActive", True), call("poke", "SetActive", False)]),
        # Two fingers closing on the bowl, as chopsticks pick up noodles, eat just as well.
        piece("PinchScale", "pick", target={"ref": "sticks"}, minScale=0.6, maxScale=1, revealScale=0,
              hideScale=0.8, goal="Hide", OnHide=[call("slurp", "SetActive", True), call("poke", "SetActive", False)])]),
    emoji("Sumpit", "🥢", (300, 420), 200, node_id="sticks"),
    emoji("Sendok", "🥄", (-300, -330), 200, on_click=[call("spoon", "ReportWrong")],
          extra=[piece(piece_id="spoon")]),
    text("Colek", "Cuma dicolek satu jari? Sumpitnya kan dua.", (0, -140), (960, 100), font=44, node_id="poke",
         active=False),
    text("Sruput", "Sruuup! Enak!", (0, -140), (600, 100), font=56, node_id="slurp", active=False),
], "Mie ayamnya sudah datang. Makan pakai sumpit, ya!",
    "Sumpit itu sepasang. Jarimu juga bisa jadi sepasang.", "Normal"),
    [tap(at(n, "Mangkuk")), "wait 0.6", "expect-active %s" % at(n, "Colek"), 'expect-no-log "Wrong Move"',
     "two-finger-tap %s" % at(n, "Mangkuk")],
    [tap(at(n, "Sendok"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Sumpit":
        node["components"][0]["fields"]["raycastTarget"] = False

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
    "Remot TV": "the remote is lost: the game's own pause button pauses the film",
    "Kelelawar": "bats sleep upside down: turn the phone over",
    "Kardus": "knock twice (double tap) on the meowing box and the kitten comes out; the silent box is wrong",
    "Ikan Kabur": "the wet fish slips out of a slow drag: flick it up into its bowl",
    "Layar Berdebu": "the blur is dust on the screen: wipe it off with a swipe",
    "Dua Puluh Delapan": "every month has a 28th day: 12",
    "Toples Permen": "the hand does not fit: shake the phone 5 times and the jar tips the sweet out",
    "Becak": "on a becak the passenger sits in front under the hood, the rider behind",
    "Aduk Teh": "no spoon: shake the phone to stir the glass",
    "Mie Ayam": "chopsticks are a pair: tap the noodles with two fingers at once, or close two fingers on them as chopsticks do; the spoon is wrong",
    "Paling Besar": "the biggest thing on the screen is the keyboard itself: PAPAN KETIK",
}

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the screen itself).
OUTSIDE = {"Remot TV", "Toples Permen", "Layar Berdebu", "Kelelawar", "Aduk Teh", "Ayam Jago", "Paling Besar"}
