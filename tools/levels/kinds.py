"""Builders of one level per level type, shared by the packages: each returns
(layout, solve lines, wrong lines) for the level writer."""
from layout_kit import (INK, PAPER, rect, call, text, emoji, button, picture, piece, level, at)
from templates import keyboard_instance, calculator_instance

WAIT_DELAYED = "wait 2.2"  # a delayed success (levelClearDelay 1.75) has landed


def tap(path):
    return "tap %s" % path


def hop(positions):
    return {"type": "SwitchPosition", "fields": {"positionList": [list(p) for p in positions]}}


def vanish(vid, duration=0.5):
    return {"type": "VanishObject", "id": vid, "fields": {"duration": duration}}


def choice_level(name, question, hint, difficulty, choices, answer, words=None, extra=None, pos0=(0, 260), gap=220,
                 size=(640, 176), hidden=False, hidden_solve=None, slide=False):
    """MultipleChoice: choices listed top to bottom; the one named `answer` wins (with `slide`,
    once it has slid aside: its MoveObject view reports the success when the move ends)."""
    kids = []
    for i, c in enumerate(choices):
        p = (pos0[0], pos0[1] - i * gap)
        if c == answer:
            views = [{"type": "MoveObject", "fields": {"moveType": "Horizontal", "moveDistance": 120,
                                                       "speed": 0.5}}] if slide else []
            kids.append(button(c, p, size=size, style="secondary", caption=c, extra=[
                {"type": "SwitchSprite", "id": "answer", "fields": {
                    "parent": {"ref": "game"}, "defaultSprite": "Sprites/button-secondary-normal",
                    "respondedSprite": "Sprites/button-primary-normal"}}] + views,
                on_click=[call("game", "CallTargetEventHandler", 0)] + ([] if slide else [call("game", "OnButtonClick")])))
        else:
            kids.append(button(c, p, size=size, style="secondary", caption=c, on_click=[call("game", "OnWrongMove")]))
    fields = {"targetList": [{"ref": "answer"}]}
    if hidden:
        fields["hiddenAnswerChecked"] = False
    lay = level(name, "MultipleChoice", fields, (extra or []) + kids, question, hint, difficulty, words=words)
    solve = (hidden_solve or []) + [tap(at(name, answer))] + (["wait 1"] if slide else [])
    wrong = [tap(at(name, next(c for c in choices if c != answer)))]
    return lay, solve, wrong


def sequence_level(name, instruction, hint, difficulty, buttons, order, vanish_text=True, words=None, extra=None,
                   size=(260, 220), font=64, style="secondary", changed="Lho? Soalnya kok hilang?", inks=None,
                   face=None):
    """SequenceButtonsManager: buttons are (node name, caption, pos); `order` names them in the
    order that wins. After the first right press the instruction line reads `changed`.
    `inks` (node name → colour) colours the captions; `face` replaces the buttons' sprite."""
    kids = []
    index = {n: i for i, n in enumerate(order)}
    for n, cap, p in buttons:
        i = index[n]
        kids.append(button(n, p, size=size, style=style, caption=cap, font=font,
                           caption_color=(inks or {}).get(n), extra=[
            {"type": "SequenceButton", "id": "b%d" % i, "fields": {"parent": {"ref": "game"}, "buttonIndex": i,
                                                                   "tappedColor": "#ffe680"}}],
            on_click=[call("b%d" % i, "OnButtonClick")]))
        if face:
            kids[-1]["components"][0]["fields"]["sprite"] = face
            kids[-1]["components"][1]["fields"]["pressedSprite"] = face
    lay = level(name, "SequenceButtonsManager", {
        "shouldInstructionVanish": vanish_text, "disappearedText": changed,
        "targetList": [{"ref": "b%d" % i} for i in range(len(order))]}, (extra or []) + kids, instruction, hint,
        difficulty, words=words)
    solve = [tap(at(name, n)) for n in order]
    wrong = [tap(at(name, order[1]))]
    return lay, solve, wrong


