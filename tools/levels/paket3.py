"""Paket 3 (Dari Pagi sampai Malam): one day at home, from the rooster at dawn, the alarm and the
bathroom, through the afternoon and maghrib, to TV at night and the last light before sleep."""
from families import FAMILIES
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at, still, holder, level_adder, box
from kinds import (tap, hop, vanish, WAIT_DELAYED as LANDED, choice_level, sequence_level, number_level, calculator_level, jumble_level,
                   multi_jumble_level, hangman_level, picture_level, WAIT_DELAYED)

from motion import backdrop, draggable, drop_piece, tool_then_steps, stored_drop_level, drop_level, shake_level, attitude_level, hidden_level, push_level, swipe_level, piggy_level

LEVELS = []
add = level_adder(LEVELS)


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

# ---------------------------------------------------------------- the day's other hours


def say(name, value, pos, node_id, width=960, font=46, active=False, color=INK):
    """A line that shows after a move; it takes no hits."""
    return still(text(name, value, pos, (width, 100), font=font, node_id=node_id, active=active, color=color))


def off_until(node, button_id, while_off):
    """The node's button starts switched off: a press then runs `while_off`; SetInteractable on
    `button_id` switches it on."""
    for c in node["components"]:
        if c["type"] == "Button":
            c["id"] = button_id
            c["fields"].update({"interactable": False, "disabledColor": "#ffffff", "onClickWhileOff": while_off})
    return node


# LongPressButton: the alarm rang, the toothpaste is nearly empty. Only the flat far end, held
# long, pushes the last of it out; a tap there gives a little, a tap on the middle only air, a
# long squeeze on the middle splatters the mirror (a wrong move).
n = "Pasta Gigi"
add(n, "Normal", (level(n, "LevelParent", {}, [
    still(emoji("Cermin", "🪞", (-300, 380), 220)),
    still(emoji("Sikat Gigi", "🪥", (300, 380), 200)),
    picture("Tabung", "Sprites/pasta-gigi", (-38, 60), (664, 240), extra=[
        piece("LongPressButton", "middle", holdSeconds=1, willClearLevel=False,
              OnShortPress=[call("air", "SetActive", True), call("little", "SetActive", False)],
              OnHoldDone=[call("middle", "ReportWrong"), call("splat", "SetActive", True),
                          call("air", "SetActive", False), call("little", "SetActive", False)])]),
    # The flat far end: its touch box is wider than the crimp it shows.
    picture("Ujung Tabung", "Sprites/pasta-gigi-ujung", (330, 60), (160, 240), extra=[
        piece("LongPressButton", "end", holdSeconds=1.2,
              OnShortPress=[call("little", "SetActive", True), call("air", "SetActive", False)],
              OnHoldDone=[call("done", "SetActive", True), call("little", "SetActive", False),
                          call("air", "SetActive", False)]),
        # Rolling the tube up from its end (a drag from the end, any speed: it never flies)
        # squeezes from the end just as well.
        piece("FlickObject", "roll", willClearLevel=False, minSpeed=1000000,
              OnSlowDrag=[call("rolled", "ReportSuccess"), call("done", "SetActive", True),
                          call("little", "SetActive", False), call("air", "SetActive", False)])]),
    holder("Digulung", piece(piece_id="rolled")),
    say("Angin", "Pfft... yang keluar cuma angin.", (0, -200), "air"),
    say("Sedikit", "Keluar sedikit... tahan lebih lama!", (0, -200), "little"),
    say("Muncrat", "Crot! Pastanya muncrat ke cermin!", (0, -200), "splat"),
    say("Cukup", "Pas! Siap sikat gigi. 😁", (0, -200), "done"),
], "Pasta giginya tinggal sedikit. Keluarkan buat sikat gigi pagi!",
    "Ibu selalu ngomel kalau pasta gigi dipencet dari tengah.", "Normal"),
    [tap(at(n, "Tabung")), "wait 0.3", "expect-active %s" % at(n, "Angin"),
     tap(at(n, "Ujung Tabung")), "wait 0.3", "expect-active %s" % at(n, "Sedikit"), 'expect-no-log "Wrong Move"',
     "long-press %s 1.5" % at(n, "Ujung Tabung")],
    ["long-press %s 1.5" % at(n, "Tabung")]))

