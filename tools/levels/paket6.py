"""Paket 6 (Dapur): the kitchen at home — cooking with Ibu, the rice cooker, the fridge, the stove and
its gas tank, spices and sambal, kerupuk, breakfast, the recipe book, and the cat that steals
fish."""
from families import FAMILIES
from layout_kit import INK, PAPER, rect, call, text, emoji, button, picture, piece, level, at, still, holder, level_adder, box
from kinds import tap, choice_level, number_level, calculator_level, hangman_level, picture_level
from motion import backdrop

LEVELS = []
add = level_adder(LEVELS)

WALL = "#fff3d6"  # the kitchen's tiled wall


def say(name, value, pos, node_id, width=960, font=46, active=False):
    """A line that shows after a move (what the kitchen says back); it takes no hits."""
    return text(name, value, pos, (width, 100), font=font, node_id=node_id, active=active)


def wrong_pic(name, char, pos, pid, line_id, size=180):
    """A picture whose tap is a wrong move and shows what went wrong."""
    return emoji(name, char, pos, size, on_click=[call(pid, "ReportWrong"), call(line_id, "SetActive", True)],
                 extra=[piece(piece_id=pid)])


# MultipleChoice: a pun. The smartest side dish is tahu ("know").
n = "Tahu Pintar"
add(n, "Easy", choice_level(n, "Lauk apa yang paling pintar?",
                            "Ini tebak-tebakan. Ucapkan nama lauknya keras-keras, seperti orang menjawab pertanyaan.",
                            "Easy", ["Tempe goreng", "Tahu", "Ikan asin"], "Tahu", pos0=(0, 120), gap=210,
                            size=(640, 176),
                            extra=[still(emoji("Ibu Masak", "👩‍🍳", (-160, 420), 220)),
                                   still(emoji("Lauk", "🍲", (140, 420), 200))]))

# TebakGambar: a hen's egg fried sunny side up is called "telur mata sapi" (a cow's eye).
n = "Mata Sapi"
add(n, "Easy", picture_level(n, "Ini telur ayam. Tapi kalau digoreng begini, namanya telur mata... apa?",
                             "Bukan nama hewan yang bertelur. Pikirkan apa nama telur goreng ini di warung.",
                             "Easy", "SAPI", [still(emoji("Telur Ceplok", "🍳", (-170, 430), 240)),
                                              still(emoji("Induk Ayam", "🐔", (170, 430), 200))], "AYAM"))

# HangmanGames: the secret ingredient of mother's cooking is love.
n = "Bumbu Rahasia"
add(n, "Normal", hangman_level(n, "Tebak bumbu rahasia yang bikin masakan Ibu paling enak!",
                               "Bukan garam, bukan micin. Tidak dijual di pasar, tapi Ibu selalu menaburkannya.",
                               "Normal", "CINTA", "KSAGPUCRTEIN", "G", columns=6, word_y=230, keys_y=-300,
                               extra=[still(emoji("Ibu", "👩‍🍳", (-160, 440), 200)),
                                      still(emoji("Bisik", "🤫", (160, 440), 180))]))

# MultipleChoice: the stolen fish was very hot; the cat is the obvious suspect, the sweating
# little brother the thief.
n = "Ikan Balado"
suspects = [still(emoji("Kucing", "🐈", (-330, 380), 200)), still(text("Kucing Zzz", "💤", (-250, 480), (120, 90), 60,
                                                                   bold=False)),
            still(emoji("Adik", "🥵", (0, 380), 200)), still(emoji("Ayah", "👨", (330, 380), 200)),
            still(emoji("Koran", "📰", (440, 300), 100)),
            still(text("Piring Kosong", "🍽️ ikan balado super pedas: HILANG!", (0, 180), (980, 90), 40, bold=False))]
add(n, "Normal", choice_level(n, "Ikan balado di meja hilang! Siapa pencurinya?",
                              "Pencurinya meninggalkan jejak di wajahnya sendiri. Ingat seberapa pedas ikannya.",
                              "Normal", ["Kucing", "Adik", "Ayah"], "Adik", pos0=(0, -20), gap=200,
                              size=(560, 170), extra=suspects))
LEVELS[-1][4][:] = [tap(at(n, "Kucing"))]  # the wrong move: the usual suspect
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] in ("Kucing", "Adik", "Ayah") and node["components"][0]["type"] == "Image":
        node["name"] = "Pilih " + node["name"]
LEVELS[-1][3][:] = [tap(at(n, "Pilih Adik"))]
LEVELS[-1][4][:] = [tap(at(n, "Pilih Kucing"))]