def number_level(name, question, hint, difficulty, answer, extra=None, lo=0, hi=20, start=0, words=None,
                 field_y=-120, wrong_value=None):
    """PlusMinusNumber: set the number with − and +, then Jawab."""
    kids = (extra or []) + [
        text("Angka", str(start), pos=(0, field_y), size=(300, 220), font=150, text_id="answer"),
        button("Kurang", (-330, field_y), size=(200, 200), style="secondary", caption="-", font=96, button_id="minus"),
        button("Tambah", (330, field_y), size=(200, 200), style="secondary", caption="+", font=96, button_id="plus"),
        button("Jawab", (0, field_y - 300), caption="Jawab", button_id="submit")]
    lay = level(name, "PlusMinusNumber", {
        "minAnswer": lo, "maxAnswer": hi, "_correctAnswer": answer, "_inputAnswer": start,
        "answerText": {"ref": "answer"}, "plusButton": {"ref": "plus"}, "minusButton": {"ref": "minus"},
        "submitButton": {"ref": "submit"}}, kids, question, hint, difficulty, words=words)
    steps = answer - start
    key = "Tambah" if steps >= 0 else "Kurang"
    solve = [tap(at(name, key))] * abs(steps) + ['expect-text %s "%d"' % (at(name, "Angka"), answer),
                                                 tap(at(name, "Jawab"))]
    wrong_steps = 1 if answer != start + 1 else 2
    wrong = [tap(at(name, "Tambah"))] * wrong_steps + [tap(at(name, "Jawab"))] if answer != start else \
        [tap(at(name, "Tambah")), tap(at(name, "Jawab"))]
    if wrong_value is not None:  # the answer a player falls for
        wrong = [tap(at(name, "Tambah" if wrong_value > start else "Kurang"))] * abs(wrong_value - start) + \
            [tap(at(name, "Jawab"))]
    return lay, solve, wrong


def calculator_level(name, question, hint, difficulty, answer, wrong_digits, extra=None, words=None, pos=(0, -60),
                     hidden=False, hidden_solve=None):
    """A LevelParent with the calculator keypad: type the answer, then OK."""
    fields = {}
    if hidden:
        fields["hiddenAnswerChecked"] = False
    lay = level(name, "LevelParent", fields, (extra or []) + [calculator_instance(answer, pos)], question, hint,
                difficulty, words=words)
    keys = lambda digits: [tap(at(name, "Kalkulator/Papan/Tombol %s" % d)) for d in digits]
    solve = (hidden_solve or []) + keys(answer) + ['expect-text %s "%s"' % (at(name, "Kalkulator/Layar/Angka"), answer),
                                                  tap(at(name, "Kalkulator/Papan/OK"))]
    wrong = keys(wrong_digits) + [tap(at(name, "Kalkulator/Papan/OK"))]
    return lay, solve, wrong


def tile(node_id="tile"):
    return {"name": "Huruf", "rect": rect((0, 0), (180, 180)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/tile-letter"}},
        {"type": "Button", "fields": {"pressedSprite": "Sprites/tile-letter-pressed"}},
        {"type": "JumbleButton", "id": node_id, "fields": {"clickedColor": "#ffe680"}}],
        "children": [{"name": "Label", "rect": {"anchors": "stretch"}, "components": [
            {"type": "Text", "fields": {"text": "", "fontSize": 88, "color": INK, "fontStyle": "Bold",
                                        "alignment": "MiddleCenter", "raycastTarget": False}}]}]}


def answer_field(name, y, width=900, on_click=None, text_id="typed", font=80):
    """The typed answer of a word level: the input-field card at its own proportions."""
    return {"name": name, "rect": rect((0, y), (width, 156)), "components": [
        {"type": "Image", "fields": {"sprite": "Sprites/input-field"}},
        {"type": "Button", "fields": {"onClick": on_click or []}}],
        "children": [text("Teks", "", size=(width - 40, 140), font=font, text_id=text_id, anchors="center")]}


