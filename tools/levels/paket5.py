"""Paket 5 (Sekolah): a school day — the angkot there, the flag ceremony, the classroom, homework, the
computer lab, the canteen at break time, exams, the library, the report card."""
from families import FAMILIES
from layout_kit import INK, rect, call, text, emoji, button, picture, piece, level, at, still, level_adder, box
from kinds import tap, vanish, choice_level, sequence_level, number_level, calculator_level, hangman_level, picture_level
from motion import backdrop, draggable, drop_piece, drop_level, piggy_level

LEVELS = []
add = level_adder(LEVELS)

BOARD = "#2f6b4f"  # the classroom's chalkboard
CHALK = "#ffffff"


def board(name, pos, size, kids=()):
    return {"name": name, "rect": rect(pos, size), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": BOARD, "raycastTarget": False}}],
        "children": list(kids)}


def say(name, value, pos, node_id, width=960, font=46, active=False, color=INK):
    """A line that shows after a move (what the picture says back); it takes no hits."""
    return text(name, value, pos, (width, 100), font=font, node_id=node_id, active=active, color=color)


# DragAndDropManager: "naik kelas" taken at its word: the ladder set under the KELAS 6 sign lets
# Budi climb up a class. Handing him the report card is the wrong move (it only says he passed).
n = "Naik Kelas"
add(n, "Normal", drop_level(n, "Budi sudah lulus ujian kenaikan. Bantu dia naik kelas!",
                            "Kata \"naik\" di soal ini tidak sedang bercanda. Kelas 6 ada di atas sana.", "Normal",
                            ("Kelas 6", "🚪", (0, 240), (440, 340)), ("Tangga", "🪜", (300, -430)),
                            [("Rapor", "📘", (-300, -430))], target_font=200,
                            extra=[text("Papan Kelas 6", "KELAS 6", (0, 450), (440, 80), font=52),
                                   text("Papan Kelas 5", "KELAS 5", (0, -120), (440, 80), font=44, bold=False)],
                            on_drop=[call("budiLow", "SetActive", False), call("budiHigh", "SetActive", True),
                                     call("ladderUp", "SetActive", True), call("climbed", "SetActive", True)]))
LEVELS[-1][2]["root"]["children"] += [
    still(emoji("Budi", "🧒", (0, -250), 200, node_id="budiLow")),
    still(emoji("Budi di Atas", "🧒", (0, 240), 200, node_id="budiHigh", active=False)),
    still(emoji("Tangga Berdiri", "🪜", (0, -40), 300, node_id="ladderUp", active=False)),
    still(text("Tulisan Rapor", "rapor", (-300, -570), (240, 60), font=36, bold=False)),
    say("Sudah Naik", "Yeay, Budi naik ke kelas 6! 🎉", (0, -500), "climbed")]
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] in ("Papan Kelas 6", "Papan Kelas 5"):
        still(node)

# MultipleChoice: an angkot pulls over to the left, wherever the school is: "Kiri, Bang!".
n = "Angkot"
road = [box("Jalan", (0, 400), (1080, 150), "#8d9aaa"),
        box("Marka", (0, 400), (900, 12), CHALK),
        emoji("Angkot", "🚐", (-200, 420), 220),
        emoji("Sekolah", "🏫", (340, 440), 180),
        text("Sebelah Kanan", "sekolahmu", (340, 310), (360, 70), font=40, bold=False)]
add(n, "Easy", choice_level(n, "Sekolahmu di kanan jalan. Bilang apa supaya angkotnya berhenti?",
                            "Di mana pun tujuanmu, angkot selalu menepi ke sisi jalan yang sama.", "Easy",
                            ["Kanan, Bang!", "Kiri, Bang!", "Lurus, Bang!"], "Kiri, Bang!", pos0=(0, 120),
                            gap=210, size=(620, 176), extra=road))
LEVELS[-1][4][:] = [tap(at(n, "Kanan, Bang!"))]  # the wrong move: the school's side

# PlusMinusNumber: those who are absent do not hear the call, so no hand goes up.
n = "Tidak Hadir"
desks = [emoji("Bu Guru", "👩‍🏫", (0, 420), 190)]
for i, (ch, x) in enumerate((("🧒", -360), ("🪑", -120), ("👧", 120), ("🪑", 360))):
    desks.append(emoji("Bangku %d" % (i + 1), ch, (x, 230), 170))
desks.append(emoji("Bangku 5", "🪑", (0, 60), 150))
add(n, "Normal", number_level(n, "\"Yang absen, angkat tangan!\" Berapa tangan yang terangkat?",
                              "Pikirkan lagi: siapa saja yang bisa mendengar Bu Guru di kelas?", "Normal", 0,
                              hi=10, start=1, extra=desks, field_y=-200, wrong_value=3))

