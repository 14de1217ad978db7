"""Paket 7 (Pasar): the traditional market — haggling, the scales, the fruit and vegetable stalls, the
fish seller, change in coins, the plastic bags, the parking attendant, the becak and the
angkot outside, the busy crowd, the chicken seller, the sembako shop."""
from families import FAMILIES
from layout_kit import INK, PAPER, rect, call, text, emoji, button, picture, piece, level, at, still, holder, level_adder, box
from kinds import tap, choice_level, sequence_level, number_level, calculator_level, hangman_level, picture_level
from motion import backdrop, draggable, drop_piece, drop_level, push_level

LEVELS = []
add = level_adder(LEVELS)

AWNING = "#ff9436"  # a stall's awning (Tangerine)
CANVAS = "#ffe680"  # a stall's board (Sun light)


def card(name, pos, size, colour=PAPER, kids=()):
    return {"name": name, "rect": rect(pos, size), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": colour, "raycastTarget": False}}],
        "children": list(kids)}


def say(name, value, pos, node_id, width=960, font=46, active=False):
    """A line that shows after a move (what the picture says back); it takes no hits."""
    return text(name, value, pos, (width, 100), font=font, node_id=node_id, active=active)


def quiet(level_index, *names):
    for node in LEVELS[level_index][2]["root"]["children"]:
        if node["name"] in names:
            still(node)


# MultipleChoice: the fruit that disobeyed its mother is the "Melon Kundang" (Malin Kundang).
n = "Melon Kundang"
add(n, "Easy", choice_level(n, "Tebak-tebakan kios buah: buah apa yang durhaka sama ibunya?",
                            "Ingat cerita anak durhaka yang dikutuk jadi batu. Namanya mirip nama buah.", "Easy",
                            ["Jeruk Bali", "Melon Kundang", "Salak Pondoh"], "Melon Kundang", pos0=(0, 120),
                            gap=210, size=(700, 176),
                            extra=[emoji("Melon", "🍈", (-260, 420), 200), emoji("Ibu", "👩", (0, 420), 200),
                                   emoji("Batu", "🪨", (260, 420), 200)]))
quiet(-1, "Melon", "Ibu", "Batu")

# MultipleChoice: the pineapple stall's sign says "buy 2, get 1 free": four pineapples cost three,
# not four (two paid and one free, then one more paid).
n = "Promo Nanas"
stall = [card("Papan Promo", (0, 450), (720, 170), colour=AWNING, kids=[
    text("Isi", "NANAS Rp 10.000 / buah\nBeli 2 gratis 1!", (0, 0), (700, 160), font=46)]),
    still(text("Nanas", "🍍🍍🍍🍍", (90, 240), (760, 160), font=100, bold=False)),
    still(emoji("Penjual", "🧑‍🌾", (-400, 240), 160))]
add(n, "Easy", choice_level(n, "Kamu perlu 4 nanas. Paling hemat, bayar berapa?",
                            "Baca papan di atas lapaknya sampai habis. Yang gratis tidak usah dibayar.", "Easy",
                            ["Rp 40.000", "Rp 30.000", "Rp 20.000"], "Rp 30.000", pos0=(0, 20), gap=200,
                            size=(640, 170), extra=stall))

# PlusMinusNumber: the chicken seller's rooster lays no eggs at all.
n = "Ayam Jago Bertelur"
cage = [card("Kurungan", (0, 380), (760, 300), colour=CANVAS, kids=[
    still(emoji("Ayam", "🐓", (-180, 10), 230)),
    text("Papan", "AYAM JAGO\nbertelur 2 butir tiap pagi!", (130, 0), (420, 200), font=40)])]
add(n, "Normal", number_level(n, "Seminggu, ayam dagangan ini menghasilkan berapa telur?",
                              "Penjualnya pintar merayu. Coba lihat lagi ayam apa yang dia jual.", "Normal", 0,
                              hi=20, start=1, extra=cage, field_y=-160, wrong_value=14))

# TebakGambar: a seller on the roadside is a "pedagang kaki lima": five feet.
n = "Kaki Lima"
add(n, "Normal", picture_level(n, "Pedagang di pinggir jalan ini disebut pedagang apa?",
                               "Sebutkan gambar di samping pedagangnya, lengkap dengan jumlahnya.", "Normal", "kaki lima", [
                                   still(emoji("Pedagang", "🧑‍🍳", (-300, 440), 200)),
                                   still(emoji("Dagangan", "🍢", (-110, 440), 160)),
                                   still(text("Kaki", "🦶🦶🦶🦶🦶", (170, 440), (520, 140), font=90, bold=False))],
                               "GEROBAK", accepted=["kakilima"]))