def distinct_letters(name, word):
    # Tiles are named "<letter> button": a script can tap each letter of a word only once.
    if len(set(word)) != len(word):
        raise SystemExit("%s: the answer %s repeats a letter; the solve script cannot tell the tiles apart" % (name, word))


def jumble_level(name, instruction, hint, difficulty, answer, fillers, columns=4, extra=None, words=None,
                 grid_y=-180, answer_y=230, wrong_letters=None, hidden=False, hidden_solve=None):
    distinct_letters(name, answer)
    rows = (len(answer) + len(fillers) + columns - 1) // columns
    fields = {"_answerWord": answer, "fixedColumnCount": columns, "additionalChar": fillers,
              "alphabetButton": {"ref": "tile"}, "answerWordText": {"ref": "typed"}}
    if hidden:
        fields["hiddenAnswerChecked"] = False
    lay = level(name, "JumbleWords", fields, (extra or []) + [
        answer_field("Jawaban", answer_y, on_click=[call("game", "OnAnswerTextClick")]),
        {"name": "Grid", "rect": rect((0, grid_y), (columns * 180 + (columns - 1) * 24, rows * 204)), "components": [
            {"type": "GridLayoutGroup", "fields": {"cellSize": [180, 180], "spacing": [24, 24],
                                                   "constraint": "FixedColumnCount", "constraintCount": columns,
                                                   "childAlignment": "MiddleCenter"}}],
         "children": [tile()]},
        button("Jawab", (0, -590), caption="Jawab", on_click=[call("game", "OnConfirmAnswerButtonClick")])],
        instruction, hint, difficulty, words=words)
    solve = (hidden_solve or []) + [tap(at(name, "Grid/%s button" % c)) for c in answer] + [
        'expect-text %s "%s"' % (at(name, "Jawaban/Teks"), answer), tap(at(name, "Jawab"))]
    wl = wrong_letters or (answer[0] + fillers[0])
    wrong = [tap(at(name, "Grid/%s button" % c)) for c in wl] + [tap(at(name, "Jawab"))]
    return lay, solve, wrong