# LongPressButton: an orange gives its juice to a squeeze held long enough; a tap is one drop.
n = "Es Jeruk"
add(n, "Easy", (level(n, "LevelParent", {}, [
    {"name": "Gelas", "rect": rect((0, -200), (300, 380)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#eef5fc", "raycastTarget": False}}],
     "children": [{"name": "Isi Jus", "rect": {"anchors": "stretch", "offsetMin": [24, 24], "offsetMax": [-24, -24]},
                   "components": [{"type": "Image", "id": "juice", "fields": {
                       "color": "#ffa53a", "type": "Filled", "fillAmount": 0, "raycastTarget": False}}]},
                  still(emoji("Es Batu", "🧊", (0, 100), 110))]},
    {"name": "Jeruk", "rect": rect((0, 250), (340, 340)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("LongPressButton", "squeeze", holdSeconds=1.5, progress={"ref": "juice"},
              OnShortPress=[call("drop", "SetActive", True)],
              OnHoldDone=[call("drop", "SetActive", False), call("full", "SetActive", True)]),
        # Two fingers pinched together squeeze it as well: the orange squashes under them.
        piece("PinchScale", "pinchSqueeze", target={"ref": "orange"}, minScale=0.6, maxScale=1.0, revealScale=0,
              hideScale=0.8, goal="Hide", OnHide=[call("juice", "SetFillAmount", 1.0), call("drop", "SetActive", False),
                                                   call("full", "SetActive", True)])],
     "children": [still(emoji("Buah Jeruk", "🍊", (0, 0), 320, node_id="orange"))]},
    wrong_pic("Sendok", "🥄", (340, -420), "spoon", "stir"),
    say("Setetes", "Tes... cuma keluar setetes.", (0, 20), "drop"),
    say("Penuh", "Segelas es jeruk siap!", (0, 20), "full"),
    say("Aduk Kosong", "Gelasnya masih kosong, apa yang mau diaduk?", (0, 20), "stir"),
], "Bikin es jeruk untuk sarapan!",
    "Jeruk tidak mau mengeluarkan airnya kalau cuma disentuh sebentar.", "Easy"),
    [tap(at(n, "Jeruk")), "wait 0.5", "expect-active %s" % at(n, "Setetes"), 'expect-no-log "Wrong Move"',
     "long-press %s 2" % at(n, "Jeruk")],
    [tap(at(n, "Sendok"))]))

# TwoFingerTurn: a jar lid is twisted off. The turn is taken anywhere on the jar, either way,
# a quarter turn or more (turns add up; a full turn counts as a full turn), and the lid
# follows the fingers; a tap or a pull on the jar says the lid is too tight to pull. The knife,
# the little brother's idea, is a wrong move.
n = "Toples Sambal"
CLEAR_LINES = ["tight", "open", "danger", "pull"]


def only(line_id):
    return [call(i, "SetActive", i == line_id) for i in CLEAR_LINES]


add(n, "Normal", (level(n, "LevelParent", {}, [
    still(emoji("Gambar Toples", "🫙", (0, 60), 460)),
    still(text("Label", "SAMBAL", (0, 20), (300, 80), 48, color="#d0304a")),
    still(emoji("Panah Putar", "🔄", (-290, 250), 130)),
    {"name": "Toples", "rect": rect((-60, 100), (660, 560)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("TwoFingerTurn", "lid", target={"ref": "lidImg"}, minTurn=80,
              OnReachAngle=[call("lidImg", "SetActive", False)] + only("open"),
              OnMissAngle=only("tight")),
        {"type": "Button", "fields": {"onClick": only("pull")}}], "children": [
        box("Tutup Merah", (60, 140), (330, 84), "#d0304a", node_id="lidImg")]},
    still(emoji("Adik", "🧒", (-300, -430), 170)),
    still(text("Usul Adik", "\"Congkel pakai pisau aja!\"", (-60, -560), (640, 80), 40, bold=False)),
    wrong_pic("Pisau", "🔪", (330, -430), "knife", "danger"),
    say("Kencang", "Masih kencang... putar lagi.", (0, -240), "tight"),
    say("Ditarik", "Tutupnya kencang, tidak bisa ditarik begitu saja.", (0, -240), "pull"),
    say("Terbuka", "Terbuka! Hmm, wangi sambal terasi.", (0, -240), "open"),
    say("Bahaya", "Eits, jangan dicongkel pisau, bahaya!", (0, -240), "danger"),
], "Ayo makan! Buka toples sambalnya.",
    "Tutup toples tidak ditarik ke atas. Ingat cara membuka tutup botol minum.", "Normal"),
    ["tap %s" % at(n, "Toples"), "wait 0.5", "expect-active %s" % at(n, "Ditarik"),
     "turn %s 40" % at(n, "Toples"), "wait 0.3", "expect-active %s" % at(n, "Kencang"), 'expect-no-log "Level Clear"',
     "turn %s 60" % at(n, "Toples"), "wait 0.3", "expect-active %s" % at(n, "Terbuka")],
    [tap(at(n, "Pisau"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Pisau":  # the knife's wrong line hides the others too
        node["components"][1]["fields"]["onClick"] = [call("knife", "ReportWrong")] + only("danger")

# PinchScale + PlusMinusNumber: "gula secukupnya*" — the footnote in tiny print, readable
# once spread, says how much.
n = "Buku Resep"
note = {"name": "Catatan Kecil", "id": "note", "rect": dict(rect((0, 0), (860, 90)), scale=[0.15, 0.15]),
        "children": [text("Isi Catatan", "*secukupnya = 3 sendok, jangan lebih!", (0, 0), (860, 90), 44,
                          bold=False)]}
card = {"name": "Resep", "rect": rect((0, 250), (880, 560)), "components": [
    {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#fff8e1", "raycastTarget": False}}],
    "children": [text("Judul", "📖 Teh Manis ala Nenek", (0, 210), (800, 90), 52),
                 text("Baris 1", "Teh celup: 1 kantong", (0, 110), (760, 70), 44, bold=False, align="MiddleLeft"),
                 text("Baris 2", "Air panas: 1 gelas", (0, 40), (760, 70), 44, bold=False, align="MiddleLeft"),
                 text("Baris 3", "Gula: secukupnya*", (0, -30), (760, 70), 44, bold=False, align="MiddleLeft"),
                 {"name": "Kaki Halaman", "rect": rect((0, -180), (860, 160)), "components": [
                     {"type": "Image", "fields": {"color": "#ffffff00"}},
                     piece("PinchScale", "zoom", target={"ref": "note"}, minScale=0.15, maxScale=1.1,
                           revealScale=0.45, goal="Reveal", willClearLevel=False)],
                  "children": [note]}]}
add(n, "Hard", number_level(n, "Berapa sendok gula di resep teh Nenek?",
                            "Resep Nenek selalu punya catatan kaki. Tulisannya kecil sekali.", "Hard", 3, hi=10,
                            extra=[card], field_y=-260, wrong_value=2))
LEVELS[-1][3][:0] = ["pinch %s 3.5" % at(n, "Resep/Kaki Halaman"), "wait 0.3", 'expect-log "Pinch revealed"']

# LevelParent + InteractedDrag: the rotten egg is found without breaking any: in water a fresh
# egg sinks, a rotten one floats. Each egg dropped in the bowl goes (the same node) to the
# bottom or the surface; only then it can be taken: the floating one wins, a sunk one is a
# wrong move. One line shows at a time.
n = "Telur Busuk"
ROTTEN = 2
EGG_LINES = ["sinks", "floats", "fresh"]


def egg_only(line_id):
    return [call(i, "SetActive", i == line_id) for i in EGG_LINES]


eggs = [backdrop(),
        {"name": "Mangkuk Air", "id": "water", "tag": "Air", "rect": rect((0, 190), (720, 520)), "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}}], "children": [
            box("Air", (0, -20), (660, 420), "#8fd3ff"),
            still(text("Tulisan Air", "air", (250, 150), (140, 70), 40, bold=False))]}]
for i, x in enumerate((-300, 0, 300), 1):
    rotten = i == ROTTEN
    in_water = (x * 0.6, 350) if rotten else (x * 0.6, 20)
    taken = [call("game", "CallResultHandler")] if rotten else [call("sunk%d" % i, "ReportWrong")] + egg_only("fresh")
    eggs.append({"name": "Telur %d" % i, "id": "egg%d" % i, "rect": rect((x, -430), (210, 210)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        {"type": "InteractedDrag", "fields": {
            "parent": {"ref": "game"}, "dragType": "Free", "dropAreaTag": "Air", "dropAreaGameObject": {"ref": "water"},
            "OnConditionMet": [call("place%d" % i, "WhenActive"), call("egg%d" % i, "SetInteractable", True,
                                                                      component="Button")] +
            egg_only("floats" if rotten else "sinks")}},
        {"type": "SwitchPosition", "id": "place%d" % i, "fields": {"positionList": [[x, -430], list(in_water)]}},
        {"type": "Button", "fields": {"interactable": False, "onClick": taken}}] +
        ([] if rotten else [piece(piece_id="sunk%d" % i)]),
        "children": [still(emoji("Gambar Telur %d" % i, "🥚", (0, 0), 200))]})
eggs += [say("Tenggelam", "Blup... yang ini tenggelam ke dasar.", (0, -190), "sinks"),
         say("Mengapung", "Eh, yang ini mengapung!", (0, -190), "floats"),
         say("Segar", "Telur ini masih segar, sayang kalau dibuang!", (0, -190), "fresh")]
add(n, "Hard", (level(n, "LevelParent", {}, eggs, "Satu telur di kulkas sudah busuk. Temukan tanpa memecahkannya!",
                      "Biar air yang menguji. Telur yang berbeda sendiri di mangkuk itulah yang harus kamu ambil.",
                      "Hard"),
                ["drag %s to %s" % (at(n, "Telur 1"), at(n, "Mangkuk Air")), "wait 0.3",
                 "expect-active %s" % at(n, "Tenggelam"),
                 "drag %s to %s" % (at(n, "Telur 2"), at(n, "Mangkuk Air")), "wait 0.3",
                 "expect-active %s" % at(n, "Mengapung"), "expect-inactive %s" % at(n, "Tenggelam"),
                 'expect-no-log "Wrong Move"', tap(at(n, "Telur 2"))],
                ["drag %s to %s" % (at(n, "Telur 1"), at(n, "Mangkuk Air")), "wait 0.3",
                 tap(at(n, "Telur 1"))]))

# FlickObject: no spatula — the egg is turned by tossing the pan up; a sideways flick drops it.
n = "Tanpa Spatula"
add(n, "Normal", (level(n, "LevelParent", {}, [
    backdrop(),
    still(emoji("Kompor", "🔥", (0, -120), 200)),
    {"name": "Wajan", "id": "pan", "rect": rect((0, 120), (420, 320)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("FlickObject", "toss", direction="Y_Plus", flyDistance=260, flyTime=0.3,
              OnSlowDrag=[call("slid", "SetActive", True)],
              OnWrongFlick=[call("toss", "ReportWrong"), call("floor", "SetActive", True)],
              OnFlickEvent=[call("pan", "SetActive", False), call("flipped", "SetActive", True),
                            call("hap", "SetActive", True), call("slid", "SetActive", False)])],
     "children": [still(emoji("Telur di Wajan", "🍳", (0, 0), 320))]},
    still(emoji("Telur Terbalik", "🍳", (0, 120), 320, node_id="flipped", active=False)),
    say("Geser", "Telurnya cuma ikut bergeser.", (0, -330), "slid"),
    say("Hap", "Hap! Telurnya terbalik sempurna.", (0, -330), "hap"),
    say("Jatuh", "Yah, telurnya terbang ke lantai!", (0, -330), "floor"),
], "Spatulanya dipinjam tetangga. Balik telur ceploknya!",
    "Koki jago tidak butuh spatula. Wajannya sendiri bisa melempar.", "Normal"),
    ["flick %s 0 400" % at(n, "Wajan"), "wait 0.5", "expect-active %s" % at(n, "Hap")],
    ["flick %s 400 0" % at(n, "Wajan")]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Telur Terbalik":
        node["rect"]["scale"] = [-1, 1]

# ShakeManager: "kocok" is whisking and shaking alike; the phone is the bowl. The fork is too small.
n = "Kocok Telur"
wobble = {"type": "RotateObject", "id": "wiggle", "fields": {"angle": 10, "speed": 0.15, "clockwise": False}}
add(n, "Easy", (level(n, "ShakeManager", {"_gesture": {"ref": "kocok"}, "targetList": [{"ref": "bowl"}]}, [
    emoji("Mangkuk", "🥣", (0, 120), 440, extra=[
        {"type": "ComponentObject", "id": "bowl", "fields": {
            "parent": {"ref": "game"}, "OnResponseCall": [call("wiggle", "Rotate"), call("tally", "AddCounter", 1)]}},
        wobble]),
    still(text("Isi Mangkuk", "2 butir telur, sudah dipecahkan", (0, -150), (800, 80), 40, bold=False)),
    text("Hitungan", "", (0, -240), (600, 90), 46, extra=[
        {"type": "CoinCounter", "id": "tally", "fields": {"prefixString": "Kocokan:", "counter": 0}}]),
    holder("Guncang", {"type": "Gesture", "id": "kocok", "fields": {"parent": {"ref": "game"}, "maxShakeCounter": 4,
                                                                   "wobble": {"ref": "wiggle"}}}),
    wrong_pic("Kompor", "🔥", (330, -450), "stove", "raw"),
    say("Belum Dikocok", "Eh, belum dikocok kok sudah digoreng?", (0, -340), "raw"),
], "Kocok telurnya sampai berbuih!",
    "Tidak ada mixer di dapur ini. Tapi mangkuknya kan ada di genggamanmu.", "Easy"),
    ["shake", "wait 0.8"] * 4 + ["wait 0.5"], [tap(at(n, "Kompor"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Mangkuk":
        node["components"][0]["fields"]["raycastTarget"] = False
    if node["name"] == "Guncang":
        node["components"][0]["fields"].pop("wobble")

# PhoneTilting: the honey jar lies on its side, its mouth towards the bread; the honey is too
# thick to run out until the jar is tipped — by tipping the phone (right side down). A slight
# tilt that way already shows the honey creeping to the mouth; tilted the other way it creeps
# back; at 30 degrees it runs onto the bread. The knife (tapped, or dragged to the jar or the
# bread) is a wrong move: the honey is too thick for it.
n = "Madu Kental"
HONEY = "#f0a020"
MADU_LINES = ["creep", "back", "broke", "poured", "slip"]


def madu_only(line_id):
    return [call(i, "SetActive", i == line_id) for i in MADU_LINES]


knife_wrong = [call("knife", "ReportWrong"), call("knifeNode", "SetToInitialPosition")] + madu_only("broke")
add(n, "VeryHard", (level(n, "LevelParent", {}, [
    backdrop(),
    dict(still(emoji("Madu", "🍯", (-230, 260), 320)), rect=dict(rect((-230, 260), (320, 320)), rotation=-90)),
    still(emoji("Roti", "🍞", (250, -20), 300)),
    still(text("Kental", "Kental sekali!", (-230, 60), (420, 80), 44, bold=False)),
    {"name": "Meja", "tag": "Sarapan", "rect": rect((0, 120), (1000, 560)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}}]},
    # Fingers on the jar (a tap, a drag, a two-finger turn) slip off the sticky jar.
    {"name": "Toples Madu", "tag": "Sarapan", "rect": rect((-230, 260), (360, 340)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        {"type": "Button", "fields": {"onClick": madu_only("slip")}},
        piece("TwoFingerTurn", willClearLevel=False, target={"ref": "jarTurn"}, targetAngle=180, tolerance=0,
              OnMissAngle=madu_only("slip"), OnReachAngle=madu_only("slip"))],
     "children": [{"name": "Putaran", "id": "jarTurn", "rect": rect((0, 0), (10, 10))}]},
    box("Madu Meleleh", (-95, 255), (70, 40), HONEY, node_id="drip", active=False),
    dict(box("Madu Mengalir", (60, 165), (330, 34), HONEY, node_id="stream", active=False),
         rect=dict(rect((60, 165), (330, 34)), rotation=-32)),
    box("Madu di Roti", (250, 85), (210, 40), HONEY, node_id="spread", active=False),
    holder("Miring Sedikit", piece("PhoneTilting", tiltType="MiringKanan", minTiltAngle=8, target={"ref": "creepIn"})),
    holder("Mulai Meleleh", piece(piece_id="creepIn", OnResponseCall=[call("drip", "SetActive", True)] +
                                  madu_only("creep"))),
    holder("Miring Salah", piece("PhoneTilting", tiltType="MiringKiri", minTiltAngle=8, target={"ref": "creepBack"})),
    holder("Madu Mundur", piece(piece_id="creepBack", OnResponseCall=madu_only("back"))),
    holder("Miring Cukup", piece("PhoneTilting", tiltType="MiringKanan", minTiltAngle=30, target={"ref": "pour"})),
    holder("Tuang", piece(piece_id="pour", OnResponseCall=[
        call("drip", "SetActive", True), call("stream", "SetActive", True), call("spread", "SetActive", True),
        call("game", "DelayedResultHandler")] + madu_only("poured"))),
    {"name": "Pisau Roti", "id": "knifeNode", "rect": rect((-330, -430), (200, 200)), "components": [
        {"type": "Text", "fields": {"text": "🔪", "fontSize": 156, "color": INK, "alignment": "MiddleCenter",
                                    "raycastTarget": True}},
        {"type": "Button", "fields": {"onClick": knife_wrong}},
        {"type": "InteractedDrag", "fields": {"parent": {"ref": "game"}, "dragType": "Free", "dropAreaTag": "Sarapan",
                                              "OnConditionMet": knife_wrong}},
        piece(piece_id="knife")]},
    say("Meleleh", "Pelan-pelan... madunya mulai merayap ke mulut toples.", (0, -250), "creep"),
    say("Mundur", "Eh, madunya malah mundur ke dasar toples.", (0, -250), "back"),
    say("Kekentalan", "Madunya terlalu kental buat pisau.", (0, -250), "broke"),
    say("Mengalir", "Nah, madunya meleleh ke roti!", (0, -250), "poured"),
    say("Licin", "Toplesnya lengket kena madu, jarimu tergelincir.", (0, -250), "slip"),
], "Oleskan madu ke roti untuk sarapan!",
    "Madu kental cuma mau keluar kalau mulut toplesnya menghadap ke bawah. Toples itu ada di dalam "
    "genggamanmu.", "VeryHard"),
    ["tilt 0.26 -0.966 0", "wait 0.5", "expect-active %s" % at(n, "Meleleh"), 'expect-no-log "Level Clear"',
     "tilt 0.5 -0.866 0", "wait 0.3", "expect-active %s" % at(n, "Mengalir"), "wait 2", "tilt 0 -1 0"],
    [tap(at(n, "Pisau Roti"))]))

# Calculator: the two broken eggs are the two fried and the two eaten: 4 are left.
n = "Sisa Telur"
add(n, "Hard", calculator_level(n, "Sisa berapa telur Ibu sekarang?",
                                    "Bayangkan Ibu memasaknya langkah demi langkah. Berapa telur yang benar-benar disentuh?",
                                    "Hard", "4", "0", pos=(0, -200),
                                    extra=[still(text("Cerita", "🥚 Ibu punya 6 telur. Ibu memecahkan 2, menggoreng 2, "
                                                      "lalu memakan 2.", (0, 420), (940, 180), 50, bold=False))]))

# DragAndDropManager: Ibu asks for a "gas melon": the green 3 kg tank, not the fruit.
n = "Gas Melon"
tank = {"name": "Tabung Hijau", "rect": rect((-320, -420), (200, 260)), "components": [
    {"type": "Image", "fields": {"sprite": "Sprites/tabung-gas", "preserveAspect": True}},
    {"type": "DragAndDropObject", "id": "item", "fields": {
        "parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": "Tujuan"}}],
    "children": [still(text("Berat", "3 kg", (0, -40), (110, 50), 32))]}
fruit = {"name": "Melon", "rect": rect((0, -420), (230, 230)), "components": [
    {"type": "Image", "fields": {"color": "#ffffff00"}},
    {"type": "DragAndDropObject", "id": "decoy0", "fields": {
        "parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": "Tujuan",
        "willClearLevel": False}}], "children": [still(emoji("Buah Melon", "🍈", (0, 0), 220))]}
melon2 = {"name": "Semangka", "rect": rect((320, -420), (230, 230)), "components": [
    {"type": "Image", "fields": {"color": "#ffffff00"}},
    {"type": "DragAndDropObject", "id": "decoy1", "fields": {
        "parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": "Tujuan",
        "willClearLevel": False}}], "children": [still(emoji("Buah Semangka", "🍉", (0, 0), 220))]}
add(n, "Easy", (level(n, "DragAndDropManager", {
    "targetList": [{"ref": "item"}], "OnObjectDrop": [call("lit", "SetActive", True), call("out", "SetActive", False)]}, [
    backdrop(),
    {"name": "Kompor", "tag": "Tujuan", "rect": rect((0, 230), (620, 420)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}}], "children": [
        still(emoji("Ibu", "👩‍🍳", (-150, 60), 220)),
        still(emoji("Panci", "🍲", (130, 60), 200)),
        still(text("Gas Habis", "Gasnya habis...", (0, -140), (560, 80), 44, bold=False, node_id="out")),
        still(emoji("Api Nyala", "🔥", (130, -120), 140, node_id="lit", active=False))]},
    tank, fruit, melon2,
], "Gasnya habis! Kata Ibu: \"Tolong pasang gas melon yang baru.\"",
    "Bukan buah yang dimasak. Gas melon itu julukan, lihat warnanya.", "Easy"),
    ['drag %s to %s' % (at(n, "Tabung Hijau"), at(n, "Kompor")), "expect-inactive %s" % at(n, "Tabung Hijau")],
    ['drag %s to %s' % (at(n, "Melon"), at(n, "Kompor"))]))

# LevelParent + InteractedDrag: the rice is still raw because the cooker was never plugged in.
# One "Masak" switch: pressed before the plug is in the socket it is a wrong move (the level's
# hidden condition), after it the answer. The cook lamp only shows with power.
n = "Nasi Belum Matang"
add(n, "Hard", (level(n, "LevelParent", {"hiddenAnswerChecked": False}, [
    backdrop(),
    picture("Stopkontak", "Sprites/stopkontak", (360, 380), (200, 200), node_id="socket"),
    picture("Rice Cooker", "Sprites/rice-cooker", (-120, 140), (480, 448)),
    {"name": "Listrik", "id": "power", "active": False, "rect": {"anchors": "stretch"}, "children": [
        still(text("Lampu Masak", "●", (-120, 140), (100, 80), 60, color="#e02424", node_id="lamp", active=False))]},
    {"name": "Colokan", "rect": rect((160, -250), (200, 200)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        {"type": "InteractedDrag", "fields": {
            "parent": {"ref": "game"}, "dragType": "Free", "dropAreaTag": "Stopkontak",
            "dropAreaGameObject": {"ref": "socket"},
            "OnConditionMet": [call("plug", "SetActive", False), call("plugged", "SetActive", True),
                               call("power", "SetActive", True), call("dead", "SetActive", False),
                               call("deadText", "SetText", "Klik! Lampunya menyala, nasinya mulai dimasak."),
                               call("game", "OnHiddenAnswerFound")]}}],
     "id": "plug", "children": [still(emoji("Steker", "🔌", (0, 0), 190))]},
    still(emoji("Steker Tercolok", "🔌", (360, 395), 130, node_id="plugged", active=False)),
    button("Masak", (-120, -470), size=(440, 170), style="secondary", caption="Masak",
           on_click=[call("dead", "SetActive", True), call("lamp", "SetActive", True),
                     call("game", "CallResultHandler")]),
    text("Mati", "Ditekan-tekan, lampunya tetap mati.", (0, -290), (960, 100), font=46, node_id="dead",
         text_id="deadText", active=False),
], "Sudah satu jam, nasinya kok belum matang juga?",
    "Rice cooker itu alat listrik. Periksa kabelnya.", "Hard"),
    ['drag %s to %s' % (at(n, "Colokan"), at(n, "Stopkontak")), "wait 0.3",
     "expect-active %s" % at(n, "Steker Tercolok"), 'expect-no-log "Level Clear"', tap(at(n, "Masak")),
     'expect-visible "Klik! Lampunya menyala, nasinya mulai dimasak."'],
    [tap(at(n, "Masak"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Stopkontak":
        node["tag"] = "Stopkontak"
    if node["name"] == "Rice Cooker":
        still(node)

# HudTarget Hint: the kitchen bulb is dead; the one bulb left is the hint button's. It lights
# the kitchen (and opens the hint panel as ever); then the salt can be found.
n = "Lampu Dapur"
things = [("Cabai", "🌶️", (-300, 240)), ("Garam", "🧂", (0, 270)), ("Bawang Putih", "🧄", (300, 240)),
          ("Telur", "🥚", (-160, -40)), ("Lemon", "🍋", (160, -40))]
kids = [say("Terang", "Nah, terang! Mana garamnya?", (0, -300), "glow")]
for nm, ch, p in things:
    right = nm == "Garam"
    kids.append(emoji(nm, ch, p, 210, on_click=[call("game", "CallResultHandler")] if right else
                      [call("w" + nm, "ReportWrong")], extra=[] if right else [piece(piece_id="w" + nm)]))
kids += [
    {"name": "Gelap", "id": "dark", "rect": {"anchors": "stretch", "offsetMin": [0, 0], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#0b0f1efa"}},
                    {"type": "Button", "fields": {"onClick": [call("grope", "SetActive", True)]}}]},
    say("Meraba", "Gelap gulita, tidak kelihatan apa-apa!", (0, -300), "grope"),
    text("Sakelar Putus", "Bohlamnya putus. 😩", (0, -450), (700, 90), 44, bold=False, color=PAPER, node_id="dead"),
    # The first press lights the kitchen in full view (the hint panel stays shut); the claim
    # then goes, so later presses open the hint panel as ever.
    dict(holder("Lampu Lain", piece("HudTarget", "hudBulb", control="Hint", answer="None", keepNormalAction=False,
                                    OnHudUse=[call("dark", "SetActive", False), call("glow", "SetActive", True),
                                              call("grope", "SetActive", False), call("dead", "SetActive", False),
                                              call("bulbHolder", "SetActive", False)])), id="bulbHolder"),
]
kids[-3]["components"][0]["fields"]["color"] = PAPER
add(n, "VeryHard", (level(n, "LevelParent", {}, kids, "Ibu minta diambilkan garam. Tapi lampu dapurnya mati!",
                          "Lampunya sudah kamu temukan. Ibu cuma minta yang asin, yang lain biarkan di tempatnya.",
                          "VeryHard"),
                    ['tap "Canvas/Bottom Bar/Hint Button"', "wait 0.5", "expect-inactive %s" % at(n, "Gelap"),
                     'expect-visible "Nah, terang! Mana garamnya?"', tap(at(n, "Garam"))],
                    ['tap "Canvas/Bottom Bar/Hint Button"', "wait 0.5", tap(at(n, "Cabai"))]))

# MultipleChoice: what can never be eaten at breakfast? Dinner. A known riddle: Normal.
n = "Menu Sarapan"
add(n, "Normal", choice_level(n, "Apa yang tidak akan pernah bisa kamu makan saat sarapan?",
                              "Jangan pikirkan rasanya atau bahannya. Pikirkan jamnya.", "Normal",
                            ["Nasi uduk", "Bubur ayam", "Makan malam", "Roti bakar"], "Makan malam", pos0=(0, 160),
                            gap=190, size=(600, 160),
                            extra=[still(emoji("Pagi", "🌅", (-150, 440), 180)), still(emoji("Kopi", "☕", (150, 440), 170))]))

# LevelParent + WaitingComponent: raw kerupuk are small and hard; in hot oil they puff up by
# themselves. Taken out early they are still hard (a wrong move).
n = "Kerupuk Mekar"
sizes = [(1.6, 150), (3.2, 210), (4.8, 270)]
kids = [picture("Wajan", "Sprites/wajan", (0, 160), (760, 462)),
        picture("Kerupuk Mentah", "Sprites/kerupuk", (0, 200), (130, 130), node_id="k0",
                on_click=[call("early", "ReportWrong"), call("hard", "SetActive", True)], extra=[piece(piece_id="early")])]
for i, (t, s) in enumerate(sizes):
    last = i == len(sizes) - 1
    kids.append(holder("Waktu %d" % (i + 1), piece(
        "WaitingComponent", "w%d" % i, duration=t, isNeedToResetTimer=False,
        WhenTimeUpEvent=[call("k%d" % i, "SetActive", False), call("k%d" % (i + 1), "SetActive", True)] + (
            [call("hard", "SetActive", False), call("ready", "SetActive", True)] if last else []))))
    if last:
        # Once puffed it is taken out by a tap or by dragging it out of the pan.
        kids.append(picture("Kerupuk Matang", "Sprites/kerupuk", (0, 230), (s, s), node_id="k%d" % (i + 1),
                            active=False, on_click=[call("game", "CallResultHandler")], extra=[
                                {"type": "InteractedDrag", "fields": {
                                    "parent": {"ref": "game"}, "dragType": "Free", "dropAreaTag": "Luar Wajan",
                                    "OnConditionMet": [call("game", "CallResultHandler")]}}]))
    else:
        kids.append(picture("Kerupuk %d" % (i + 1), "Sprites/kerupuk", (0, 210), (s, s), node_id="k%d" % (i + 1),
                            active=False, on_click=[call("early", "ReportWrong"), call("hard", "SetActive", True)]))
kids += [still(text("Desis", "Sssss... 🔥", (0, -140), (500, 80), 44, bold=False)),
         say("Keras", "Masih keras, belum mekar!", (0, -300), "hard"),
         say("Siap", "Kriuk! Sudah mekar, angkat sekarang.", (0, -300), "ready")]
# The ground beside the pan takes a dragged kerupuk; the pan itself (it takes hits) does not.
kids.insert(0, {"name": "Luar Wajan", "tag": "Luar Wajan", "rect": {"anchors": "stretch"},
                "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]})
add(n, "Normal", (level(n, "LevelParent", {}, kids, "Goreng kerupuknya, lalu angkat kalau sudah matang!",
                          "Kerupuk mentah itu kecil dan keras. Minyak panas akan mengurus sisanya.", "Normal"),
                  ["wait 5.3", "expect-active %s" % at(n, "Siap"), tap(at(n, "Kerupuk Matang"))],
                  [tap(at(n, "Kerupuk Mentah"))]))

# TebakGambar: the little brother's fridge magnets read backwards: RAPAL UKA is AKU LAPAR.
n = "Magnet Kulkas"
magnets = []
colours = ["#e02424", "#238a45", "#2f6bd0", "#e08e00", "#8a3fd0", "#d0304a", "#238a45", "#2f6bd0", "#e08e00"]
for i, c in enumerate("RAPAL UKA"):
    if c != " ":
        magnets.append(text("Magnet %d" % (i + 1), c, (-400 + i * 100, 350), (96, 110), 88, color=colours[i]))
add(n, "Normal", picture_level(n, "Adik menempel pesan di pintu kulkas. Apa maksudnya?",
                               "Adik baru belajar menulis, dan suka menulis dari arah yang berlawanan.", "Normal",
                               "AKU LAPAR", [{"name": "Pintu Kulkas", "rect": rect((0, 360), (1000, 230)), "components": [
                                   {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#dfe9f3",
                                                                "raycastTarget": False}}]}] +
                               [still(m) for m in magnets] +
                               [still(emoji("Penulis", "🧒", (430, 430), 100))], "RAPAL UKA",
                               accepted=["AKULAPAR", "LAPAR"]))

# TapItAll: four ants crawl round the sugar jar; the fifth hides under it (drag the jar aside).
n = "Semut Gula"
ants = [(-330, 300), (330, 330), (-300, -120), (300, -160)]
kids = [backdrop()]
for i, p in enumerate(ants):
    kids.append(emoji("Semut %d" % (i + 1), "🐜", p, 170, on_click=[call("game", "TapButton", i),
                                                                   call("a%d" % i, "SetActive", False)],
                      node_id="a%d" % i, extra=[piece(piece_id="s%d" % i)]))
kids.append(emoji("Semut 5", "🐜", (0, 70), 150, on_click=[call("game", "TapButton", 4), call("a4", "SetActive", False)],
                  node_id="a4", extra=[piece(piece_id="s4")]))
kids.append({"name": "Toples Gula", "rect": rect((0, 100), (300, 360)), "components": [
    {"type": "Image", "fields": {"color": "#ffffff00"}},
    {"type": "DragObject", "fields": {"parent": {"ref": "game"}, "dragType": "Free"}}], "children": [
    still(emoji("Toples", "🫙", (0, 0), 300)), still(text("Tulisan Gula", "GULA", (0, -30), (200, 70), 48))]})
kids.append(emoji("Kue", "🍪", (0, -420), 180, on_click=[call("game", "OnWrongButton")]))
add(n, "Hard", (level(n, "TapItAll", {"targetList": [{"ref": "s%d" % i} for i in range(5)]}, kids,
                      "Semut menyerbu gula Ibu! Usir semuanya!",
                      "Sudah semua? Toples gula itu tidak dipaku ke meja. Yang paling rakus suka bersembunyi.", "Hard"),
                [tap(at(n, "Semut %d" % (i + 1))) for i in range(4)] +
                ["drag-by %s -420 -200" % at(n, "Toples Gula"), tap(at(n, "Semut 5")), "wait 2.2"],
                [tap(at(n, "Kue"))]))

# AppSwitch: the cat steals the fish only while nobody looks; come back and catch it at it. One
# cat node: caught (the level's hidden condition) once the game comes back, it jumps to the
# plate with the fish in its mouth and its tap wins; before that its tap is a wrong move.
n = "Kucing Garong"
add(n, "Hard", (level(n, "LevelParent", {"hiddenAnswerChecked": False}, [
    still(text("Piring", "🍽️", (220, 120), (320, 300), 230, bold=False)),
    still(emoji("Ikan", "🐟", (220, 150), 190, node_id="fish")),
    emoji("Kucing", "😺", (-250, 180), 260, node_id="cat", text_id="catFace",
          on_click=[call("catLine", "SetActive", True), call("game", "CallResultHandler")],
          extra=[{"type": "SwitchPosition", "id": "catPlace", "fields": {"positionList": [[-250, 180], [120, 180]]}}]),
    still(emoji("Ikan Dicuri", "🐟", (220, 80), 150, node_id="inMouth", active=False)),
    holder("Pergi Sebentar", piece("AppSwitch", "away", answer="None", minSecondsAway=2,
                                   OnReturn=[call("catFace", "SetText", "🙀"), call("catPlace", "WhenActive"),
                                             call("fish", "SetActive", False), call("inMouth", "SetActive", True),
                                             call("catLineText", "SetText", "Nah, ketahuan! Tangkap dia!"),
                                             call("catLine", "SetActive", True), call("game", "OnHiddenAnswerFound")])),
    text("Kata Kucing", "\"Meong?\" Tidak ada bukti, dia cuma duduk manis.", (0, -250), (960, 100), font=46,
         node_id="catLine", text_id="catLineText", active=False),
], "Kucing ini pasti mengincar ikan Ibu. Tangkap basah dia!",
    "Maling tidak beraksi kalau ada yang menonton. Beri dia kesempatan, sungguhan.", "Hard"),
    ["wait 1", "time-away 6", "wait 0.3", 'expect-visible "Nah, ketahuan! Tangkap dia!"', tap(at(n, "Kucing"))],
    [tap(at(n, "Kucing"))]))

TWISTS = {
    "Tahu Pintar": "a pun: the smartest side dish is tahu (\"know\")",
    "Mata Sapi": "a hen's fried egg is called telur mata sapi: SAPI, not AYAM",
    "Bumbu Rahasia": "mother's secret ingredient is CINTA (love)",
    "Ikan Balado": "the very hot fish was taken by the sweating little brother, not by the sleeping cat",
    "Es Jeruk": "the orange gives its juice only to a squeeze: held (long press) or pinched; a tap is one drop",
    "Toples Sambal": "twist the jar's lid off with two fingers (either way, a quarter turn or more); the knife is wrong",
    "Buku Resep": "\"gula secukupnya*\": spread the tiny footnote to read 3 spoons",
    "Telur Busuk": "the rotten egg floats in water, fresh ones sink: drop them in and take out the floating one",
    "Tanpa Spatula": "no spatula: flick the pan up to toss and turn the egg; sideways it falls",
    "Kocok Telur": "kocok is whisk and shake: shake the phone 4 times; frying before that is wrong",
    "Madu Kental": "the thick honey runs out of the jar on its side only when the phone tips its mouth down (tilt right); the knife is wrong",
    "Sisa Telur": "the broken, fried and eaten eggs are the same two: 4 are left",
    "Gas Melon": "a gas melon is the green 3 kg LPG tank, not the fruit",
    "Nasi Belum Matang": "the rice cooker was never plugged in: plug it, and then the Masak switch (a wrong move before) cooks",
    "Lampu Dapur": "the kitchen bulb is dead; the hint button's bulb lights the kitchen (its first press), then take the salt",
    "Menu Sarapan": "what you can never eat at breakfast is dinner (makan malam)",
    "Kerupuk Mekar": "raw kerupuk puff up by themselves in the hot oil: wait, then take them out (tap, or drag out of the pan)",
    "Magnet Kulkas": "the fridge magnets read backwards: RAPAL UKA is AKU LAPAR",
    "Semut Gula": "the fifth ant hides under the sugar jar: drag the jar aside",
    "Kucing Garong": "the cat steals only while nobody looks: leave the game, come back, catch it red-handed",
}

FAMILIES.update({
    "Tahu Pintar": ("wordplay", "the-smartest-side-dish-is-tahu"),
    "Mata Sapi": ("wordplay", "the-hens-fried-egg-is-a-cows-eye"),
    "Bumbu Rahasia": ("riddle with a joke", "the-secret-ingredient-is-love"),
    "Ikan Balado": ("look closer", "the-sweating-brother-ate-the-hot-fish"),
    "Es Jeruk": ("long press", "hold-the-squeeze-to-juice-the-orange"),
    "Toples Sambal": ("two-finger turn", "twist-the-jar-lid-off"),
    "Buku Resep": ("pinch", "spread-the-recipes-tiny-footnote"),
    "Telur Busuk": ("everyday logic", "the-rotten-egg-floats-in-water"),
    "Tanpa Spatula": ("flick", "toss-the-pan-to-turn-the-egg"),
    "Kocok Telur": ("shake", "kocok-the-eggs-by-shaking-the-phone"),
    "Madu Kental": ("tilt the phone", "tip-the-phone-to-pour-the-honey"),
    "Sisa Telur": ("trick question", "broken-fried-eaten-are-the-same-eggs"),
    "Gas Melon": ("everyday logic", "the-gas-melon-is-the-green-tank"),
    "Nasi Belum Matang": ("look closer", "plug-in-the-rice-cooker-then-cook"),
    "Lampu Dapur": ("HUD is part of the puzzle", "the-hint-bulb-lights-the-kitchen"),
    "Menu Sarapan": ("trick question", "dinner-is-never-eaten-at-breakfast"),
    "Kerupuk Mekar": ("wait", "kerupuk-puff-up-in-the-oil-by-themselves"),
    "Magnet Kulkas": ("read it backwards", "fridge-magnets-read-aku-lapar-backwards"),
    "Semut Gula": ("hidden under something", "the-fifth-ant-is-under-the-sugar-jar"),
    "Kucing Garong": ("app switch", "the-cat-steals-only-while-you-are-away"),
})

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the phone itself).
OUTSIDE = {"Kocok Telur", "Madu Kental", "Lampu Dapur", "Kerupuk Mekar", "Kucing Garong"}
