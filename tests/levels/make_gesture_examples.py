#!/usr/bin/env python3
"""Writes the example levels of the gesture pieces (long press, double tap, two-finger tap,
pinch, two-finger turn, flick) into assets/Levels/Examples/Paket 1, with their solve and
wrong-move scripts and one-level package lists, as make_motion_examples.py does for the
drag, tilt and shake pieces (whose helpers it uses). Run this again after changing a level
here; add a new level's name to assets/Levels/Examples/examples.package."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_examples as m  # noqa: E402
import make_motion_examples as mm  # noqa: E402

INK = m.INK
EXAMPLES = []
at = m.at
lv = m.level
emoji = mm.emoji


def example(name, layout, solve, wrong):
    EXAMPLES.append((name, layout,
                     m.script(name + ": solved", solve, 'expect-log "Level Clear"'),
                     m.script(name + ": a wrong move", wrong, 'expect-log "Wrong Move"\nexpect-no-log "Level Clear"')))


def note(name, value, pos, node_id, active=False):
    """A line of feedback that shows up when a gesture falls short."""
    n = m.text(name, value, pos=pos, size=(960, 110), font=42, node_id=node_id)
    n["active"] = active
    return n


# ---- LongPressButton: a fingerprint reader reads only a finger held on it.
name = "Contoh Sidik Jari"
example(name, lv(name, "LevelParent", {}, [
    emoji("Gembok", "\U0001F510", (0, 330), (300, 300), 230, raycast=False),
    emoji("Pemindai", "\U0001F446", (0, -20), (340, 340), 200, card="Sprites/panel-inset", extra=[
        {"type": "LongPressButton", "id": "pemindai", "fields": {
            "parent": {"ref": "game"}, "holdSeconds": 1.2, "progress": {"ref": "isi"},
            "OnShortPress": [m.call("gagal", "SetActive", True)],
            "OnHoldDone": [m.call("gagal", "SetActive", False)]}}]),
    {"name": "Bar", "rect": m.rect((0, -230), (340, 36)), "components": [
        {"type": "Image", "fields": {"color": "#d8dee9", "raycastTarget": False}}], "children": [
        {"name": "Isi", "rect": {"anchors": "stretch"}, "components": [
            {"type": "Image", "id": "isi", "fields": {"color": "#2f9e44", "type": "Filled", "fillAmount": 0,
                                                      "raycastTarget": False}}]}]},
    note("Gagal", "Sidik jari tidak terbaca.", (0, -320), "gagal"),
    mm.decoy("Bongkar", "Bongkar paksa", (0, -500), "pemindai"),
], "Buka gembok ini pakai sidik jarimu.", "Pemindai sidik jari butuh waktu. Jangan cuma diketuk.", "Normal"),
    ['tap %s' % at(name, "Pemindai"), 'wait 0.5', 'expect-active %s' % at(name, "Gagal"), 'expect-no-log "Wrong Move"',
     'long-press %s 1.5' % at(name, "Pemindai")],
    ['tap %s' % at(name, "Bongkar")])

# ---- DoubleTapButton: a photo is liked the way photo apps do it.
name = "Contoh Suka Foto"
example(name, lv(name, "LevelParent", {}, [
    emoji("Foto", "\U0001F431", (0, 140), (640, 640), 380, card="Sprites/panel", extra=[
        {"type": "DoubleTapButton", "id": "foto", "fields": {
            "parent": {"ref": "game"}, "OnDoubleTapEvent": [m.call("hati", "SetActive", True)]}}],
        children=[emoji("Hati", "\u2764\uFE0F", (0, 0), (300, 300), 220, node_id="hati", active=False, raycast=False)]),
    mm.decoy("Komentar", "\U0001F4AC Komentar", (0, -420), "foto", style="secondary"),
], "Fotonya lucu banget! Kasih tanda suka.", "Di aplikasi foto, suka tidak selalu lewat tombol.", "Normal"),
    ['tap %s' % at(name, "Foto"), 'wait 0.5', 'expect-log "Single tap"', 'expect-inactive %s' % at(name, "Foto/Hati"),
     'double-tap %s' % at(name, "Foto"), 'expect-active %s' % at(name, "Foto/Hati")],
    ['tap %s' % at(name, "Komentar")])

# ---- TwoFingerTap: two drumsticks at once.
name = "Contoh Drum"
example(name, lv(name, "LevelParent", {}, [
    emoji("Drum", "\U0001F941", (0, 60), (620, 520), 400, card="Sprites/panel-inset", extra=[
        {"type": "TwoFingerTap", "id": "drum", "fields": {
            "parent": {"ref": "game"}, "OnSingleTap": [m.call("drum", "ReportWrong")]}}]),
], "Pukul drumnya dengan dua stik sekaligus!", "Satu jari, satu stik.", "Hard"),
    ['two-finger-tap %s' % at(name, "Drum")],
    ['tap %s' % at(name, "Drum"), 'wait 0.5'])

# ---- PinchScale: the ant shows once the leaf is spread big enough.
name = "Contoh Semut"
example(name, lv(name, "LevelParent", {}, [
    emoji("Daun", "\U0001F343", (0, 120), (420, 420), 320, extra=[
        {"type": "PinchScale", "id": "daun", "fields": {
            "parent": {"ref": "game"}, "minScale": 1, "maxScale": 3.5, "revealScale": 2.5}}],
        children=[emoji("Semut", "\U0001F41C", (60, -40), (40, 40), 16, raycast=False)]),
    mm.decoy("Tidak Ada", "Tidak ada semut", (0, -420), "daun", style="secondary"),
], "Ada seekor semut di daun ini. Temukan dia!", "Semutnya kecil sekali. Perbesar daunnya.", "Normal"),
    ['pinch %s 0.6' % at(name, "Daun"), 'expect-no-log "Pinch revealed"', 'pinch %s 3' % at(name, "Daun")],
    ['tap %s' % at(name, "Tidak Ada")])

# ---- TwoFingerTurn: the clock's hand turned to three o'clock.
name = "Contoh Jam"
numbers = [m.text("Angka %s" % t, t, (x, y), (120, 100), font=64) for t, (x, y) in
           (("12", (0, 230)), ("3", (230, 0)), ("6", (0, -230)), ("9", (-230, 0)))]
example(name, lv(name, "LevelParent", {}, [
    {"name": "Jam", "rect": m.rect((0, 120), (600, 600)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/panel"}},
        {"type": "TwoFingerTurn", "id": "jam", "fields": {
            "parent": {"ref": "game"}, "target": {"ref": "jarum"}, "targetAngle": -90, "tolerance": 12}}],
     "children": numbers + [
        {"name": "Jarum", "id": "jarum", "rect": dict(m.rect((0, 0), (28, 170)), pivot=[0.5, 0]), "components": [
            {"type": "Image", "fields": {"color": INK, "raycastTarget": False}}]}]},
    mm.decoy("Baterai", "Ganti baterai", (0, -420), "jam", style="secondary"),
], "Jamnya berhenti di pukul 12. Setel ke pukul 3!", "Jarumnya bisa diputar, asal pakai dua jari.", "Normal"),
    ['turn %s 90' % at(name, "Jam"), 'expect-log "Turn missed"', 'turn %s -180' % at(name, "Jam")],
    ['tap %s' % at(name, "Baterai")])

# ---- FlickObject: a paper plane is thrown, not pushed.
name = "Contoh Pesawat Kertas"
example(name, lv(name, "LevelParent", {}, [
    mm.backdrop(),
    emoji("Jendela", "\U0001FA9F", (0, 420), (360, 360), 280, raycast=False),
    emoji("Pesawat", "\u2708\uFE0F", (0, -360), (260, 260), 200, extra=[
        {"type": "FlickObject", "id": "pesawat", "fields": {
            "parent": {"ref": "game"}, "direction": "Y_Plus", "OnWrongFlick": [m.call("pesawat", "ReportWrong")]}}]),
], "Terbangkan pesawat kertasnya keluar jendela!", "Pesawat kertas dilempar cepat, bukan didorong pelan.", "Easy"),
    ['drag-by %s 0 300' % at(name, "Pesawat"), 'expect-log "Slow drag"', 'wait 0.5', 'flick %s 0 500' % at(name, "Pesawat")],
    ['flick %s 0 -300' % at(name, "Pesawat")])


def main():
    saved = mm.EXAMPLES[:]
    mm.EXAMPLES[:] = EXAMPLES
    try:
        mm.main()
    finally:
        mm.EXAMPLES[:] = saved


if __name__ == "__main__":
    main()