def multi_jumble_level(name, instruction, hint, difficulty, answer, extra=None, words=None, answer_y=300,
                       panels_y=-120, columns=5, hidden=False, hidden_solve=None):
    fields = {"_answerWord": answer, "answerText": {"ref": "typed"}, "jumbleAlphabetParent": {"ref": "panels"},
              "jumbleClone": {"ref": "clone"}, "colorPanelList": ["#ffe680", "#8ce99a", "#c3a3ff"]}
    if hidden:
        fields["hiddenAnswerChecked"] = False
    parts = answer.split(" ")
    for w in parts:
        distinct_letters(name, w)
    lay = level(name, "MultiJumbleWords", fields, (extra or []) + [
        answer_field("Jawaban", answer_y, width=980, on_click=[call("game", "OnAnswerTextClick")], font=72),
        {"name": "Panel", "id": "panels", "rect": rect((0, panels_y), (1000, 560)), "components": [
            {"type": "VerticalLayoutGroup", "fields": {"spacing": 24, "childAlignment": "MiddleCenter",
                                                       "childControlHeight": False, "childForceExpandWidth": False}}]},
        button("Jawab", (0, -590), caption="Jawab", on_click=[call("game", "OnConfirmAnswer")]),
        {"name": "Cetakan", "active": False, "children": [
            {"name": "Papan", "rect": rect((0, 0), (1000, 180)), "components": [
                {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
                {"type": "GridLayoutGroup", "fields": {"cellSize": [150, 150], "spacing": [16, 16],
                                                       "constraint": "FixedColumnCount", "constraintCount": columns,
                                                       "childAlignment": "MiddleCenter"}},
                {"type": "JumbleComponent", "id": "clone", "fields": {"buttonClone": {"ref": "tile"}}}]},
            dict(tile(), rect=rect((0, 0), (150, 150)))]},
    ], instruction, hint, difficulty, words=words)
    solve = list(hidden_solve or [])
    for w in parts:
        solve += [tap(at(name, "Panel/%s panel/%s button" % (w, c))) for c in w]
    solve += ['expect-text %s "%s"' % (at(name, "Jawaban/Teks"), answer), tap(at(name, "Jawab"))]
    wrong = [tap(at(name, "Panel/%s panel/%s button" % (parts[-1], parts[-1][0]))), tap(at(name, "Jawab"))]
    return lay, solve, wrong


def hangman_level(name, instruction, hint, difficulty, answer, letters, wrong_letter, extra=None, words=None,
                  word_y=240, keys_y=-300, columns=6, shown="", solve_letters=None):
    """HangmanGames: one text per word (the level copies the first), letter keys below."""
    # Width of the slot row in em: a blank is about 0.55 em, the two spaces after it 0.52 em.
    n_letters, n_words = len(answer.replace(" ", "")), len(answer.split(" "))
    font = max(56, min(96, int(880 / (0.55 * n_letters + 0.52 * (n_letters - n_words)))))
    key_nodes = [button(c, (0, 0), size=(140, 140), style="secondary", caption=c, font=64,
                        on_click=[call("game", "InputAnswer", c)]) for c in letters]
    rows = (len(letters) + columns - 1) // columns
    fields = {"_answer": answer, "answerText": {"ref": "word"}}
    if shown:
        fields["showedAnswer"] = shown
    lay = level(name, "HangmanGames", fields, (extra or []) + [
        {"name": "Kata", "rect": rect((0, word_y), (1000, 200)), "components": [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 64, "childAlignment": "MiddleCenter",
                                                         "childControlWidth": True, "childForceExpandWidth": False}}],
         "children": [{"name": "Kata 1", "rect": rect((0, 0), (300, 180)), "components": [
             {"type": "Text", "id": "word", "fields": {"text": "", "fontSize": font, "color": INK, "fontStyle": "Bold",
                                                       "alignment": "MiddleCenter", "wrap": False,
                                                       "raycastTarget": False}}]}]},
        {"name": "Huruf", "rect": rect((0, keys_y), (columns * 140 + (columns - 1) * 24, rows * 164)), "components": [
            {"type": "GridLayoutGroup", "fields": {"cellSize": [140, 140], "spacing": [24, 24],
                                                   "constraint": "FixedColumnCount", "constraintCount": columns,
                                                   "childAlignment": "MiddleCenter"}}],
         "children": key_nodes}], instruction, hint, difficulty, words=words)
    order = solve_letters
    if order is None:
        order = []
        for c in answer:
            if c != " " and c not in order and c not in shown:
                order.append(c)
    solve = [tap(at(name, "Huruf/" + c)) for c in order] + [WAIT_DELAYED]
    wrong = [tap(at(name, "Huruf/" + wrong_letter))]
    return lay, solve, wrong


def picture_level(name, question, hint, difficulty, answer, pictures, wrong_word, words=None, hidden=False,
                  hidden_solve=None, accepted=None):
    """TebakGambar: pictures above the shared keyboard; type the answer (a space with the
    space key) and send. `accepted`: other words players use for the answer."""
    fields = {"_kunciJawaban": answer, "keyboard": {"ref": "kbd/kb"}}
    if accepted:
        fields["acceptedAnswers"] = list(accepted)
    if hidden:
        fields["hiddenAnswerChecked"] = False
    lay = level(name, "TebakGambar", fields, pictures + [keyboard_instance()], question, hint, difficulty,
                words=words)
    keys = lambda w: [tap(at(name, "Papan Ketik/Tombol/" + ("Spasi" if c == " " else c))) for c in w.upper()]
    solve = (hidden_solve or []) + keys(answer) + [tap(at(name, "Papan Ketik/Kirim"))]
    wrong = keys(wrong_word) + [tap(at(name, "Papan Ketik/Kirim"))]
    return lay, solve, wrong