# RuleSwitch: the alarm silenced, the sleepy you answers back in the instruction ("lima menit
# lagi...") and the rules change: now you get yourself off the bed onto the slippers; the
# alarm, pressed again, is the snooze (a wrong move).
n = "Lima Menit Lagi"
alarm = emoji("Weker", "⏰", (330, 330), 240, on_click=[call("ring", "SetActive", False), call("rules", "SwitchRules")])
off_until(alarm, "alarmKey", [])
for c in alarm["components"]:
    if c["type"] == "Button":  # on at the start: the first press silences it
        c["fields"]["interactable"] = True
        c["fields"]["onClickWhileOff"] = [call("snooze", "ReportWrong"), call("late", "SetActive", True)]
add(n, "Normal", (level(n, "DragAndDropManager", {"totalObject": 1, "targetList": [{"ref": "me"}]}, [
    backdrop(),
    {"name": "Lantai", "tag": "Lantai", "rect": rect((250, -400), (520, 320)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#f4d58d"}}],
     "children": [still(emoji("Sandal", "🩴", (0, 0), 200))]},
    still(emoji("Kasur", "🛏️", (-170, 40), 460)),
    draggable("Kamu", "😴", (-290, -10), drop_piece("me", "Lantai"), 190),
    alarm,
    text("Kring", "KRIIING!", (330, 160), (360, 90), font=56, color="#d0304a", node_id="ring"),
    say("Mengigau", "\"Zzz... lima menit lagi...\"", (-90, 150), "sleepy", width=760),
    say("Kesiangan", "Tunda lagi? Kesiangan, deh!", (0, -640), "late"),
    holder("Tidur Lagi", piece(piece_id="snooze"),
           # The rules change when the alarm is silenced, not at any first press.
           piece("RuleSwitch", "rules", onFirstMove=False, firstRules=[], secondRules=[{"ref": "sleepy"}],
                 newInstruction="Eits, kamu malah tidur lagi! Turun dari kasur, sekarang!",
                 newHint="Alarmnya sudah diam, tapi kamu masih di atas kasur. Kakimu perlu sandal.",
                 OnRulesChanged=[call("alarmKey", "SetInteractable", False)])),
], "Kriiing! Sudah pagi. Matikan alarmnya!",
    "Alarm cuma awalnya. Setelah itu baca lagi soalnya.", "Normal"),
    [tap(at(n, "Weker")), "wait 0.5",
     'expect-text %s "Eits, kamu malah tidur lagi! Turun dari kasur, sekarang!"' % at(n, "Instruction"),
     'expect-no-log "Wrong Move"', "drag %s to %s" % (at(n, "Kamu"), at(n, "Lantai"))],
    [tap(at(n, "Weker")), "wait 0.5", tap(at(n, "Weker"))]))

# TwoFingerTurn: "TV-nya banyak semut" is bad reception, not ants: the roof dish turned back
# towards the satellite clears the picture; hitting the TV is a wrong move. The dish is drawn
# aiming along its own x axis with its signal line, so what looks aimed at the satellite is the
# target angle (the satellite lies straight to its left: 180 degrees).
n = "Semut di TV"
ants = "\n".join(["🐜 🐜 🐜 🐜 🐜"] * 4)
add(n, "Normal", (level(n, "LevelParent", {}, [
    still(emoji("Satelit", "🛰️", (-330, 430), 170)),
    box("Tiang", (330, 320), (26, 200), "#5b6b82"),
    {"name": "Parabola", "rect": rect((330, 430), (280, 280)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("TwoFingerTurn", "dish", target={"ref": "dishPic"}, targetAngle=180, tolerance=18,
              OnReachAngle=[call("ants", "SetActive", False), call("match", "SetActive", True),
                            call("hitLine", "SetActive", False), call("stillAnts", "SetActive", False),
                            call("nudge", "SetActive", False), call("clear", "SetActive", True)],
              OnMissAngle=[call("stillAnts", "SetActive", True), call("nudge", "SetActive", False),
                           call("hitLine", "SetActive", False)]),
        # One finger, or two barely turned (too little to count as a turn), gets a nudge.
        piece("TwoFingerTap", "dishTap", willClearLevel=False,
              OnSingleTap=[call("nudge", "SetActive", True), call("stillAnts", "SetActive", False)],
              OnTwoFingerTapEvent=[call("nudge", "SetActive", True), call("stillAnts", "SetActive", False)])],
     "children": [{"name": "Gambar Parabola", "id": "dishPic", "rect": rect((0, 0), (240, 240), rotation=-70),
                   "components": [{"type": "Image", "fields": {"sprite": "Sprites/semut-di-tv-parabola",
                                                               "preserveAspect": True, "raycastTarget": False}}],
                   # Where the dish points: the line swings with it towards or away from the satellite.
                   "children": [box("Arah Sinyal", (395, 0), (530, 10), "#f2b705aa")]}]},
    {"name": "TV", "rect": rect((0, -60), (780, 560)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#6b4f3a"}},
        {"type": "Button", "fields": {"onClick": [call("hit", "ReportWrong"), call("hitLine", "SetActive", True),
                                                  call("stillAnts", "SetActive", False),
                                                  call("nudge", "SetActive", False)]}},
        piece(piece_id="hit")],
     "children": [box("Layar", (0, 10), (660, 440), "#c8d1de"),
                  still(text("Semut", ants, (0, 10), (640, 420), font=64, bold=False, node_id="ants")),
                  still(text("Pertandingan", "⚽ GOOOL! 🥅", (0, 10), (640, 200), font=80, node_id="match",
                             active=False))]},
    box("Kaki Kiri", (-260, -370), (40, 80), "#6b4f3a"),
    box("Kaki Kanan", (260, -370), (40, 80), "#6b4f3a"),
    say("Dipukul", "Plak! Dipukul malah makin parah.", (0, -460), "hitLine"),
    say("Masih Semut", "Masih bersemut... sinyalnya belum kena.", (0, -460), "stillAnts"),
    say("Kurang Putar", "Parabolanya cuma goyang. Putar lebih jauh!", (0, -460), "nudge"),
    say("Jernih", "Jernih! Pas banget, gol!", (0, -460), "clear"),
], "Timnas lagi main, tapi TV-nya banyak semutnya! Beresin, dong!",
    "Semut yang ini tidak takut obat nyamuk. Gambarnya datang dari langit, lewat atap.", "Normal"),
    ["turn %s 180" % at(n, "Parabola"), "wait 0.3", "expect-active %s" % at(n, "Masih Semut"),
     'expect-no-log "Level Clear"', "turn %s 70" % at(n, "Parabola"), "wait 0.3",
     "expect-active %s" % at(n, "Jernih")],
    [tap(at(n, "TV"))]))

# HangmanGames: a friend who says four and comes at six keeps "jam karet" (rubber time).
n = "Jam Karet"
add(n, "Easy", hangman_level(n, "Dodi janji jam 4, datangnya jam 6. Jam Dodi itu jam apa?",
                             "Jam Dodi tidak rusak. Waktunya saja yang lentur, bisa ditarik-tarik sesuka hati.", "Easy",
                             "KARET", "TSEKOLAIRUNB", "O", columns=6, word_y=170, keys_y=-330,
                             extra=[still(emoji("Dodi", "👦", (-330, 420), 190)),
                                    still(text("Janji", "Janji: 16.00", (130, 470), (560, 80), font=48,
                                               bold=False)),
                                    still(text("Datang", "Datang: 18.00 😅", (130, 380), (560, 80), font=48)),
                                    still(text("Jam", "JAM", (-370, 170), (200, 150), font=80))]))

# WaitingComponent: the iftar drink waits on the table; before the maghrib beduk it breaks the
# fast (a wrong move); after it, it is the right move.
n = "Buka Puasa"
drink = emoji("Es Campur", "🍧", (0, -190), 320, on_click=[call("drink", "ReportSuccess")],
              extra=[piece(piece_id="drink")])
off_until(drink, "sip", [call("drink", "ReportWrong"), call("broken", "SetActive", True)])
add(n, "Easy", (level(n, "LevelParent", {}, [
    box("Langit Sore", (0, 250), (1080, 380), "#ffc58f"),
    box("Langit Malam", (0, 250), (1080, 380), "#2b3a67", node_id="dusk", active=False),
    still(emoji("Matahari", "🌇", (-300, 250), 220, node_id="sun")),
    still(emoji("Bulan", "🌙", (-300, 270), 160, node_id="moon", active=False)),
    still(emoji("Masjid", "🕌", (260, 240), 260)),
    still(text("Jam", "Pukul 17.59", (0, 490), (600, 90), font=52, text_id="clockFace")),
    box("Meja", (0, -360), (760, 40), "#9a6a1e"),
    drink,
    still(text("Beduk", "Dug! Dug! Dug! Waktunya berbuka!", (0, 40), (960, 100), font=50, color=INK,
               node_id="beduk", active=False)),
    say("Batal", "Eits! Belum maghrib, puasamu batal!", (0, -500), "broken"),
    holder("Menjelang Maghrib", piece("WaitingComponent", "maghrib", duration=5, isNeedToResetTimer=False,
                                      WhenTimeUpEvent=[call("dusk", "SetActive", True), call("moon", "SetActive", True),
                                                       call("sun", "SetActive", False), call("beduk", "SetActive", True),
                                                       call("broken", "SetActive", False),
                                                       call("clockFace", "SetText", "Pukul 18.00"),
                                                       call("sip", "SetInteractable", True)])),
], "Puasamu hampir selesai. Ayo minum es campurnya!",
    "Orang yang berpuasa menunggu tanda dari masjid dulu.", "Easy"),
    ["wait 5.5", "expect-active %s" % at(n, "Beduk"), tap(at(n, "Es Campur"))],
    [tap(at(n, "Es Campur"))]))

# TapItAll + HudTarget: hide and seek at dusk; three friends hide in the yard, the fourth
# behind the HUD's level counter (his shoes stick out under it). The cat is a wrong tap.
n = "Petak Umpet"
kids = [box("Langit Senja", (0, 380), (1080, 360), "#ffc58f"),
        box("Rumput", (0, -260), (1080, 900), "#bfe3a0")]
hidden = [("Teman Pohon", "👧", (-190, 300), 150, ("Pohon", "🌳", (-300, 280), 360)),
          ("Teman Mobil", "👦", (330, -10), 140, ("Mobil", "🚗", (280, -90), 320)),
          ("Teman Semak", "👀", (-260, -330), 130, None)]
for i, (name_, ch, p, size, cover) in enumerate(hidden):
    if i == 2:
        kids.append(still(emoji("Semak", "🌿", (-260, -360), 300)))
    kids.append(emoji(name_, ch, p, size, on_click=[call("game", "TapButton", i), call("v%d" % i, "Vanish")],
                      extra=[piece(piece_id="r%d" % i), {"type": "VanishObject", "id": "v%d" % i,
                                                         "fields": {"duration": 0.5}}]))
    if cover:
        kids.append(still(emoji(*cover[:2], cover[2], cover[3])))
kids += [emoji("Kucing", "🐈", (240, -460), 200, on_click=[call("game", "OnWrongButton"), call("cat", "SetActive", True)]),
         # His shoes stick out under the counter: tapping them finds him as well.
         text("Sepatu", "👟👟", (-224, 742), (220, 120), font=64, bold=False, node_id="shoes",
              on_click=[call("game", "TapButton", 3), call("gotcha", "SetActive", True),
                        call("cat", "SetActive", False), call("shoes", "SetActive", False)]),
         say("Cuma Kucing", "Meong! Itu sih kucing.", (0, -650), "cat"),
         say("Ketemu", "Ketemu! Dia ngumpet di balik angka level.", (0, -650), "gotcha"),
         holder("Balik Angka", piece(piece_id="r3"),
                piece("HudTarget", "counter", control="LevelCounter", answer="None",
                      OnHudUse=[call("game", "TapButton", 3), call("gotcha", "SetActive", True),
                                call("cat", "SetActive", False), call("shoes", "SetActive", False)]))]
add(n, "Normal", (level(n, "TapItAll", {"targetList": [{"ref": "r%d" % i} for i in range(4)]}, kids,
                        "Petak umpet, kamu yang jaga! Temukan keempat temanmu.",
                        "Tiga gampang ketemu. Yang keempat tidak ngumpet di halaman. Ada sepatu yang nongol di atas, lho.",
                        "Normal"),
                [tap(at(n, t[0])) for t in hidden] + ['expect-no-log "Level Clear"', 'tap "Canvas/HUD/Level Counter"',
                                                      LANDED],
                [tap(at(n, "Kucing"))]))

# TebakGambar: Dad's treat is a secret, but the first letters of his four lines spell SATE.
n = "Pesan Ayah"
message = {"name": "Pesan", "rect": rect((0, 390), (960, 320)), "components": [
    {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#dcf8c6", "raycastTarget": False}}],
    "children": [still(text("Pengirim", "👨 Ayah", (0, 122), (900, 52), font=34, align="MiddleLeft"))] + [
        still(text("Baris %d" % (i + 1), line, (0, 70 - i * 54), (900, 54), font=38, bold=False, align="MiddleLeft"))
        for i, line in enumerate(("Sore ini Ayah pulang agak telat.", "Adikmu jangan lupa disuruh mandi, ya.",
                                  "Tunggu Ayah dulu kalau mau makan malam.", "Enak deh oleh-olehnya. Rahasia! 😄"))]}
add(n, "Hard", picture_level(n, "Ayah bawa oleh-oleh, tapi katanya rahasia. Tebak apa!",
                             "Ayah suka main tebak-tebakan. Jawabannya ada di pesan itu, tapi tidak dibaca dari kiri ke kanan.",
                             "Hard", "SATE", [message], "MARTABAK", accepted=["SATAI"]))

def card_line(name, value, pos, node_id):
    """A line on its own light card, readable on a dark picture; it shows after a move."""
    return {"name": name, "id": node_id, "active": False, "rect": rect(pos, (900, 100)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#ffffff", "raycastTarget": False}}],
        "children": [still(text("Tulisan", value, (0, 0), (880, 90), font=42))]}


# TapItAll + AppSwitch: the little brother cannot sleep while a light is on. The lamp and the
# TV go off with a tap; the last light is your own phone screen: leave the game for a moment.
# The moon cannot be switched off (a wrong tap).
n = "Lampu Terakhir"
room = [box("Kamar", (0, -90), (1080, 1160), "#fff1c1"),
        box("Redup Satu", (0, -90), (1080, 1160), "#1b2a4a66", node_id="dark0", active=False),
        box("Redup Dua", (0, -90), (1080, 1160), "#1b2a4a99", node_id="dark1", active=False),
        box("Jendela", (300, -300), (300, 300), "#2b3a67", sprite="Sprites/panel-inset"),
        emoji("Bulan", "🌙", (300, -300), 180, on_click=[call("game", "OnWrongButton"), call("moonLine", "SetActive", True)])]
for i, (name_, ch, p, size) in enumerate((("Lampu", "💡", (-280, 330), 220), ("TV", "📺", (280, 200), 260))):
    room.append(box("Cahaya %s" % name_, p, (size + 120, size + 120), "#ffe680aa", node_id="glow%d" % i,
                    sprite="Sprites/page-dot-on"))
    room.append(emoji(name_, ch, p, size, on_click=[call("game", "TapButton", i), call("glow%d" % i, "SetActive", False),
                                                   call("dark%d" % i, "SetActive", True), call("off%d" % i, "SetActive", True)],
                      extra=[piece(piece_id="r%d" % i)]))
# What a light looks like once it is off: the bulb's glass grey, the TV's screen black.
room += [box("Bohlam Padam", (-280, 370), (140, 150), "#c8d1de", node_id="off0", active=False,
             sprite="Sprites/page-dot-on"),
         box("Layar Padam", (272, 166), (196, 146), "#10182a", node_id="off1", active=False)]
room += [still(emoji("Kasur", "🛏️", (-250, -260), 360)),
         still(emoji("Adik", "😣", (-330, -290), 130)),
         box("Gelembung", (0, -520), (640, 120), "#ffffff", sprite="Sprites/panel-inset"),
         say("Kata Adik", "\"Kak, masih silau...\"", (0, -520), "brother", active=True, font=48),
         card_line("Bulan Nyala", "Bulan mana bisa dimatikan!", (0, -650), "moonLine"),
         card_line("Ponsel Tidur", "Ponselmu: \"Hoaahm... aku juga ngantuk.\"", (0, -650), "yawn"),
         holder("Layar Ponsel", piece(piece_id="r2"),
                piece("AppSwitch", "away", answer="None",
                      OnReturn=[call("game", "TapButton", 2), call("yawn", "SetActive", True),
                                call("moonLine", "SetActive", False)]))]
add(n, "VeryHard", (level(n, "TapItAll", {"targetList": [{"ref": "r%d" % i} for i in range(3)]}, room,
                          "Adik tidak bisa tidur kalau masih ada cahaya. Padamkan semuanya!",
                          "Lampu dan TV sudah mati? Cahaya terakhir ada di tanganmu, dan dia baru bisa tidur kalau kamu keluar sebentar.",
                          "VeryHard"),
                    [tap(at(n, "Lampu")), tap(at(n, "TV")), "wait 0.5", 'expect-no-log "Level Clear"',
                     "time-away 3", "wait 0.3", "expect-active %s" % at(n, "Ponsel Tidur"), LANDED],
                    [tap(at(n, "Bulan"))]))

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

TWISTS.update({
    "Pasta Gigi": "the nearly empty toothpaste comes out only from its flat far end, held long or rolled up from there by a drag; a long squeeze on the middle splatters the mirror (wrong)",
    "Lima Menit Lagi": "the alarm silenced, the sleepy you answers back (the instruction changes): get yourself off the bed onto the slippers; the alarm again is the snooze (wrong)",
    "Semut di TV": "\"TV-nya banyak semut\" is bad reception, not ants: turn the roof dish with two fingers until its signal line meets the satellite; hitting the TV is wrong",
    "Jam Karet": "a friend who promises four and comes at six keeps jam KARET (rubber time)",
    "Buka Puasa": "the iftar drink must wait for the maghrib beduk: drunk before it, the fast is broken (wrong)",
    "Petak Umpet": "hide and seek: the fourth friend hides behind the HUD's level counter, his shoes sticking out under it; tap the counter or the shoes",
    "Pesan Ayah": "Dad's secret treat: the first letters of his four lines spell SATE",
    "Lampu Terakhir": "double: after the lamp and the TV, the last light is your own phone screen: leave the game; the moon is wrong",
})

FAMILIES.update({
    "Pasta Gigi": ("long press", "squeeze-the-toothpaste-from-its-end"),
    "Lima Menit Lagi": ("rules change after the first move", "silenced-alarm-then-get-out-of-bed"),
    "Semut di TV": ("wordplay", "tv-ants-are-bad-reception-turn-the-dish"),
    "Jam Karet": ("wordplay", "the-late-friend-wears-rubber-time"),
    "Buka Puasa": ("wait", "wait-for-the-maghrib-beduk-to-break-the-fast"),
    "Petak Umpet": ("HUD is part of the puzzle", "the-last-friend-hides-behind-the-level-counter"),
    "Pesan Ayah": ("first letters", "dads-message-initials-spell-sate"),
    "Lampu Terakhir": ("app switch", "the-last-light-is-your-phone-screen"),
})

OUTSIDE |= {"Buka Puasa", "Petak Umpet", "Lampu Terakhir"}
