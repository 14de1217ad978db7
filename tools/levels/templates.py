"""The shared pieces levels instance (assets/Templates/): the on-screen keyboard of the
picture-guess levels and the calculator keypad."""
from layout_kit import INK, rect, text, label, button, call

KEY = 124          # key size: at least the 120-unit touch target
KEY_GAP = 16
KEY_COLUMNS = 7    # 7 × 124 + 6 × 16 = 964: inside the 48-unit side margins
ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def keyboard():
    """Templates/Papan Ketik: the typed answer, the keys A–Z in alphabetical rows of seven, a
    space key ("Spasi": answers are compared without spaces, but players type them) and the
    delete, clear and send buttons, 870 units tall; the level overrides the keyboard's
    `parent` (its TebakGambar)."""
    rows = (len(ALPHABET) + 1 + KEY_COLUMNS - 1) // KEY_COLUMNS
    keys_height = rows * KEY + (rows - 1) * KEY_GAP
    keys = [{"name": c, "rect": rect((0, 0), (KEY, KEY)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/key"}},
        {"type": "AlphabetKeyboard", "fields": {"keyboardManager": {"ref": "kb"}, "defaultSprite": "Sprites/key",
                                                "pressedSprite": "Sprites/key-pressed"}}],
             "children": [label(c, 56, INK)]} for c in ALPHABET]
    keys.append({"name": "Spasi", "rect": rect((0, 0), (KEY, KEY)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/key"}},
        {"type": "AlphabetKeyboard", "fields": {"alphabetChar": " ", "keyboardManager": {"ref": "kb"},
                                                "defaultSprite": "Sprites/key", "pressedSprite": "Sprites/key-pressed"}}],
        "children": [label("spasi", 30, INK)]})
    return {"root": {
        "name": "Papan Ketik", "rect": rect((0, -199), (1080, 870)),
        "comment": "Instance it with an override of the VirtualKeyboard's parent (the level's TebakGambar).",
        "components": [{"type": "VirtualKeyboard", "id": "kb", "fields": {
            "insertedAnswerText": {"ref": "typed"}, "backSpace": {"ref": "del"}, "resetAnswer": {"ref": "reset"},
            "submitButton": {"ref": "send"}}}],
        "children": [
            {"name": "Ketikan", "rect": rect((0, 365), (900, 140)), "components": [
                {"type": "Image", "fields": {"sprite": "Sprites/input-field"}}],
             "children": [text("Teks", "_", size=(860, 120), font=72, text_id="typed", anchors="center")]},
            {"name": "Tombol", "rect": rect((0, 0), (KEY_COLUMNS * KEY + (KEY_COLUMNS - 1) * KEY_GAP, keys_height)),
             "components": [{"type": "GridLayoutGroup", "fields": {
                 "cellSize": [KEY, KEY], "spacing": [KEY_GAP, KEY_GAP], "constraint": "FixedColumnCount",
                 "constraintCount": KEY_COLUMNS, "childAlignment": "UpperCenter"}}],
             "children": keys},
            button("Hapus", (-332, -370), size=(300, 130), style="danger", caption="Hapus", button_id="del", font=40),
            button("Hapus Semua", (0, -370), size=(300, 130), style="secondary", caption="Hapus Semua",
                   button_id="reset", font=40),
            button("Kirim", (332, -370), size=(300, 130), caption="Kirim", button_id="send", font=40)]}}


def calculator():
    """Templates/Kalkulator: a display over a keypad 1–9, Hapus, 0, OK. The level overrides the
    Calculator's `parent` and `_typedAnswer` and the display's SwitchColor `parent`."""
    digits = {d: button("Tombol %d" % d, (0, 0), size=(200, 140), style="secondary", caption="", button_id="d%d" % d)
              for d in range(10)}
    return {"root": {
        "name": "Kalkulator", "rect": rect((0, -60), (1080, 1000)),
        "comment": "Instance it with overrides of Kalkulator/Mesin (Calculator: parent, _typedAnswer) and Layar (SwitchColor: parent).",
        "children": [
            {"name": "Layar", "rect": rect((0, 380), (680, 200)), "components": [
                {"type": "Image", "fields": {"sprite": "Sprites/input-field"}},
                # A pressed key flashes the display Cloud blue: green is kept for a right answer.
                {"type": "SwitchColor", "id": "flash", "fields": {"defaultColor": "#ffffff", "SwitchedColor": "#d6e9fb",
                                                                  "duration": 0.3}}],
             "children": [text("Angka", "", size=(640, 180), font=96, text_id="display", anchors="center")]},
            {"name": "Mesin", "rect": rect((0, 0), (10, 10)), "components": [
                {"type": "Calculator", "id": "calc", "fields": {"view": {"ref": "flash"}, "numberText": {"ref": "display"},
                                                                "numberList": [{"ref": "d%d" % d} for d in range(10)]}}]},
            {"name": "Papan", "rect": rect((0, -140), (680, 632)), "components": [
                {"type": "GridLayoutGroup", "fields": {"cellSize": [200, 140], "spacing": [40, 24],
                                                       "constraint": "FixedColumnCount", "constraintCount": 3,
                                                       "childAlignment": "UpperCenter"}}],
             "children": [digits[d] for d in (1, 2, 3, 4, 5, 6, 7, 8, 9)] + [
                 button("Hapus", (0, 0), size=(200, 140), style="danger", caption="Hapus", font=40,
                        on_click=[call("calc", "OnClearButtonClick")]),
                 digits[0],
                 button("OK", (0, 0), size=(200, 140), caption="OK", on_click=[call("calc", "OnOkButtonClick")])]}]}}


def keyboard_instance(extra_overrides=None):
    return {"name": "Papan Ketik", "id": "kbd", "instance": "Templates/Papan Ketik",
            "overrides": [{"node": "", "component": "VirtualKeyboard", "fields": {"parent": {"ref": "game"}}}]
            + (extra_overrides or [])}


def calculator_instance(answer, pos=(0, -60)):
    return {"name": "Kalkulator", "id": "calcu", "instance": "Templates/Kalkulator",
            "rect": rect(pos, (1080, 1000)),
            "overrides": [
                {"node": "Mesin", "component": "Calculator", "fields": {"parent": {"ref": "game"}, "_typedAnswer": answer}},
                {"node": "Layar", "component": "SwitchColor", "fields": {"parent": {"ref": "game"}}}]}