# FlickObject: the "Zzz..." over the sleeper is what keeps him asleep; flicked away, he wakes.
# Waking him "diam-diam" rules out the obvious paper ball: thrown, Pak Guru sees it (a wrong
# move). A tap only shows he is too far; a slow drag of the Zzz lets it float back.
n = "Ketiduran"
add(n, "Hard", (level(n, "LevelParent", {}, [
    backdrop(),
    board("Papan Tulis", (0, 420), (700, 190), [text("Tulisan", "IPA: Tata Surya 🪐", (0, 0), (660, 120), font=52,
                                                     color=CHALK)]),
    emoji("Pak Guru", "👨‍🏫", (-330, 250), 220),
    emoji("Teman", "😴", (310, -160), 260, node_id="friend", on_click=[call("far", "SetActive", True)], extra=[
        {"type": "SwitchText", "id": "wake", "fields": {"parent": {"ref": "game"}, "defaultString": "😴",
                                                        "switchedString": "😳"}}]),
    text("Zzz", "Zzz...", (310, 40), (320, 160), font=72, extra=[
        piece("FlickObject", "zzz", OnSlowDrag=[call("floatBack", "SetActive", True), call("far", "SetActive", False)],
              OnWrongFlick=[], OnFlickEvent=[call("wake", "ChangeText"), call("woke", "SetActive", True),
                                             call("far", "SetActive", False), call("floatBack", "SetActive", False)])]),
    say("Kejauhan", "Bangkunya kejauhan, tanganmu tidak sampai.", (0, -610), "far"),
    say("Bangun", "\"Eh! Aku nggak tidur, kok!\"", (0, -610), "woke"),
    say("Ketahuan", "Pak Guru melihat kertasnya melayang. Ketahuan!", (0, -610), "seen"),
    say("Melayang Lagi", "Zzz-nya melayang kembali... Kibaskan lebih cepat!", (0, -610), "floatBack"),
    picture("Kertas", "Sprites/gumpalan-kertas", (-300, -200), (190, 190), extra=[
        piece("FlickObject", "ball", willClearLevel=False,
              OnWrongFlick=[call("ball", "ReportWrong"), call("seen", "SetActive", True), call("far", "SetActive", False)],
              OnFlickEvent=[call("ball", "ReportWrong"), call("seen", "SetActive", True),
                            call("far", "SetActive", False)])]),
    emoji("Meja", "📓", (-300, -420), 170),
], "Teman sebangkumu ketiduran. Bangunkan dia diam-diam!",
    "Lempar-lemparan pasti ketahuan. Yang melayang di atas kepalanya bisa dikibas jauh, asal cepat.", "Hard"),
    [tap(at(n, "Teman")), "wait 0.3", "expect-active %s" % at(n, "Kejauhan"), 'expect-no-log "Wrong Move"',
     "drag-by %s 0 40" % at(n, "Zzz"), "wait 0.5", "expect-active %s" % at(n, "Melayang Lagi"),
     'expect-no-log "Wrong Move"', "flick %s 300 400" % at(n, "Zzz"), "expect-active %s" % at(n, "Bangun")],
    ["flick %s 400 0" % at(n, "Kertas")]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] in ("Pak Guru", "Meja"):
        still(node)
    if node["name"] == "Zzz":
        node["components"][0]["fields"]["raycastTarget"] = True

# AnimationShake: an angklung sounds when it is shaken, not struck; the drum is the wrong tool.
n = "Angklung"
add(n, "Normal", piggy_level(n, "Pelajaran musik! Mainkan angklungnya.",
                             "Angklung tidak dipukul atau dipetik. Pegang ponselmu seperti memegang angklung.", "Normal",
                             ("Angklung", ""), "🎶", 3, "",
                             tally=("Nada yang berbunyi:", 0, 3), decoy_pic=("Gendang", "🥁", (320, -440))))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Angklung":
        node["components"][0] = {"type": "Image", "fields": {"sprite": "Sprites/angklung", "preserveAspect": True}}
        node["rect"]["size"] = [400, 454]

# TwoFingerTurn: a 6 on the report card turned upside down is a 9; the pen would show.
n = "Nilai Rapor"
add(n, "Normal", (level(n, "LevelParent", {}, [
    {"name": "Rapor", "rect": rect((0, 180), (620, 640)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#fff8e1", "raycastTarget": False}}],
     "children": [text("Judul", "RAPOR", (0, 250), (500, 90), font=60),
                  text("Pelajaran", "Matematika", (0, 160), (500, 80), font=48, bold=False)]},
    {"name": "Nilai", "rect": rect((0, 70), (300, 300)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("TwoFingerTurn", "grade", target={"ref": "digit"}, targetAngle=180, tolerance=30,
              OnReachAngle=[call("mum", "SetActive", True)])], "children": [
        text("Angka", "6", (0, 0), (280, 280), font=230, color="#d0304a", node_id="digit")]},
    emoji("Pulpen", "🖊️", (330, -300), 180, on_click=[call("pen", "ReportWrong"), call("caught", "SetActive", True)],
          extra=[piece(piece_id="pen")]),
    emoji("Ibu", "👩", (-300, -300), 200),
    say("Kata Ibu", "\"Wah, sembilan! Pintar!\" (Jangan ditiru, ya!)", (0, -500), "mum"),
    say("Ketahuan", "Coretannya kelihatan jelas!", (0, -500), "caught"),
], "Nilai matematikamu 6, Ibu mau lihat 9. Ubah tanpa pulpen!",
    "Angkanya tidak perlu ditulis ulang. Coba lihat dari arah yang lain.", "Normal"),
    ["turn %s 180" % at(n, "Nilai"), "wait 0.3", "expect-active %s" % at(n, "Kata Ibu")],
    [tap(at(n, "Pulpen"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Ibu":
        still(node)
    if node["name"] == "Nilai":
        node["children"][0]["components"][0]["fields"]["raycastTarget"] = False

# HangmanGames: the favourite "lesson" of every pupil has no teacher: the free period.
n = "Jam Kosong"
add(n, "Easy", hangman_level(n, "Tebak pelajaran yang paling disukai semua murid!",
                             "Pelajaran ini tidak ada di buku, dan gurunya tidak pernah datang.", "Easy",
                             "JAM KOSONG", "JAMKOSNGIEURTB", "E", columns=6, word_y=200, keys_y=-330,
                             extra=[emoji("Jam", "🕐", (-150, 430), 200), emoji("Kursi Guru", "🪑", (150, 430), 200)]))

# LongPressButton: an answer sheet read by machine wants its bubble blackened in full. A tap,
# a quick scribble on the bubble or the pencil dragged about leaves only a faint grey mark and
# the line "Masih tipis!"; the bubble darkens while it is held. Holding a wrong answer is a wrong move.
n = "Lembar Jawaban"
sheet = [{"name": "Kertas", "rect": rect((0, 100), (860, 840)), "components": [
    {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "raycastTarget": False}}], "children": [
    text("Soal", "1.  5 + 5 = ...", (0, 310), (760, 100), font=60),
    text("Keterangan", "Lembar Jawaban Komputer", (0, 390), (760, 60), font=36, bold=False)]}]
for i, (letter, value, right) in enumerate((("A", "9", False), ("B", "10", True), ("C", "11", False))):
    y = 220 - i * 210
    thin = [call("faint", "SetActive", True), call("thin%s" % letter, "SetActive", True)]
    sheet.append(text("Pilihan %s" % letter, "%s.   %s" % (letter, value), (-160, y), (300, 120), font=60,
                      align="MiddleLeft"))
    sheet.append({"name": "Bulatan %s" % letter, "rect": rect((200, y), (170, 170)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/page-dot-off", "color": "#ffffff"}},
        piece("LongPressButton", "bubble%s" % letter, holdSeconds=1.5, willClearLevel=right,
              progress={"ref": "fill%s" % letter}, OnShortPress=thin,
              OnHoldDone=[call("faint", "SetActive", False)] + ([] if right else [call("bubble%s" % letter,
                                                                                          "ReportWrong")]))],
        "children": [
            text("Huruf", letter, (0, 0), (170, 170), font=64, color="#7e8aa0"),
            {"name": "Coretan Tipis", "id": "thin%s" % letter, "active": False, "rect": {"anchors": "stretch"},
             "components": [{"type": "Image", "fields": {"sprite": "Sprites/page-dot-on", "color": "#9aa3b155",
                                                         "raycastTarget": False}}]},
            {"name": "Arsiran", "rect": {"anchors": "stretch"}, "components": [
                {"type": "Image", "id": "fill%s" % letter, "fields": {
                    "sprite": "Sprites/page-dot-on", "color": INK, "type": "Filled", "fillAmount": 0,
                    "raycastTarget": False}}]},
            # A scribble is a drag, which no long press hears: this clear pad on top takes it and
            # springs back (every release is "slow"); a press held still goes up to the bubble.
            {"name": "Coret", "rect": {"anchors": "stretch"}, "components": [
                {"type": "Image", "fields": {"color": "#ffffff00"}},
                piece("FlickObject", "scribble%s" % letter, minSpeed=1000000, flyDistance=0, OnSlowDrag=thin,
                      OnWrongFlick=thin)]}]})
sheet.append(say("Samar", "Masih tipis! Hitamkan sampai penuh.", (0, -500), "faint"))
sheet.append(emoji("Pensil", "✏️", (-330, -500), 130, hit=True, extra=[
    piece("FlickObject", "pencil", minSpeed=1000000, flyDistance=0, OnSlowDrag=[call("faint", "SetActive", True)],
          OnWrongFlick=[call("faint", "SetActive", True)])]))
add(n, "Hard", (level(n, "LevelParent", {}, sheet, "Ujian pakai LJK! Hitamkan jawaban yang benar.",
                     "Mengarsir bulatan LJK sampai hitam pekat butuh waktu. Jangan buru-buru mengangkat jarimu.",
                     "Hard"),
                [tap(at(n, "Bulatan B")), "wait 0.3", "expect-active %s" % at(n, "Samar"),
                 "expect-active %s" % at(n, "Bulatan B/Coretan Tipis"), 'expect-no-log "Wrong Move"',
                 "drag-by %s 60 40" % at(n, "Bulatan B/Coret"), "drag-by %s 120 0" % at(n, "Pensil"),
                 'expect-no-log "Wrong Move"', "long-press %s 2" % at(n, "Bulatan B")],
                ["long-press %s 2" % at(n, "Bulatan A")]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"].startswith("Pilihan"):
        still(node)
    if node["name"].startswith("Bulatan"):
        still(node["children"][0])

# PinchScale: the camera is too close for the class photo; pinched out, everyone fits and the
# shutter takes the picture. The shutter before that cuts two of them off: one shutter, its
# press a success that counts as a wrong move until the pinch has found the view (a hidden
# condition), its "cut off" line in a holder the pinch switches off.
n = "Foto Kelas"
group = {"name": "Rombongan", "id": "group", "rect": dict(rect((0, 150), (1000, 360)), scale=[1.8, 1.8]),
         "children": [emoji("Orang %d" % (i + 1), ch, (x, 0), 190) for i, (ch, x) in enumerate(
             (("👦", -400), ("👧", -200), ("👩‍🏫", 0), ("🧒", 200), ("👩", 400)))]}
for k in group["children"]:
    still(k)
add(n, "Hard", (level(n, "LevelParent", {"hiddenAnswerChecked": False}, [
    text("Absen", "Hadir hari ini: 5 orang", (0, 480), (700, 80), font=44, bold=False),
    group,
    {"name": "Bidikan", "rect": rect((0, 150), (1080, 640)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        piece("PinchScale", "zoom", target={"ref": "group"}, minScale=0.8, maxScale=2.2, revealScale=0,
              hideScale=1.05, goal="Hide", willClearLevel=False,
              OnHide=[call("game", "OnHiddenAnswerFound"), call("warn", "SetActive", False),
                      call("fits", "SetActive", True)])]},
    say("Muat", "Nah, semua sudah kelihatan!", (0, -220), "fits"),
    {"name": "Peringatan", "id": "warn", "rect": rect((0, 0), (10, 10)), "children": [
        say("Kepotong", "Yah, ada yang kepotong!", (0, -220), "cut")]},
    emoji("Tombol Foto", "📸", (0, -450), 220, on_click=[call("cut", "SetActive", True),
                                                          call("game", "CallResultHandler")]),
], "Foto kelas! Pastikan semua temanmu masuk foto.",
    "Kameranya terlalu dekat. Gambar di layar bisa diperbesar, bisa juga diperkecil.", "Hard"),
    ["pinch %s 0.5" % at(n, "Bidikan"), "wait 0.3", "expect-active %s" % at(n, "Muat"), tap(at(n, "Tombol Foto"))],
    [tap(at(n, "Tombol Foto"))]))

# DoubleTapButton: in the computer lab a single click only selects the folder; a double
# click opens it. Opening the games folder in class is a wrong move.
n = "Lab Komputer"
folder = lambda name_, x, pid, right: emoji(name_, "📁", (x, 170), 260, hit=True, extra=[
    piece("DoubleTapButton", pid, willClearLevel=right, OnSingleTap=[call("picked", "SetActive", True)],
          OnDoubleTapEvent=([call("opened", "SetActive", True), call("picked", "SetActive", False)] if right else
                            [call(pid, "ReportWrong"), call("caughtGame", "SetActive", True)]))])
add(n, "Easy", (level(n, "LevelParent", {}, [
    {"name": "Monitor", "rect": rect((0, 200), (940, 640)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#56aef8", "raycastTarget": False}}]},
    folder("Folder Tugas", -220, "tugas", True),
    folder("Folder Gim", 220, "game2", False),
    text("Nama Tugas", "TUGAS", (-220, 0), (300, 80), font=48, color=INK),
    text("Nama Gim", "GIM", (220, 0), (300, 80), font=48, color=INK),
    emoji("Mouse", "🖱️", (300, -320), 170),
    say("Terpilih", "Foldernya terpilih... tapi belum terbuka.", (0, -130), "picked"),
    say("Terbuka", "📂 Terbuka! Tugasmu siap dikumpulkan.", (0, -130), "opened"),
    say("Ketahuan Main", "Hayo, main gim waktu pelajaran!", (0, -130), "caughtGame"),
], "Lab komputer! Buka folder TUGAS untuk dikumpulkan.",
    "Komputer di lab ini tidak pakai layar sentuh. Ingat cara membuka folder di komputer.", "Easy"),
    [tap(at(n, "Folder Tugas")), "wait 0.6", "expect-active %s" % at(n, "Terpilih"), 'expect-no-log "Wrong Move"',
     "double-tap %s" % at(n, "Folder Tugas")],
    ["double-tap %s" % at(n, "Folder Gim")]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] in ("Mouse", "Nama Tugas", "Nama Gim"):
        still(node)

# DragAndDropManager: you are not in the canteen's queue yet. Taking the bakso is cutting in (a
# wrong move); you join at the back, behind the last friend, and the queue moves up one place as
# each friend is served until you stand at the stall. One bowl throughout: its tap is the
# level's success, a wrong move until your turn (the hidden answer) has come. The level counts
# two pieces, one of them never shown, so the drop itself never clears.
n = "Antre Kantin"
FRIENDS, SPOTS = ("👦", "👧", "🧒"), (-120, 70, 260, 450)


def queue_row(k, active):
    """The queue after k friends were served: the rest from the front spot on, then you (once
    you have joined, k >= 1 here means you stand in it)."""
    gone = max(k - 1, 0)
    kids = [still(emoji("Teman %d" % (i + 1), FRIENDS[i], (SPOTS[i - gone], 0), 180)) for i in range(gone, 3)]
    if k:
        me = SPOTS[3 - gone]
        kids += [still(emoji("Kamu", "🧑", (me, 0), 180)),
                 still(text("Label", "kamu", (me, -130), (220, 60), font=36, bold=False))]
    return {"name": "Antrean %d" % k, "id": "row%d" % k, "active": active, "rect": rect((0, -20), (1080, 300)),
            "children": kids}


rows = [queue_row(k, k == 0) for k in range(5)]
served = []
for i in range(3):
    served.append({"name": "Waktu %d" % (i + 1), "rect": rect((0, 0), (10, 10)), "components": [
        # Held far back until you join the queue; the drop restarts each timer from 0.
        piece("WaitingComponent", "w%d" % i, duration=0.8 * (i + 1), isNeedToResetTimer=False, _timer=-100000,
              WhenTimeUpEvent=[call("row%d" % (i + 1), "SetActive", False), call("row%d" % (i + 2), "SetActive", True)] + (
                  [call("game", "OnHiddenAnswerFound"), call("cutWarn", "SetActive", False),
                   call("line", "SetActive", False), call("turn", "SetActive", True)] if i == 2 else []))]})
add(n, "Normal", (level(n, "DragAndDropManager", {
    "totalObject": 2, "targetList": [{"ref": "me"}, {"ref": "spare"}], "hiddenAnswerChecked": False,
    "OnObjectDrop": [call("w0", "ResetTimer"), call("w1", "ResetTimer"), call("w2", "ResetTimer"),
                     call("row0", "SetActive", False), call("row1", "SetActive", True),
                     call("queueEnd", "SetActive", False), call("meLabel", "SetActive", False),
                     call("line", "SetActive", True), call("jump", "SetActive", False)]}, [
    backdrop(),
    {"name": "Warung", "rect": rect((-330, 280), (340, 360)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#ffe680", "raycastTarget": False}}],
     "children": [still(emoji("Bu Kantin", "👩‍🍳", (0, 50), 190)),
                  text("Papan Warung", "BAKSO", (0, -125), (300, 80), font=48)]},
    emoji("Bakso", "🍜", (-330, -260), 220, on_click=[call("jump", "SetActive", True), call("line", "SetActive", False),
                                                       call("game", "CallResultHandler")]),
    {"name": "Ujung Antrean", "id": "queueEnd", "tag": "Antrean", "rect": rect((SPOTS[3], -20), (200, 260)),
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}],
     "children": [still(text("Jejak", "👣", (0, -20), (180, 180), font=120, bold=False))]},
] + rows + [
    draggable("Kamu", "🧑", (240, -430), drop_piece("me", "Antrean", respondType="Deactivate"), 200),
    still(text("Label Kamu", "kamu", (240, -570), (260, 70), font=40, bold=False, node_id="meLabel")),
    {"name": "Pelayanan", "rect": rect((0, 0), (10, 10)), "children": served},
    # The count's second piece, never on screen: the drop of "Kamu" alone never clears.
    {"name": "Hitungan", "active": False, "rect": rect((0, 0), (10, 10)), "components": [drop_piece("spare", "Antrean")]},
    {"name": "Peringatan", "id": "cutWarn", "rect": rect((0, 0), (10, 10)), "children": [
        say("Nyerobot", "\"Hei, jangan nyerobot antrean!\"", (0, -680), "jump")]},
    say("Ikut Antre", "Kamu ikut antre. Antreannya maju...", (0, -680), "line"),
    say("Giliran", "\"Giliranmu, Dik! Mau bakso?\"", (0, -680), "turn"),
], "Istirahat! Kantin ramai. Beli semangkuk bakso!",
    "Teman-temanmu datang lebih dulu. Di mana tempat orang yang baru datang?", "Normal"),
    ["drag %s to %s" % (at(n, "Kamu"), at(n, "Ujung Antrean")), "expect-active %s" % at(n, "Ikut Antre"),
     "expect-active %s" % at(n, "Antrean 1/Kamu"), 'expect-no-log "Level Clear"', "wait 1.2",
     "expect-active %s" % at(n, "Antrean 2/Kamu"), "wait 1.4", "expect-active %s" % at(n, "Giliran"),
     "expect-active %s" % at(n, "Antrean 4/Kamu"), 'expect-no-log "Wrong Move"', tap(at(n, "Bakso"))],
    [tap(at(n, "Bakso"))]))

# DragAndDropManager: the dog gives the homework back for a bone; the broom is the wrong move.
n = "PR Digigit Anjing"
add(n, "Easy", drop_level(n, "Anjing tetangga menggigit buku PR-mu. Ambil kembali!",
                          "Anjing ini tidak mau melepas gigitannya tanpa ganti yang lebih enak.", "Easy",
                          ("Anjing", "🐕", (0, 200), (520, 420)), ("Tulang", "🦴", (-300, -420)),
                          [("Sapu", "🧹", (300, -420))], target_font=260,
                          on_drop=[call("book", "SetActive", False), call("saved", "SetActive", True)]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Anjing":
        node["children"].append(still(emoji("Buku PR", "📕", (170, -40), 150, node_id="book")))
LEVELS[-1][2]["root"]["children"].append(
    say("PR Selamat", "PR-mu selamat! Anjingnya asyik dengan tulangnya.", (0, -120), "saved"))

# TapItAll: the library must be quiet; the loudest noise is the librarian's own "SSSTTT!".
# The pupil reading quietly is a wrong tap.
n = "Perpustakaan"
noisy = [("Ponsel Bunyi", "📱", (-300, 330), "Kring! Kring!"), ("Ngobrol", "🗣️", (300, 330), "Bla bla bla..."),
         ("Makan Berondong", "🍿", (-300, -40), "Kres! Kres!"), ("Penjaga", "👵", (300, -40), "SSSSTTT!!!")]
kids = [text("Papan Aturan", "📚 DILARANG BERISIK", (0, 500), (800, 80), font=44)]
for i, (nm, ch, p, noise) in enumerate(noisy):
    kids.append(emoji(nm, ch, p, 220, on_click=[call("game", "TapButton", i), call("hush%d" % i, "Vanish")],
                      extra=[piece(piece_id="n%d" % i)]))
    kids.append(text("Suara %d" % (i + 1), noise, (p[0], p[1] - 150), (420, 80), font=48 if i == 3 else 40,
                     node_id="noise%d" % i, extra=[vanish("hush%d" % i)]))
kids.append(emoji("Pembaca", "🧑‍🎓", (0, -380), 200, on_click=[call("game", "OnWrongButton")]))
kids.append(text("Baca", "📖 (membaca dengan tenang)", (0, -520), (700, 70), font=36, bold=False))
add(n, "Normal", (level(n, "TapItAll", {"targetList": [{"ref": "n%d" % i} for i in range(len(noisy))]}, kids,
                          "Perpustakaan harus sunyi. Diamkan semua yang berisik!",
                          "Suara siapa yang paling keras di ruangan ini? Aturan berlaku untuk semua orang.", "Normal"),
                    [tap(at(n, nm)) for nm, _, _, _ in noisy] + ["wait 2.2"], [tap(at(n, "Pembaca"))]))

# MoveObjects: "halaman" is a page and a yard. Ibu says to clean it first and do the homework
# after, so it is not the homework's page: the yard's leaf pile swept off (dragged far enough to
# the right, it slides away; or the broom, an InteractedDrag, let go on it) wins. Wiping the eraser crumbs off the book's page is a wrong move.
n = "Halaman PR"
NOT_BOOK = [call("crumbs", "ReportWrong"), call("notBook", "SetActive", True)]
# The pushed pile slides on by itself (towards the yard's far side): it is swept up as it goes.
add(n, "Normal", (level(n, "MoveObjects", {"minDistance": 200, "targetList": [{"ref": "leaves"}], "OnSolved": [
    call("pile", "SetActive", False), call("notBook", "SetActive", False), call("clean", "SetActive", True)]}, [
    box("Halaman Rumah", (0, 320), (1000, 300), "#8fd16a"),
    still(emoji("Rumah", "🏡", (-370, 370), 220)),
    # The broom is dragged along the yard: let go on the pile (or past it, on the yard beyond)
    # it sweeps the pile away, like a push of the pile itself; let go short of it, it springs back.
    {"name": "Sisi Daun", "tag": "Daun", "rect": rect((290, 320), (500, 300)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}}]},
    {"name": "Daun", "id": "pileArea", "tag": "Daun", "rect": rect((90, 290), (320, 200)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        {"type": "DragObject", "id": "leaves", "fields": {"parent": {"ref": "game"}, "dragType": "Horizontal",
                                                         "isSendRespondBack": True}}],
     "children": [still(text("Tumpukan", "🍂🍂🍂", (0, 0), (320, 200), font=90, bold=False, node_id="pile"))]},
    emoji("Sapu", "🧹", (-180, 270), 170, hit=True, extra=[
        {"type": "InteractedDrag", "fields": {
            "parent": {"ref": "game"}, "dragType": "Horizontal", "isSendRespondBack": False, "moveTo": "X_Plus",
            "dropAreaTag": "Daun",
            "dropAreaGameObject": {"ref": "pileArea"},
            "OnConditionMet": [call("pileArea", "SetActive", False), call("notBook", "SetActive", False),
                               call("clean", "SetActive", True), call("game", "DelayedResultHandler")]}}]),
    say("Bukan Buku", "\"Itu halaman buku, Nak!\"", (0, 80), "notBook"),
    say("Bersih", "\"Nah, bersih! Sekarang kerjakan PR-mu.\"", (0, 80), "clean"),
    {"name": "Buku PR", "rect": rect((0, -270), (780, 440)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "color": "#fff8e1", "raycastTarget": False}}],
     "children": [
        still(text("Judul", "PR Matematika, hal. 45", (0, 160), (740, 80), font=48)),
        still(text("Soal", "1.  12 × 4 = ....\n2.  36 : 6 = ....", (-60, 40), (600, 160), font=44, bold=False,
                   align="MiddleLeft")),
        {"name": "Remah Penghapus", "rect": rect((0, -120), (620, 150)), "components": [
            {"type": "Text", "fields": {"text": "•   •   •   •   •   •", "fontSize": 56, "color": "#8a8f99",
                                        "alignment": "MiddleCenter", "raycastTarget": True}},
            {"type": "Button", "fields": {"onClick": NOT_BOOK}},
            # A wipe is a drag, which a button does not hear: it costs the same as a tap.
            piece("FlickObject", "crumbs", minSpeed=1000000, flyDistance=0, OnSlowDrag=NOT_BOOK, OnWrongFlick=NOT_BOOK)]}]},
    still(emoji("Pensil", "✏️", (330, -130), 120)),
], "Ibu: \"Halamannya kotor! Bersihkan dulu, baru kerjakan PR.\"",
    "Kata \"halaman\" tidak selalu ada di dalam buku. Ibu menyuruhmu membersihkan sebelum mengerjakan PR.", "Normal"),
    ["drag-by %s 380 0" % at(n, "Daun"), "wait 2"],
    [tap(at(n, "Buku PR/Remah Penghapus"))]))

# SequenceButtonsManager: digits sorted as words ("sesuai abjad"): DUA, EMPAT, LIMA, SATU, TIGA.
# Counting order (1 first) is the wrong move.
n = "Urut Abjad"
words = [("Kata 1", "1", (-230, 330)), ("Kata 2", "2", (230, 330)), ("Kata 3", "3", (-230, 90)),
         ("Kata 4", "4", (230, 90)), ("Kata 5", "5", (0, -150))]
add(n, "Normal", sequence_level(n, "Pelajaran Bahasa: urutkan angka-angka ini sesuai abjad!",
                                "Bu Guru Bahasa tidak sedang mengajar berhitung. Coba ucapkan angkanya satu per satu.",
                                "Normal", words, ["Kata 2", "Kata 4", "Kata 5", "Kata 1", "Kata 3"], vanish_text=False,
                                size=(400, 190), font=96))
LEVELS[-1][4][:] = [tap(at(n, "Kata 1"))]  # the wrong move: counting

# ClockAnswer: tomorrow's timetable depends on the phone's own date. Each day's row answers
# for the day before it (the row of Selasa is right on a Monday).
n = "Jadwal Besok"
days = [("Senin", "Upacara, Matematika"), ("Selasa", "IPA, Bahasa Indonesia"), ("Rabu", "Olahraga, IPS"),
        ("Kamis", "Matematika, Seni Budaya"), ("Jumat", "Pramuka, Agama"), ("Sabtu", "Bahasa Inggris, Prakarya"),
        ("Minggu", "Libur!")]
rows = [text("Judul Jadwal", "JADWAL PELAJARAN", (0, 470), (900, 80), font=48)]
for i, (day, lessons) in enumerate(days):
    rows.append(button(day, (0, 370 - i * 140), size=(920, 124), style="secondary", caption="%s: %s" % (day, lessons),
                       font=40, on_click=[call("day", "Answer", days[i - 1][0])]))
rows.append({"name": "Kalender Ponsel", "rect": rect((0, 0), (10, 10)), "components": [
    piece("ClockAnswer", "day", reading="DayOfWeek")]})
rows.append(emoji("Tas", "🎒", (-330, -620), 130))
add(n, "VeryHard", (level(n, "LevelParent", {}, rows, "Siapkan buku untuk pelajaran besok! Ketuk jadwalnya.",
                         "Di layar ini tidak ada kalender. Tapi ada benda yang selalu tahu hari ini hari apa.",
                         "VeryHard"),
                ['clock "2026-03-02 12:00:00"', tap(at(n, "Selasa"))],
                ['clock "2026-03-02 12:00:00"', tap(at(n, "Senin"))]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] == "Tas":
        still(node)


# DragAndDropManager: a flag goes up its pole when the rope is pulled down; carrying the flag
# up by hand is the wrong move.
n = "Upacara Bendera"
flag_parts = lambda: [box("Merah", (0, 32), (220, 64), "#e02424"), box("Putih", (0, -32), (220, 64), CHALK)]
pole = [box("Tiang", (-120, 60), (28, 860), "#8d9aaa"),
        box("Tali", (-60, 80), (8, 760), "#9a6a1e"),
        {"name": "Bendera Atas", "id": "flagTop", "active": False, "rect": rect((60, 380), (220, 128)),
         "children": flag_parts()},
        emoji("Peserta", "🧑‍🎓", (-380, -420), 200), emoji("Peserta Dua", "🧒", (-380, -180), 170),
        say("Hormat", "\"Kepada Sang Merah Putih... hormaaat, grak!\"", (230, 200), "salute", width=560, font=40)]
kids = [backdrop()] + pole + [
    # The rope is pulled down from (-60, -380): the ground takes its end anywhere below the
    # pole's foot down to the screen's bottom edge, so a long pull works as well as a short one.
    {"name": "Halaman Upacara", "tag": "Tarikan", "rect": rect((-60, -720), (640, 480)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}}]},
    {"name": "Bendera", "id": "flagLow", "rect": rect((60, -170), (220, 128)), "components": [
        {"type": "Image", "fields": {"color": "#ffffff00"}},
        drop_piece("flag", "Puncak", willClearLevel=False)], "children": flag_parts()},
    draggable("Ujung Tali", "🪢", (-60, -380), drop_piece("rope", "Tarikan"), 180)]
add(n, "Hard", (level(n, "DragAndDropManager", {
    "totalObject": 1, "targetList": [{"ref": "rope"}],
    "OnObjectDrop": [call("flagLow", "SetActive", False), call("flagTop", "SetActive", True),
                     call("salute", "SetActive", True)]}, kids,
    "Upacara dimulai! Naikkan bendera Merah Putih.",
    "Petugas bendera tidak memanjat tiang. Lihat apa yang terikat pada benderanya.", "Hard"),
    ["drag %s to %s" % (at(n, "Ujung Tali"), at(n, "Halaman Upacara")), "expect-active %s" % at(n, "Bendera Atas")],
    ["drag-by %s 0 700" % at(n, "Bendera")]))
for node in LEVELS[-1][2]["root"]["children"]:
    if node["name"] in ("Peserta", "Peserta Dua"):
        still(node)

# DontTouchMe: a moment of silence at the ceremony; swatting the fly on your nose breaks it.
n = "Hening Cipta"
add(n, "Normal", (level(n, "DontTouchMe", {"timer": 8}, [
    {"name": "Lapangan", "rect": {"anchors": "stretch", "offsetMin": [0, 200], "offsetMax": [0, -420]},
     "components": [{"type": "Image", "fields": {"color": "#ffffff00"}},
                    {"type": "Button", "fields": {"onClick": [call("game", "OnClick"), call("face", "ChangeText")]}},
                    {"type": "RandomClick", "fields": {"lightRingClone": {"ref": "ring"}, "animationScale": 3,
                                                       "animationDuration": 1}}]},
    {"name": "Cetakan Cincin", "active": False, "children": [
        picture("Cincin", "Sprites/page-dot-on", (0, 0), (120, 120), node_id="ring")]},
    still(emoji("Wajah", "😔", (0, 160), 420, extra=[
        {"type": "SwitchText", "id": "face", "fields": {"parent": {"ref": "game"}, "defaultString": "😔",
                                                        "switchedString": "😖"}}])),
    still(emoji("Lalat", "🪰", (40, 200), 110)),
    still(text("Aba-aba", "\"Mengheningkan cipta... mulai!\"", (0, -190), (960, 100), font=46, bold=False)),
    still(text("Geli", "Lalatnya geli... tahan, tahan...", (0, -300), (960, 100), font=46, node_id="itch", active=False)),
    {"name": "Sebentar", "rect": rect((0, 0), (10, 10)), "components": [
        piece("WaitingComponent", "itchy", duration=3.5, isNeedToResetTimer=False,
              WhenTimeUpEvent=[call("itch", "SetActive", True)])]},
    {"name": "Bendera Tiang", "rect": rect((-380, 430), (150, 96)), "children": [
        box("Merah", (0, 24), (150, 48), "#e02424"), box("Putih", (0, -24), (150, 48), CHALK)]},
], "Upacara bendera: saatnya mengheningkan cipta.",
    "Saat mengheningkan cipta, semua peserta menunduk diam sampai aba-aba selesai.", "Normal"),
    ["wait 9"], [tap(at(n, "Lapangan"))]))

# Calculator, with a hidden condition: upside down, 5 0 7 0 8 reads BOLOS (the digits' order
# turns round too), and the calculator to turn over is the phone itself. 50708 typed before the
# phone has been held upside down once is a wrong move. The order is free: turned over first and
# typed upside down, or typed first and then turned over (the display reads BOLOS either way).
n = "Bolos"
add(n, "VeryHard", calculator_level(n, "Balik kalkulatornya, lalu ketik angka yang terbaca BOLOS!",
                                    "Kalkulator ini sedang kamu genggam. Angka mana yang mirip huruf B, O, L, dan S?",
                                    "VeryHard", "50708", "50708", pos=(0, -170), hidden=True,
                                    # The instruction's order: turned over first, typed while upside down.
                                    hidden_solve=["tilt 0 1 0", "wait 0.5", "expect-active %s" % at(n, "Terbalik"),
                                                  "expect-inactive %s" % at(n, "Gambar")],
                                    extra=[{"name": "Gambar", "id": "runAway", "rect": rect((0, 430), (600, 180)),
                                            "children": [still(emoji("Kabur", "🏃", (-120, 0), 170)),
                                                         still(emoji("Gerbang", "🏫", (120, 0), 170))]},
                                           # Shown in the pictures' place: the calculator's display starts
                                           # right under them.
                                           text("Terbalik", "Kalkulatornya sudah terbalik!\nSekarang lihat layarnya.",
                                                (0, 430), (960, 180), font=46, node_id="flipNote", active=False),
                                           {"name": "Dibalik", "components": [
                                               piece(piece_id="flipped", OnResponseCall=[
                                                   call("game", "OnHiddenAnswerFound"),
                                                   call("runAway", "SetActive", False),
                                                   call("flipNote", "SetActive", True)]),
                                               {"type": "PhoneTilting", "id": "flip", "fields": {
                                                   "parent": {"ref": "game"}, "target": {"ref": "flipped"},
                                                   "tiltType": "BerdiriTerbalik"}}]},
                                           # "Dibalik" may also be read as face down: that turns it over too.
                                           {"name": "Ditelungkupkan", "components": [
                                               {"type": "PhoneTilting", "id": "flipDown", "fields": {
                                                   "parent": {"ref": "game"}, "target": {"ref": "flipped"},
                                                   "tiltType": "Tengkurap"}}]}]))

# TebakGambar: "write your name" taken at its word: NAMAMU.
n = "Tulis Namamu"
add(n, "Normal", picture_level(n, "Soal ujian nomor 1: tulis namamu!",
                                 "Baca soalnya kata demi kata. Apa persisnya yang diminta untuk ditulis?", "Normal",
                                 "namamu", [emoji("Lembar Ujian", "📝", (-200, 420), 200),
                                            text("Isian", "Nama: .........", (150, 420), (520, 100), font=52)], "BUDI"))

TWISTS = {
    "Naik Kelas": "naik kelas taken at its word: the ladder under the KELAS 6 sign lets Budi climb up a class; the report card is wrong",
    "Angkot": "an angkot stops at \"Kiri!\" even when the school is on the right",
    "Tidak Hadir": "the absent cannot hear the call: no hand goes up, 0",
    "Ketiduran": "the Zzz over the sleeper keeps him asleep: flick it away; the thrown paper ball is seen by the teacher (wrong)",
    "Angklung": "an angklung sounds when shaken: shake the phone 3 times; the drum is wrong",
    "Nilai Rapor": "turn the 6 upside down with two fingers and it is a 9; the pen is wrong",
    "Jam Kosong": "the favourite lesson without a teacher: JAM KOSONG (clock + empty chair)",
    "Lembar Jawaban": "the answer-sheet bubble must be blackened in full: hold it; a tap or a scribble leaves a faint mark",
    "Foto Kelas": "pinch the camera's view smaller until all five fit, then press the shutter (before that it is wrong)",
    "Lab Komputer": "a single click only selects the folder; double-tap opens it; the games (GIM) folder is wrong",
    "Antre Kantin": "you are not in the queue yet: drag yourself to its back, then take the bakso at your turn; taking it first is cutting in",
    "PR Digigit Anjing": "the dog trades the homework for a bone; the broom is wrong",
    "Perpustakaan": "the librarian's SSSTTT is the loudest noise: silence her too",
    "Halaman PR": "halaman is a page and a yard: Ibu wants it clean before the homework, so sweep the leaves off the yard (push the pile away, or drag the broom onto it); wiping the book's page is wrong",
    "Urut Abjad": "the digits 1-5 in the order of their names (DUA EMPAT LIMA SATU TIGA), not counting order",
    "Jadwal Besok": "double: no calendar on screen, the phone knows the day; and tomorrow's row, not today's (Selasa on a Monday)",
    "Upacara Bendera": "pull the rope down (short or long) and the flag goes up; carrying the flag is wrong",
    "Hening Cipta": "a moment of silence: do nothing for 8 s, not even swat the fly",
    "Bolos": "hidden condition: the calculator to turn over is the phone; upside down 50708 reads BOLOS",
    "Tulis Namamu": "write your name taken literally: NAMAMU",
}

FAMILIES.update({
    "Naik Kelas": ("wordplay", "climb-the-ladder-to-go-up-a-class"),
    "Angkot": ("everyday logic", "say-kiri-to-stop-an-angkot"),
    "Tidak Hadir": ("trick question", "the-absent-cannot-raise-a-hand"),
    "Ketiduran": ("not what it seems", "flick-away-the-zzz-to-wake-the-sleeper"),
    "Angklung": ("shake", "shake-the-phone-to-play-the-angklung"),
    "Nilai Rapor": ("two-finger turn", "turn-the-6-into-a-9"),
    "Jam Kosong": ("riddle with a joke", "the-favourite-lesson-is-the-free-period"),
    "Lembar Jawaban": ("long press", "blacken-the-answer-bubble-in-full"),
    "Foto Kelas": ("pinch", "pinch-the-view-so-the-whole-class-fits"),
    "Lab Komputer": ("double tap", "double-click-to-open-the-folder"),
    "Antre Kantin": ("everyday logic", "join-the-canteen-queue-at-its-back"),
    "PR Digigit Anjing": ("use the bait", "trade-a-bone-for-the-homework"),
    "Perpustakaan": ("not what it seems", "the-librarians-shush-is-the-loudest"),
    "Halaman PR": ("wordplay", "halaman-is-the-yard-not-the-page"),
    "Urut Abjad": ("instruction taken literally", "digits-sorted-by-their-names"),
    "Jadwal Besok": ("the real clock", "tomorrows-timetable-by-the-phones-date"),
    "Upacara Bendera": ("the cause, not the thing", "pull-the-rope-down-to-raise-the-flag"),
    "Hening Cipta": ("do nothing", "moment-of-silence-do-not-swat-the-fly"),
    "Bolos": ("turn the phone over", "turn-the-phone-the-calculator-spells-bolos"),
    "Tulis Namamu": ("instruction taken literally", "write-namamu-literally"),
})

# Levels whose trick lies outside the obvious play area (the instruction, waiting, doing
# nothing, the phone itself).
OUTSIDE = {"Angklung", "Hening Cipta", "Tulis Namamu", "Jadwal Besok"}