# PlusMinusNumber: SEMBAKO stands for "sembilan bahan pokok": nine, whatever the shelf shows.
n = "Sembako"
shelf = [{"name": "Papan Toko", "rect": rect((0, 430), (620, 110)), "components": [
    {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": AWNING, "raycastTarget": False}}],
    "children": [text("Nama", "TOKO SEMBAKO", (0, 0), (600, 100), font=56)]},
    card("Rak", (0, 220), (860, 240), kids=[still(emoji("Barang %d" % i, ch, (-300 + 200 * i, 0), 170))
                                            for i, ch in enumerate("🍚🥚🧂🧈")])]
add(n, "Normal", number_level(n, "Toko ini mestinya menjual berapa macam bahan pokok?",
                              "Nama tokonya bukan nama biasa. Itu singkatan.", "Normal", 9, hi=20, start=1,
                              extra=shelf, field_y=-160, wrong_value=4))

# HangmanGames: the black plastic bag is named after its own rustle: KRESEK. The letters are in
# the bag: a tap on it rustles and pours them out, so the bag has to be heard first; a letter
# fills every slot it belongs to (a line under the slots says so).
n = "Kresek"
bag = picture("Kantong", "Sprites/kresek", (-220, 430), (220, 244), on_click=[
    call("rustle", "SetActive", True), call("keys", "SetActive", True), call("fills", "SetActive", True)])
lay, solve, wrong = hangman_level(n, "Kantong plastik hitam ini dinamai dari bunyinya. Apa namanya?",
                                  "Ketuk kantongnya dan dengarkan baik-baik.", "Easy", "KRESEK", "KRESALUTNIO", "A",
                                  columns=6, word_y=160, keys_y=-330,
                                  extra=[bag, text("Bunyi", "kresek... kresek...", (180, 430), (480, 100), font=48,
                                                   node_id="rustle", active=False),
                                         say("Satu Huruf", "Satu huruf mengisi semua kotaknya.", (0, 20), "fills",
                                             font=38)])
for node in lay["root"]["children"]:
    if node["name"] == "Huruf":
        node["id"], node["active"] = "keys", False
add(n, "Easy", (lay, [tap(at(n, "Kantong")), "wait 0.3", "expect-active %s" % at(n, "Huruf")] + solve,
                [tap(at(n, "Kantong")), "wait 0.3"] + wrong))

# DragAndDropManager: three tomatoes weigh 2 kg because the seller's hand presses the pan. The
# hand follows any drag; let go anywhere off the pan (the ground takes it) and it is lifted off,
# the scale reads the truth and the level is won. Let go on the pan it goes back, at no cost.
n = "Timbangan Curang"
add(n, "Normal", (level(n, "DragAndDropManager", {"totalObject": 1, "targetList": [{"ref": "hand"}],
                                                  "OnObjectDrop": [call("weight", "SetActive", False),
                                                                   call("truth", "SetActive", True),
                                                                   call("caught", "SetActive", True),
                                                                   call("handAside", "SetActive", True)]}, [
    dict(backdrop(), tag="Lepas"),
    still(emoji("Timbangan", "⚖️", (0, 120), 520)),
    {"name": "Piring", "rect": rect((0, 140), (560, 420)), "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]},
    still(text("Tomat", "🍅🍅🍅", (-175, 30), (300, 100), font=76, bold=False)),
    still(card("Layar", (300, -230), (380, 130), kids=[
        text("Angka", "2 kg", (0, 0), (360, 110), font=72, node_id="weight"),
        text("Angka Asli", "0,5 kg", (0, 0), (360, 110), font=72, node_id="truth", active=False)])),
    still(emoji("Penjual", "🧔", (-380, 440), 190)),
    still(emoji("Tangan Diangkat", "🫳", (-200, 460), 130, node_id="handAside", active=False)),
    draggable("Tangan Penjual", "🫳", (-150, 130), drop_piece("hand", "Lepas", respondType="Deactivate"), 260),
    say("Ketahuan", "Tangannya diangkat: tiga tomat cuma 0,5 kg!", (0, -420), "caught", font=44),
    button("Godaan", (0, -600), size=(520, 176), style="danger", caption="Bayar 2 kg", font=44,
           on_click=[call("hand", "ReportWrong")]),
], "Tiga tomat kok beratnya 2 kg? Ada yang tidak beres!",
    "Perhatikan baik-baik apa saja yang ada di atas timbangan.", "Normal"),
    ["drag-by %s 0 330" % at(n, "Tangan Penjual"), "wait 0.3", "expect-active %s" % at(n, "Layar/Angka Asli")],
    [tap(at(n, "Godaan"))]))

# AppSwitch: the becak driver will not go below 30 000; walk away (leave the game) and he calls
# you back at your price.
n = "Tawar Becak"
add(n, "Hard", (level(n, "LevelParent", {}, [
    still(picture("Becak", "Sprites/becak", (-120, 260), (560, 385))),
    still(emoji("Tukang Becak", "🧔", (330, 330), 200)),
    text("Kata Tukang Becak", "\"Tiga puluh ribu, Dik. Nggak bisa kurang!\"", (0, 30), (980, 100), font=46,
         node_id="firm"),
    text("Panggil", "\"Dik! Sini, sini! Ya udah, dua puluh ribu!\"", (0, 30), (980, 100), font=46,
         node_id="back", active=False),
    text("Dompet", "Uangmu: Rp 20.000", (0, -120), (700, 90), font=48, bold=False),
    text("Tolak", "\"Dua puluh? Wah, nggak bisa, Dik!\"", (0, 30), (980, 100), font=46, node_id="no", active=False),
    button("Tawar", (0, -290), size=(640, 176), style="secondary", caption="Dua puluh ribu, ya?", font=44,
           node_id="offer", on_click=[call("firm", "SetActive", False), call("no", "SetActive", True)]),
    button("Naik Dulu", (0, -500), size=(640, 176), style="secondary", caption="Naik dulu, bayar nanti", font=44,
           node_id="rideFirst", on_click=[call("away", "ReportWrong"), call("short", "SetActive", True)]),
    say("Kurang", "Sampai rumah dia minta Rp 30.000. Uangmu kurang!", (0, -650), "short", font=40),
    button("Naik", (0, -290), size=(640, 176), style="primary", caption="Naik becak", font=48, node_id="ride",
           active=False, on_click=[call("game", "CallResultHandler")]),
    holder("Pura-pura Pergi", piece("AppSwitch", "away", answer="None", minSecondsAway=3, OnReturn=[
        call("firm", "SetActive", False), call("no", "SetActive", False), call("back", "SetActive", True),
        call("offer", "SetActive", False), call("rideFirst", "SetActive", False), call("short", "SetActive", False),
        call("ride", "SetActive", True)])),
], "Uangmu cuma Rp 20.000. Pulang naik becak ini!",
    "Kalau penjual tidak mau turun harga, pembeli yang pintar pura-pura pergi. Pergilah sungguhan, sebentar saja.", "Hard"),
    [tap(at(n, "Tawar")), "wait 0.3", "expect-active %s" % at(n, "Tolak"), 'expect-no-log "Wrong Move"',
     "time-away 5", "wait 0.3", "expect-active %s" % at(n, "Panggil"), tap(at(n, "Naik"))],
    [tap(at(n, "Naik Dulu"))]))

# HudTarget (LevelCounter): the ticket machine of the meat stall is empty (a tap on it only says
# so); the level counter at the top is a number too: tapping it takes it as the queue number.
# Asking the butcher to serve you first is pushing in: a wrong move.
n = "Nomor Antrean"
add(n, "Hard", (level(n, "LevelParent", {}, [
    card("Los Daging", (0, 400), (760, 280), colour=CANVAS, kids=[
        emoji("Tukang Daging", "👨", (-220, 20), 190,
              on_click=[call("pushIn", "ReportWrong"), call("queue", "SetActive", True), call("empty", "SetActive", False)],
              extra=[piece(piece_id="pushIn")]),
        still(emoji("Daging", "🥩", (40, 20), 170)),
        still(emoji("Pisau", "🔪", (240, 20), 130)),
        still(text("Papan", "Antre pakai nomor!", (0, -100), (600, 60), font=36, bold=False))]),
    {"name": "Mesin Nomor", "rect": rect((0, 60), (360, 300)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#c8d1de"}},
        {"type": "Button", "fields": {"onClick": [call("empty", "SetActive", True), call("queue", "SetActive", False)]}}],
     "children": [
        text("Judul", "AMBIL NOMOR", (0, 90), (340, 70), font=40),
        still(box("Lubang Tiket", (0, 0), (220, 60), "#3b4252")),
        still(card("Tanda Habis", (0, -90), (320, 90), colour="#ff6b6b", kids=[
            text("Tulisan Habis", "Tiket habis", (0, 0), (300, 80), font=44)]))]},
    say("Habis", "Tiketnya habis. Nomormu sudah ada di layar, kok.", (0, -170), "empty", font=42),
    say("Serobot", "\"Eh, antre dulu, Dik! Pakai nomor!\"", (0, -170), "queue", font=44),
    still(emoji("Antrean", "🧍🧍‍♀️🧍‍♂️", (0, -380), 200)),
    text("Nomormu", "Dipanggil: nomormu!", (0, -170), (900, 100), font=46, node_id="called", active=False),
    holder("Ambil Nomor", piece("HudTarget", "counter", control="LevelCounter", answer="Success",
                                OnHudUse=[call("called", "SetActive", True), call("empty", "SetActive", False),
                                          call("queue", "SetActive", False)])),
], "Los daging ramai sekali. Ambil nomor antreanmu dulu!",
    "Mesinnya kosong, tapi di layar ini masih ada nomor lain. Lihat ke atas.", "Hard"),
    [tap(at(n, "Mesin Nomor")), "wait 0.3", "expect-active %s" % at(n, "Habis"), 'expect-no-log "Wrong Move"',
     'tap "Canvas/HUD/Level Counter"', "wait 0.3", "expect-active %s" % at(n, "Nomormu")],
    [tap(at(n, "Los Daging/Tukang Daging"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Antrean":
        node["components"][0]["fields"]["fontSize"] = 110
        node["rect"]["size"] = [600, 200]

# DontTouchMe: lost in the crowded market, a child stays where it is and mother finds it;
# every step (a touch) sends you further into the crowd.
n = "Hilang di Pasar"
crowd = [still(text("Keramaian %d" % i, row, (0, 380 - 170 * i), (1000, 170), font=120, bold=False))
         for i, row in enumerate(("🧍‍♂️🧕🧍👨‍🦳🧍‍♀️", "👩‍🦱🧔🧍🧓👲"))]
add(n, "Normal", (level(n, "DontTouchMe", {"timer": 7}, [
    {"name": "Pasar", "rect": {"anchors": "stretch", "offsetMin": [0, 200], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "Button", "fields": {"onClick": [call("game", "OnClick")]}},
                    {"type": "RandomClick", "fields": {"lightRingClone": {"ref": "ring"}, "animationScale": 3,
                                                       "animationDuration": 1}}]},
    {"name": "Cetakan Cincin", "active": False, "children": [
        picture("Cincin", "Sprites/page-dot-on", (0, 0), (120, 120), node_id="ring")]},
] + crowd + [
    still(emoji("Kamu", "🧒", (0, -60), 260)),
    still(text("Bingung", "\"Ibu di mana, ya?\"", (0, -250), (700, 100), font=48, bold=False)),
    still(emoji("Ibu", "👩", (360, -420), 200, node_id="mum", active=False)),
    still(text("Panggil Ibu", "\"Nak? Kamu di mana?\"", (160, -560), (640, 90), font=44, bold=False, node_id="call",
               active=False)),
    holder("Ibu Datang", piece("WaitingComponent", "coming", duration=3.5, isNeedToResetTimer=False,
                               WhenTimeUpEvent=[call("mum", "SetActive", True), call("call", "SetActive", True)])),
], "Kamu terpisah dari Ibu di pasar! Bagaimana supaya ketemu?",
    "Kalau dua orang sama-sama saling mencari sambil berjalan, bisa-bisa tidak pernah bertemu.", "Normal"),
    ["wait 8"], [tap(at(n, "Pasar"))]))

# TwoFingerTap: the market is too loud to be heard; the seller shows five fingers for 5 000,
# and two fingers offer 2 000. One finger is too low (no cost); shouting is a wrong move.
n = "Tawar Jari"
add(n, "Normal", (level(n, "LevelParent", {}, [
    still(emoji("Penjual", "🧔", (-250, 350), 220)),
    still(emoji("Lima Jari", "🖐️", (-30, 350), 170)),
    still(text("Harga", "Pepaya\n5 ribu", (280, 350), (340, 160), font=48)),
    text("Tawaranmu", "Tawaranmu: 2 ribu", (0, 150), (800, 90), font=48, bold=False),
    {"name": "Kartu Tawar", "rect": rect((0, -120), (520, 360)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
        piece("TwoFingerTap", "offer", OnSingleTap=[call("one", "SetActive", True)],
              OnTwoFingerTapEvent=[call("one", "SetActive", False), call("deal", "SetActive", True)])], "children": [
        still(text("Tangan", "✊", (0, 30), (240, 240), font=180, bold=False)),
        still(text("Tunjukkan", "tunjukkan jarimu di sini", (0, -140), (500, 60), font=34, bold=False))]},
    say("Satu", "\"Seribu? Wah, rugi dong!\"", (0, -360), "one"),
    say("Deal", "\"Dua ribu? Ya udah, deal!\"", (0, -360), "deal"),
    emoji("Teriak", "📢", (330, -470), 170, on_click=[call("offer", "ReportWrong"), call("loud", "SetActive", True)]),
    say("Nggak Dengar", "\"Apa?! Nggak kedengaran!\"", (0, -360), "loud"),
], "Pasarnya terlalu bising. Tawar pepaya ini jadi dua ribu!",
    "Penjualnya memberi tahu harga tanpa suara. Jawab dengan cara yang sama.", "Normal"),
    [tap(at(n, "Kartu Tawar")), "wait 0.5", "expect-active %s" % at(n, "Satu"), 'expect-no-log "Wrong Move"',
     "two-finger-tap %s" % at(n, "Kartu Tawar")],
    [tap(at(n, "Teriak"))]))

# LongPressButton: an avocado's ripeness is felt, not seen: held, the ripe one gives a little;
# the others stay hard. Cutting one open at the stall is a wrong move.
n = "Alpukat Matang"
kids = [still(text("Papan", "ALPUKAT • Rp 15.000 / kg", (0, 520), (900, 90), font=44))]
for i, (x, ripe) in enumerate(((-300, False), (0, True), (300, False))):
    # Whole avocados (the emoji shows one cut open, which a buyer could not feel for ripeness).
    kids.append(picture("Alpukat %d" % (i + 1), "Sprites/alpukat", (x, 250), (210, 280), extra=[
        piece("LongPressButton", "avo%d" % i, holdSeconds=1, willClearLevel=ripe,
              OnShortPress=[call("look", "SetActive", True)],
              OnHoldDone=[call("look", "SetActive", False)] + (
                  [call("soft", "SetActive", True), call("hard", "SetActive", False)] if ripe else
                  [call("hard", "SetActive", True)]))]))
kids += [say("Dilihat", "Dilihat saja, semuanya kelihatan sama.", (0, 40), "look"),
         say("Keras", "Masih keras. Belum matang.", (0, 40), "hard"),
         say("Empuk", "Empuk sedikit. Ini yang matang!", (0, 40), "soft"),
         still(emoji("Penjual", "👵", (-300, -320), 200)),
         emoji("Pisau", "🔪", (300, -320), 200, on_click=[call("cut", "ReportWrong"), call("angry", "SetActive", True)],
               extra=[piece(piece_id="cut")]),
         say("Marah", "\"Eh, belum dibayar kok dibelah!\"", (0, -520), "angry")]
add(n, "Normal", (level(n, "LevelParent", {}, kids, "Pilih satu alpukat yang sudah matang!",
                     "Kulit alpukat tidak memberi tahu apa-apa. Rasakan dengan jarimu, pelan-pelan dan agak lama.",
                     "Normal"),
                [tap(at(n, "Alpukat 1")), "wait 0.5", "expect-active %s" % at(n, "Dilihat"),
                 "long-press %s 1.3" % at(n, "Alpukat 1"), "expect-active %s" % at(n, "Keras"),
                 'expect-no-log "Level Clear"', "long-press %s 1.3" % at(n, "Alpukat 2")],
                [tap(at(n, "Pisau"))]))

# MultipleChoice: no small coins at the stall, so the change comes as sweets; the empty coin
# tin is a wrong move.
n = "Kembalian Permen"
add(n, "Easy", (level(n, "MultipleChoice", {}, [
    card("Nota", (0, 420), (760, 200), colour=CANVAS, kids=[
        text("Isi", "Belanja Rp 9.500\nBayar    Rp 10.000", (0, 0), (700, 180), font=48, bold=False)]),
    still(emoji("Penjual", "👩", (-330, 160), 220)),
    still(text("Kata Penjual", "\"Aduh, Dik, receh lagi kosong...\"", (120, 160), (620, 160), font=42, bold=False)),
    emoji("Kaleng Receh", "🥫", (-260, -180), 240, on_click=[call("game", "OnWrongMove"), call("empty", "SetActive", True)]),
    emoji("Permen", "🍬🍬🍬🍬🍬", (200, -180), 240, on_click=[call("game", "OnButtonClick")]),
    say("Kosong", "Kalengnya kosong melompong!", (0, -400), "empty"),
], "Ambil kembalianmu, Rp 500!",
    "Di warung dan pasar, kalau tidak ada uang receh, kembaliannya sering diganti barang kecil.", "Easy"),
    [tap(at(n, "Permen"))], [tap(at(n, "Kaleng Receh"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Permen":
        node["rect"]["size"] = [520, 200]
        node["components"][0]["fields"]["fontSize"] = 90

# SequenceShakeManager: the angkot conductor says there is always room: each shake of the phone
# slides the next passenger sideways along the bench (a fraction of the screen's width, not a
# fixed drop, which would go down) and a line counts the shakes; the third makes a seat.
n = "Angkot Penuh"
riders = [still(emoji("Penumpang 1", "👨", (-370, 200), 170))]
steps = ("Geser sedikit... (1/3)", "Geser lagi... (2/3)", "Nah, ada tempat! (3/3)")
for i, (ch, x) in enumerate((("👩", -200), ("🧔", -30), ("👵", 140))):
    shown = [call("step%d" % k, "SetActive", k == i) for k in range(3)]
    riders.append(emoji("Penumpang %d" % (i + 2), ch, (x, 200), 170, extra=[
        {"type": "ComponentObject", "id": "t%d" % i, "fields": {"parent": {"ref": "game"}}},
        {"type": "MoveObject", "fields": {"OnComplete": shown}}]))
    still(riders[-1])
riders += [say("Geser %d" % (k + 1), steps[k], (0, -140), "step%d" % k, font=44) for k in range(3)]
lay = level(n, "SequenceShakeManager", {
    "isFixedDistance": False, "dropTo": 0.1, "speed": 0.6, "moveType": "Horizontal", "moveToType": "X_Minus",
    "targetList": [{"ref": "t%d" % i} for i in range(3)]}, [
    box("Bangku", (-115, 190), (700, 250), "#238a45", node_id="bench"),
    box("Jendela", (-115, 285), (660, 50), "#d6e9fb"),
    still(emoji("Angkot", "🚐", (-115, 440), 170)),
] + riders + [
    still(emoji("Calon Penumpang", "🧑", (420, 190), 200)),
    still(text("Kernet", "Kernet: \"Masih muat! Geser, geser!\"", (0, -40), (980, 100), font=46)),
    still(emoji("Kernet Angkot", "🧍‍♂️", (-330, -300), 220)),
    emoji("Dorong", "🖐️", (300, -300), 200, on_click=[call("pull", "ReportWrong"), call("ouch", "SetActive", True)],
          extra=[piece(piece_id="pull")]),
    say("Aduh", "\"Aduh! Jangan didorong-dorong!\"", (0, -520), "ouch"),
], "Kata kernet masih muat! Sediakan tempat buat satu penumpang lagi.",
    "Penumpang angkot baru mau merapat kalau angkotnya bergoyang. Angkotnya ada di tanganmu.", "Hard")
lay["root"]["components"].append({"type": "Gesture", "fields": {"parent": {"ref": "game"}, "wobble": {"ref": "bench"},
                                                                 "maxShakeCounter": 5}})
add(n, "Hard", (lay, ["shake", "wait 0.8", "expect-active %s" % at(n, "Geser 1")] + ["shake", "wait 0.8"] * 2 +
                ["expect-active %s" % at(n, "Geser 3"), "wait 2"], [tap(at(n, "Dorong"))]))

# Calculator: two trades, two profits: bought at 60 and sold at 70, bought again at 80 and sold
# at 90 is 20 000 gained, not 10 000.
n = "Untung Berapa"
goat = [still(emoji("Pedagang", "👳", (-330, 400), 170)), still(emoji("Kambing", "🐐", (-110, 400), 170)),
        card("Catatan", (270, 400), (460, 250), colour=CANVAS, kids=[
            text("Isi", "Beli  Rp 60.000\nJual  Rp 70.000\nBeli  Rp 80.000\nJual  Rp 90.000", (0, 0), (430, 230),
                 font=38, bold=False)])]
add(n, "Normal", calculator_level(n, "Pak Darto jual-beli kambing ini dua kali. Berapa untungnya?",
                                    "Jangan hitung dari harga beli pertama saja. Hitung untung setiap kali dia menjual.",
                                    "Normal", "20000", "10000", pos=(0, -250), extra=goat))

# SequenceButtonsManager: market money slang from the cheapest: gopek 500, seceng 1 000,
# goceng 5 000, ceban 10 000, goban 50 000.
n = "Gopek Ceban"
slang = [("Uang 1", "CEBAN", (-240, 250)), ("Uang 2", "GOPEK", (240, 250)), ("Uang 3", "GOBAN", (-240, 30)),
         ("Uang 4", "SECENG", (240, 30)), ("Uang 5", "GOCENG", (0, -190))]
add(n, "VeryHard", sequence_level(n, "Kata pedagang pasar: urutkan dari yang paling murah!",
                                  "Ini bahasa pasar untuk uang. \"Go\" itu lima, \"ce\" itu satu; akhirannya menunjukkan ratus, ribu, atau puluh ribu.",
                                  "VeryHard", slang, ["Uang 2", "Uang 4", "Uang 5", "Uang 1", "Uang 3"],
                                  vanish_text=False, size=(420, 176), font=56,
                                  extra=[still(emoji("Pedagang", "🧑‍🦱", (-120, 480), 160)),
                                         still(emoji("Uang", "💵", (120, 480), 160))]))

# DragAndDropManager: the scooter is parked nose-in against the vegetable stall, an empty lane
# beside it. The scooter itself is the control: dragged back into the lane it rolls out of the
# row, and only then does the parking attendant turn up, whistling, and stand in its way until
# he is paid (the fee dragged to him). He walks in from off the screen (a MoveToPoints step);
# paid, he takes one more step and walks off, which wins (the drops alone never reach the count). Dragged into the stall it bumps it (a
# wrong move: the stall's column has no ground, so the drop lands on nothing) and the seller
# cries out; let go anywhere else it springs back. Backed out but unpaid, a drag of it springs
# back with his "bayar dulu". A tap on the parked scooter says it will not roll by itself;
# before he comes a tap on the coin asks whom to pay.
n = "Tukang Parkir"
START, LANE = (-190, 300), (150, 300)


def scooter(name, node_id, pos, components, active=True):
    """The scooter as one control: a clear hit area the size of its picture."""
    node = {"name": name, "id": node_id, "rect": rect(pos, (300, 300)),
            "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}] + components,
            "children": [still(text("Gambar", "🛵", (0, 0), (300, 300), font=230, bold=False))]}
    if not active:
        node["active"] = False
    return node


# One line at a time under the floor: each shows alone.
LINES = ("stuck", "bump", "stop")


def line(node_id):
    return [call(i, "SetActive", i == node_id) for i in LINES]


BUMP = line("bump")
add(n, "VeryHard", (level(n, "DragAndDropManager", {
    "totalObject": 3, "targetList": [{"ref": "bike"}, {"ref": "fee"}, {"ref": "spare"}], "FailedHandler": BUMP,
    "OnObjectDrop": [call("heldScooter", "SetActive", True), call("figure", "SetActive", True),
                     call("walker", "MoveThisObject", True),
                     call("parked", "SetActive", False), call("beforeAttendant", "SetActive", False),
                     call("bump", "SetActive", False), call("laneText", "SetActive", False)]}, [
    # Ground everywhere but the stall's column: a drop there lands on nothing.
    {"name": "Alas", "rect": {"anchors": "stretch", "offsetMin": [200, 0], "offsetMax": [0, 0]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]},
    still(card("Lapak Sayur", (-440, 300), (200, 400), colour=CANVAS, kids=[
        still(text("Sayur", "🥬\n🍅\n🥕", (0, 0), (180, 380), font=90, bold=False))])),
    box("Lantai Parkir", (60, 135), (960, 20), "#8d9aaa"),
    {"name": "Jalur Keluar", "tag": "Jalur", "rect": rect(LANE, (360, 340)), "components": [
        {"type": "Image", "fields": {"color": "#dfe3ea"}}], "children": [
        still(text("Tulisan", "jalur keluar", (0, -130), (340, 60), font=34, bold=False, node_id="laneText"))]},
    still(text("Arah Jalan", "ke jalan raya ➡", (330, 520), (400, 60), font=36, bold=False)),
    scooter("Motor", "parkedScooter", START, [
        drop_piece("bike", "Jalur", respondType="Deactivate"),
        {"type": "Button", "fields": {"onClick": line("stuck")}}]),
    # Backed out but unpaid: a drag springs back with his word, a tap gets the same.
    scooter("Motor Tertahan", "heldScooter", LANE, [
        piece("FlickObject", "held", willClearLevel=False, minSpeed=1000000, flyDistance=0,
              OnSlowDrag=line("stop"), OnWrongFlick=line("stop")),
        {"type": "Button", "fields": {"onClick": line("stop")}}], active=False),
    {"name": "Masih Parkir", "id": "parked", "rect": rect((0, 0), (10, 10)), "children": [
        say("Diam", "Diketuk doang, motornya nggak jalan.", (0, 40), "stuck", font=44)]},
    say("Nabrak", "Bruk! \"Aduh, lapak saya!\"", (0, 40), "bump", font=44),
    say("Tahan", "\"Eits, bayar dulu, Dik!\"", (0, 40), "stop", font=44),
    # He waits off the screen's right edge and walks in once the scooter is out.
    {"name": "Tukang Parkir", "id": "attendant", "tag": "Parkir", "rect": rect((720, -200), (320, 340)),
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "MoveToPoints", "id": "walker", "fields": {
                        "parent": {"ref": "game"}, "speed": 0.8, "checkPointList": [0, -420], "moveType": "Horizontal"}}],
     "children": [{"name": "Sosok", "id": "figure", "active": False, "rect": {"anchors": "stretch"}, "components": [
         {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "raycastTarget": False}}], "children": [
        still(emoji("Orang", "👷", (0, 40), 220)),
        still(text("Priit", "Priiit! Terus, terus!", (0, -125), (310, 70), font=34))]}]},
    draggable("Uang Parkir", "🪙", (-300, -200), drop_piece("fee", "Parkir", respondType="Deactivate"), 200),
    # The count's third piece, never on screen: the drops never clear the level, his leaving does.
    {"name": "Hitungan", "active": False, "rect": rect((0, 0), (10, 10)), "components": [drop_piece("spare", "Parkir")]},
    {"name": "Sebelum Parkir", "id": "beforeAttendant", "rect": rect((0, 0), (10, 10)), "children": [
        say("Bayar Siapa", "Bayar ke siapa? Belum ada orang.", (0, -520), "noOne", font=44)]},
    still(text("Tarif", "Parkir Rp 2.000", (-300, -340), (400, 70), font=40)),
], "Belanja selesai! Bayar tukang parkirnya, lalu pulang.",
    "Motornya menghadap lapak. Tukang parkir biasanya baru muncul saat motornya mulai keluar.", "VeryHard"),
    [tap(at(n, "Uang Parkir")), "wait 0.3", "expect-active %s" % at(n, "Sebelum Parkir/Bayar Siapa"),
     tap(at(n, "Motor")), "wait 0.5", "expect-active %s" % at(n, "Masih Parkir/Diam"),
     "expect-inactive %s" % at(n, "Motor Tertahan"), 'expect-no-log "Wrong Move"',
     "drag-by %s 200 -400" % at(n, "Motor"), "wait 0.5", "expect-inactive %s" % at(n, "Motor Tertahan"),
     'expect-no-log "Wrong Move"',
     "drag %s to %s" % (at(n, "Motor"), at(n, "Jalur Keluar")), "wait 1.0", "expect-active %s" % at(n, "Motor Tertahan"),
     "drag-by %s 300 0" % at(n, "Motor Tertahan"), "wait 0.5", "expect-active %s" % at(n, "Tahan"),
     'expect-no-log "Level Clear"', "drag %s to %s" % (at(n, "Uang Parkir"), at(n, "Tukang Parkir")), "wait 1.2"],
    ["drag-by %s -250 0" % at(n, "Motor"), "wait 0.5", "expect-active %s" % at(n, "Nabrak")]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Uang Parkir":
        node["components"].insert(1, {"type": "Button", "fields": {"onClick": [call("noOne", "SetActive", True)]}})

# MultipleChoice: the buyer wants the big orange at the bottom of the pile. Grabbed at once (or
# any orange with another on top of it) the pile tumbles: a wrong move. Taken from the top down,
# each orange lifted frees the ones under it, and the big one comes out last. An orange is drawn
# twice at its place: held (a tap tumbles the pile) and, once nothing lies on it, free on top of
# that (a tap takes it). The big one is free only when both oranges above it are gone: its free
# picture sits inside a group that the left one's lifting shows, itself shown by the right one's.
n = "Jeruk Tumpuk"
FALL = [call("game", "OnWrongMove"), call("fall", "SetActive", True)]


def orange(name, pos, size, node_id, on_click, active=True):
    return emoji(name, "🍊", pos, size, on_click=on_click, node_id=node_id, active=active)


def lift(*ids):
    return [call(i, "SetActive", False) for i in ids]


BIG, MID_L, MID_R, LOW_L, LOW_R, TOP = (0, -60), (-130, 150), (130, 150), (-270, -60), (270, -60), (0, 350)
pile = [
    orange("Jeruk Besar", BIG, 300, "bigHeld", FALL),
    orange("Jeruk Kiri", LOW_L, 210, "lowLHeld", FALL),
    orange("Jeruk Kanan", LOW_R, 210, "lowRHeld", FALL),
    orange("Jeruk Tengah Kiri", MID_L, 210, "midLHeld", FALL),
    orange("Jeruk Tengah Kanan", MID_R, 210, "midRHeld", FALL),
    orange("Jeruk Kiri Lepas", LOW_L, 210, "lowLFree", lift("lowLHeld", "lowLFree"), active=False),
    orange("Jeruk Kanan Lepas", LOW_R, 210, "lowRFree", lift("lowRHeld", "lowRFree"), active=False),
    orange("Jeruk Tengah Kiri Lepas", MID_L, 210, "midLFree",
           lift("midLHeld", "midLFree", "fall") + [call("lowLFree", "SetActive", True), call("bigHalf", "SetActive", True)],
           active=False),
    orange("Jeruk Tengah Kanan Lepas", MID_R, 210, "midRFree",
           lift("midRHeld", "midRFree", "fall") + [call("lowRFree", "SetActive", True), call("bigFree", "SetActive", True)],
           active=False),
    orange("Jeruk Atas", TOP, 210, "top", lift("top", "fall") + [call("midLFree", "SetActive", True),
                                                                 call("midRFree", "SetActive", True)]),
    {"name": "Separuh Bebas", "id": "bigHalf", "active": False, "rect": rect(BIG, (300, 300)), "children": [
        orange("Jeruk Besar Lepas", (0, 0), 300, "bigFree",
               lift("bigHeld", "bigFree") + [call("got", "SetActive", True), call("game", "OnButtonClick")],
               active=False)]},
]
add(n, "Normal", (level(n, "MultipleChoice", {}, pile + [
    say("Longsor", "Gubrak! Tumpukannya longsor!", (0, -250), "fall"),
    say("Dapat", "Dapat! Tumpukannya aman.", (0, -250), "got"),
    still(emoji("Pembeli", "👵", (-330, -420), 200)),
    still(text("Kata Pembeli", "\"Saya mau yang paling besar itu, Dik.\"", (120, -420), (640, 130), font=42,
               bold=False)),
], "Ambilkan jeruk paling besar buat Nenek, tanpa merobohkan tumpukannya!",
    "Jeruk yang paling bawah menahan semua yang di atasnya. Kurangi dulu bebannya.", "Normal"),
    [tap(at(n, "Jeruk Atas")), "wait 0.3", tap(at(n, "Jeruk Tengah Kiri Lepas")), "wait 0.3",
     tap(at(n, "Jeruk Tengah Kanan Lepas")), "wait 0.3", 'expect-no-log "Wrong Move"',
     tap(at(n, "Separuh Bebas/Jeruk Besar Lepas"))],
    [tap(at(n, "Jeruk Besar"))]))

# DragAndDropManager: the fish seller keeps her fish fresh with ice; perfume only hides the smell.
n = "Ikan Segar"
add(n, "Easy", drop_level(n, "Siang ini panas! Jaga ikan dagangan ini supaya tetap segar.",
                          "Ikan segar itu disimpan dingin. Mewangikan ikan tidak ada gunanya.", "Easy",
                          ("Lapak Ikan", "🐟🐟", (0, 150), (620, 340)), ("Es Batu", "🧊", (-300, -420)),
                          [("Parfum", "🧴", (300, -420))], target_font=180,
                          extra=[still(emoji("Matahari", "☀️", (-380, 440), 150)),
                                 still(emoji("Penjual Ikan", "👩", (380, 440), 170))],
                          on_drop=[call("cold", "SetActive", True)]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Lapak Ikan":
        node["children"].append(still(text("Dingin", "❄️ segar! ❄️", (0, -130), (500, 80), font=48,
                                           node_id="cold", active=False)))

# Calculator: "one kilo plus half the fish": half the fish is one kilo, so it weighs two.
n = "Ikan Setengah"
add(n, "Hard", calculator_level(n, "Berapa kilo berat ikan ini?",
                                    "Kalau beratnya 1 kilo ditambah separuhnya sendiri, berarti separuh yang lain "
                                    "beratnya berapa?", "Hard", "2", "1", pos=(0, -230),
                                    extra=[still(emoji("Tukang Ikan", "🧔", (-300, 440), 200)),
                                           still(emoji("Ikan", "🐟", (20, 440), 240)),
                                           still(emoji("Timbangan", "⚖️", (320, 440), 180)),
                                           still(text("Kata Tukang Ikan", "\"Beratnya satu kilo ditambah setengah ikan ini.\"",
                                                      (0, 300), (980, 100), font=42, bold=False))]))

TWISTS = {
    "Untung Berapa": "two trades, two profits: 60 to 70 and 80 to 90 is 20 000 gained, not 10 000",
    "Kembalian Permen": "no small coins: the change of Rp 500 comes as five sweets; the empty coin tin is wrong",
    "Tawar Jari": "the loud market: the seller shows five fingers, so offer two thousand with two fingers; shouting is wrong",
    "Melon Kundang": "a pun: the disobedient fruit is the Melon Kundang (Malin Kundang)",
    "Promo Nanas": "the sign says buy 2 get 1 free: four pineapples cost three (30 000), not four",
    "Ayam Jago Bertelur": "the seller's rooster lays no eggs: 0, not 14",
    "Kaki Lima": "five feet under the seller: a pedagang KAKI LIMA",
    "Sembako": "SEMBAKO stands for sembilan bahan pokok: 9, whatever the shelf shows",
    "Kresek": "the plastic bag is named after its rustle: the letters come out of the bag once it is tapped and heard",
    "Timbangan Curang": "the seller's hand presses the pan: drag it off the scale and it reads the truth; paying for 2 kg is wrong",
    "Tawar Becak": "the driver will not bargain: walk away (leave the game) and he calls you back at your price",
    "Nomor Antrean": "the ticket machine is empty (a sign says so): tap the HUD's level counter to take its number; pushing in is wrong",
    "Hilang di Pasar": "lost in the crowd: stay where you are (touch nothing) and mother finds you",
    "Alpukat Matang": "ripeness is felt, not seen: hold each avocado until the soft one gives; cutting one is wrong",
    "Angkot Penuh": "shake the phone: the angkot wobbles and the passengers squeeze up for one more",
    "Gopek Ceban": "market money slang from the cheapest: gopek, seceng, goceng, ceban, goban",
    "Tukang Parkir": "the scooter is parked nose-in: drag it back out into the lane (dragged into the stall it bumps it); only then does the attendant turn up and block the way until he is paid",
    "Jeruk Tumpuk": "the big orange is at the bottom: unstack from the top down to reach it; grabbing it (or any held orange) tumbles the pile",
    "Ikan Segar": "ice keeps the fish fresh; perfume only hides the smell",
    "Ikan Setengah": "one kilo plus half the fish: the other half is the kilo, so 2 kg",
}

FAMILIES.update({
    "Untung Berapa": ("logic riddle", "two-trades-two-profits"),
    "Kembalian Permen": ("not what it seems", "the-change-comes-as-sweets"),
    "Tawar Jari": ("two fingers", "two-fingers-offer-two-thousand"),
    "Melon Kundang": ("wordplay", "the-disobedient-fruit-is-melon-kundang"),
    "Promo Nanas": ("read the sign", "buy-two-get-one-four-pineapples-cost-three"),
    "Ayam Jago Bertelur": ("trick question", "the-rooster-lays-no-eggs"),
    "Kaki Lima": ("word in a picture", "five-feet-name-the-street-vendor"),
    "Sembako": ("the name is the answer", "sembako-means-nine-staples"),
    "Kresek": ("a name from a sound", "the-bag-is-named-after-its-rustle"),
    "Timbangan Curang": ("look closer", "the-sellers-hand-on-the-scale"),
    "Tawar Becak": ("app switch", "walk-away-and-the-driver-calls-you-back"),
    "Nomor Antrean": ("HUD is part of the puzzle", "the-level-counter-is-your-queue-number"),
    "Hilang di Pasar": ("do nothing", "lost-in-the-crowd-stay-put"),
    "Alpukat Matang": ("long press", "hold-the-avocado-to-feel-it-ripe"),
    "Angkot Penuh": ("shake", "shake-the-angkot-so-everyone-squeezes-up"),
    "Gopek Ceban": ("wordplay", "sort-market-money-slang"),
    "Tukang Parkir": ("hidden answer", "back-the-scooter-out-and-the-attendant-appears"),
    "Jeruk Tumpuk": ("everyday logic", "unstack-the-pile-to-reach-the-bottom-orange"),
    "Ikan Segar": ("everyday logic", "ice-keeps-the-fish-fresh"),
    "Ikan Setengah": ("logic riddle", "one-kilo-plus-half-a-fish"),
})

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the phone itself, the HUD).
OUTSIDE = {"Tawar Becak", "Nomor Antrean", "Hilang di Pasar", "Angkot Penuh", "Sembako"}
