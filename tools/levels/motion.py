"""Builders of the drag, tilt and shake levels (the level types and pieces of src/levels
drag_levels and shake_levels, src/pieces drag_pieces and motion_pieces): each returns
(layout, solve lines, wrong lines) for the level writer."""
from layout_kit import INK, rect, call, text, emoji, button, level, at, label


def backdrop():
    """A full-screen ground that takes hits: a drop on empty space snaps back, no penalty."""
    return {"name": "Alas", "rect": {"anchors": "stretch"},
            "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]}


def drop_piece(node_id, tag, **extra):
    f = {"parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": tag}
    f.update(extra)
    return {"type": "DragAndDropObject", "id": node_id, "fields": f}


def draggable(name, char, pos, piece_component, size=220):
    """An emoji that can be picked up: a transparent hit area with the emoji on it."""
    return {"name": name, "rect": rect(pos, (size, size)),
            "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}, piece_component],
            "children": [label(char, int(size * 0.7), INK)]}


def target_area(name, char, pos, size, tag, font=220):
    return {"name": name, "tag": tag, "rect": rect(pos, size),
            "components": [{"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}}],
            "children": [label(char, font, INK)]}


def decoy(name, caption, pos, target, style="danger", size=(520, 176)):
    return button(name, pos, size=size, style=style, caption=caption, font=44, on_click=[call(target, "ReportWrong")])


def stored_drop_level(name, instruction, hint, difficulty, store, items, wrong_item, store_tag="Wadah", size=200,
                      cover=None):
    """StoredDragAndDrop: drag the right things into the store; each shows its name on the
    board when it lands; a thing without a name on the board is a wrong move. `cover`
    (name, caption): a cloth over the store, slid aside onto its rail first (InteractedDrag);
    a drop on the cloth only snaps back."""
    right = [i for i in items if i[0] != wrong_item]
    board = [text(n, n, ((-(len(right) - 1) * 170) + 340 * k, 0), (320, 100), font=52, text_id="t%d" % k)
             for k, (n, _, _) in enumerate(right)]
    kids = [backdrop(),
            {"name": "Papan", "rect": rect((0, 430), (900, 140)), "components": [
                {"type": "Image", "fields": {"sprite": "Sprites/panel-inset", "raycastTarget": False}}],
             "children": board},
            target_area(store[0], store[1], (0, 60), (460, 380), store_tag)]
    opening = []
    if cover:
        kids[-1]["components"][0]["id"] = "store_img"
        kids.insert(1, {"name": "Rak", "id": "shelf", "rect": rect((0, 0), (10, 10))})
        kids += [{"name": "Rel", "id": "rail", "tag": "Rel", "rect": rect((390, 60), (180, 400)),
                  "components": [{"type": "Image", "fields": {"color": "#ffffff00"}}]},
                 {"name": cover[0], "rect": rect((0, 60), (480, 400)), "components": [
                     {"type": "Image", "fields": {"sprite": "Sprites/panel"}},
                     {"type": "InteractedDrag", "fields": {
                         "parent": {"ref": "game"}, "dragType": "Horizontal", "moveTo": "X_Plus", "dropAreaTag": "Rel",
                         "dropAreaGameObject": {"ref": "rail"}, "transformParent": {"ref": "shelf"},
                         "hiddenAreaObjects": [{"ref": "store_img"}]}}],
                  "children": [label(cover[1], 48, INK)]}]
        opening = ['drag %s to %s' % (at(name, cover[0]), at(name, "Rel"))]
    for k, (n, ch, p) in enumerate(items):
        kids.append(draggable(n, ch, p, drop_piece("d%d" % k, store_tag), size))
    lay = level(name, "StoredDragAndDrop", {
        "totalObject": len(right), "rightColor": "#238a45",
        "answertextList": [{"ref": "t%d" % k} for k in range(len(right))],
        "targetList": [{"ref": "d%d" % k} for k in range(len(items))]}, kids, instruction, hint, difficulty)
    solve = opening + ['drag %s to %s' % (at(name, n), at(name, store[0])) for n, _, _ in right] + ["wait 0.5"]
    wrong = opening + ['drag %s to %s' % (at(name, wrong_item), at(name, store[0]))]
    return lay, solve, wrong


def add_follower(kids, follower, holder=None):
    """A second picture that keeps beside the last piece in `kids` while it is carried
    (DualDragObject on both; the follower itself is not picked up): (name, emoji, offset).
    It is drawn under the piece, or under `holder` when given (it then hides with it)."""
    lead = kids[-1]
    x, y = lead["rect"]["pos"]
    lead["components"].append({"type": "DualDragObject", "fields": {
        "parent": {"ref": "game"}, "position": "RightSide", "twinObject": {"ref": "twin"}}})
    f = draggable(follower[0], follower[1], (x + follower[2], y), {
        "type": "DualDragObject", "id": "twin", "fields": {"parent": {"ref": "game"}, "dragType": "None"}}, 160)
    f["components"][0]["fields"]["raycastTarget"] = False
    if holder is None:
        kids.insert(len(kids) - 1, f)
    else:
        hx, hy = holder["rect"]["pos"]
        f["rect"]["pos"] = [x + follower[2] - hx, y - hy]
        holder.setdefault("children", []).append(f)


def drop_level(name, instruction, hint, difficulty, target, item, decoys, extra=None, prepare=None, cover=None,
               follower=None, on_drop=None, target_font=220):
    """DragAndDropManager: one thing to drop on its target; the decoys cost a move when dropped.
    `on_drop`: calls raised when the thing lands (what the picture does then)."""
    tag = "Tujuan"
    kids = [backdrop()] + (extra or []) + [target_area(target[0], target[1], target[2], target[3], tag, target_font)]
    kids.append(draggable(item[0], item[1], item[2], drop_piece("item", tag)))
    if follower:
        add_follower(kids, follower)
    for k, (n, ch, p) in enumerate(decoys):
        kids.append(draggable(n, ch, p, drop_piece("decoy%d" % k, tag, willClearLevel=False)))
    kids += cover or []  # drawn over the pieces (a door in front of the thing to find)
    fields = {"targetList": [{"ref": "item"}]}
    if on_drop:
        fields["OnObjectDrop"] = on_drop
    lay = level(name, "DragAndDropManager", fields, kids, instruction, hint, difficulty)
    solve = list(prepare or []) + ['drag %s to %s' % (at(name, item[0]), at(name, target[0])),
                                   'expect-inactive %s' % at(name, item[0])]
    wrong = ['drag %s to %s' % (at(name, decoys[0][0]), at(name, target[0]))]
    return lay, solve, wrong


def shake_level(name, instruction, hint, difficulty, picture, shakes, decoy_caption):
    """ShakeManager: every shake wiggles the picture; after `shakes` shakes the level is won."""
    wiggle = {"type": "RotateObject", "id": "wiggle", "fields": {"angle": 10, "speed": 0.15, "clockwise": False}}
    kids = [
        emoji(picture[0], picture[1], (0, 140), 480, extra=[
            {"type": "ComponentObject", "id": "thing", "fields": {
                "parent": {"ref": "game"}, "OnResponseCall": [call("wiggle", "Rotate")]}}, wiggle]),
        {"name": "Guncang", "components": [{"type": "Gesture", "id": "guncang", "fields": {
            "parent": {"ref": "game"}, "maxShakeCounter": shakes}}]},
        decoy("Godaan", decoy_caption, (0, -380), "thing"),
    ]
    lay = level(name, "ShakeManager", {"_gesture": {"ref": "guncang"}, "targetList": [{"ref": "thing"}]}, kids,
                instruction, hint, difficulty)
    solve = ['shake', 'wait 0.8'] * shakes + ['wait 0.5']
    wrong = ['tap %s' % at(name, "Godaan")]
    return lay, solve, wrong


def attitude_level(name, instruction, hint, difficulty, kind, tilt_type, reading, pictures, decoy_caption,
                   sensor_fields=None):
    """PhoneTilting (waits for an attitude, then wins once) or RotatePhone (wins while the phone
    is held so): the phone itself is the answer. `sensor_fields`: more fields of the sensor
    (PhoneTilting's minTiltAngle: the lean that a side tilt must reach)."""
    kids = list(pictures) + [
        {"name": "Sensor", "components": [{"type": kind, "id": "sensor", "fields": dict({
            "parent": {"ref": "game"}, "tiltType": tilt_type}, **(sensor_fields or {}))}]},
        decoy("Godaan", decoy_caption, (0, -380), "sensor")]
    lay = level(name, "LevelParent", {}, kids, instruction, hint, difficulty)
    # Back upright once won, so that the next level starts with the phone held normally.
    solve = ['tilt %s' % reading, 'wait 0.5', 'tilt 0 -1 0']
    wrong = ['tap %s' % at(name, "Godaan")]
    return lay, solve, wrong


def hidden_level(name, instruction, hint, difficulty, hidden, tilt_type, reading, others, decoys):
    """A MultipleChoice level whose answer is off the screen: a HiddenObject slides it in while
    the phone is held the right way (`reading`); then it is tapped. `decoys` cost a move."""
    kids = list(others) + [
        emoji(hidden[0], hidden[1], hidden[2], 260, on_click=[call("game", "OnButtonClick")], extra=[
            {"type": "HiddenObject", "fields": {"parent": {"ref": "game"}, "duration": 1, "moveType": "Horizontal",
                                                "tiltType": tilt_type}}])]
    for k, (n, ch, p) in enumerate(decoys):
        # A wrong tap tips the decoy a little (RotateThing).
        kids.append(emoji(n, ch, p, 240, on_click=[call("game", "OnWrongMove"), call("tip%d" % k, "Rotating")],
                          extra=[{"type": "RotateThing", "id": "tip%d" % k,
                                  "fields": {"rotateType": "Z", "angle": 15, "speed": 0.3}}]))
    lay = level(name, "MultipleChoice", {}, kids, instruction, hint, difficulty)
    solve = ['tilt %s' % reading, 'wait 1.5', 'tilt 0 -1 0', 'tap %s' % at(name, hidden[0])]
    wrong = ['tap %s' % at(name, decoys[0][0])]
    return lay, solve, wrong


def push_level(name, instruction, hint, difficulty, cover, behind, decoy_caption, min_distance=200):
    """MoveObjects: drag the cover far enough to one side and it slides away, which wins."""
    kids = [emoji(behind[0], behind[1], (0, 140), 300),
            {"name": cover[0], "rect": rect((0, 140), (cover[2], cover[3])), "components": [
                {"type": "Image", "fields": {"sprite": cover[1]} if cover[1] else {"color": "#ffffff00"}},
                {"type": "DragObject", "id": "cover", "fields": {"parent": {"ref": "game"}, "dragType": "Horizontal",
                                                                "isSendRespondBack": True}}],
             "children": [label(cover[4], cover[5], INK)]},
            decoy("Godaan", decoy_caption, (0, -400), "cover")]
    lay = level(name, "MoveObjects", {"minDistance": min_distance, "targetList": [{"ref": "cover"}]}, kids,
                instruction, hint, difficulty)
    solve = ['drag-by %s 360 0' % at(name, cover[0]), 'wait 2']
    wrong = ['tap %s' % at(name, "Godaan")]
    return lay, solve, wrong


def decoy_picture(picture, target, op="ReportWrong", size=200):
    """The obvious wrong move as a picture of its tool (name, emoji, pos), not as a captioned
    button: a tap on it costs a move."""
    return emoji(picture[0], picture[1], picture[2], size, on_click=[call(target, op)])


def swipe_level(name, instruction, hint, difficulty, under, thing, decoy_caption, extra=None, decoy_pic=None):
    """A MultipleChoice level won by flicking a thing off the screen (VanishingSwipeObject).
    The wrong move: the decoy button, or with `decoy_pic` the tool's picture."""
    kids = (extra or []) + [
        emoji(under[0], under[1], (0, 120), 420),
        emoji(thing[0], thing[1], thing[2], 280, on_click=[], extra=[
            {"type": "VanishingSwipeObject", "id": "swipe", "fields": {
                "parent": {"ref": "game"}, "moveType": "Horizontal", "vanishTime": 0.5,
                "OnSwipeEvent": [call("game", "CallTargetEventHandler", 0), call("game", "DelayedResultHandler")]}}]),
        decoy_picture(decoy_pic, "game", "OnWrongMove") if decoy_pic else
        button("Godaan", (0, -400), size=(520, 176), style="secondary", caption=decoy_caption, font=44,
               on_click=[call("game", "OnWrongMove")])]
    lay = level(name, "MultipleChoice", {"targetList": [{"ref": "swipe"}]}, kids, instruction, hint, difficulty)
    solve = ['drag-by %s 320 0' % at(name, thing[0]), 'wait 2.5']
    wrong = ['tap %s' % at(name, decoy_pic[0] if decoy_pic else "Godaan")]
    return lay, solve, wrong


def falling_level(name, instruction, hint, difficulty, holder, things, decoy_caption, drop=560):
    """SequenceShakeManager: each shake wobbles the holder and drops the next of `things` (a
    MoveObject each); the shake that drops the last one wins. The shake detector sits on the
    level's own object."""
    kids = [emoji(holder[0], holder[1], holder[2], holder[3], node_id="holder")]
    for i, (n, ch, p) in enumerate(things):
        kids.append(emoji(n, ch, p, 160, extra=[
            {"type": "ComponentObject", "id": "t%d" % i, "fields": {"parent": {"ref": "game"}}},
            {"type": "MoveObject"}]))
    kids.append(decoy("Godaan", decoy_caption, (0, -420), "t0"))
    lay = level(name, "SequenceShakeManager", {
        "isFixedDistance": True, "dropTo": drop, "speed": 0.8, "moveType": "Vertical", "moveToType": "Y_Minus",
        "targetList": [{"ref": "t%d" % i} for i in range(len(things))]}, kids, instruction, hint, difficulty)
    lay["root"]["components"].append({"type": "Gesture", "fields": {"parent": {"ref": "game"}, "wobble": {"ref": "holder"},
                                                                     "maxShakeCounter": len(things) + 2}})
    solve = ['shake', 'wait 0.8'] * len(things) + ['wait 2']
    wrong = ['tap %s' % at(name, "Godaan")]
    return lay, solve, wrong


def tool_then_steps(name, instruction, hint, difficulty, target, tool, next_text, steps, extra_buttons=(), shown=None,
                    follower=None):
    """DragAndSequence: drop the tool on its target, then press the steps in order. The target
    hides and the holder with the step buttons shows when the tool lands; a step out of order
    (or an extra button) is a wrong move."""
    tag = "Sasaran"
    buttons = []
    for i, cap in enumerate(steps):
        buttons.append(button("Langkah %d" % (i + 1), (0, 0), size=(440, 150), style="secondary", caption=cap, font=44,
                              node_id="s%d" % i, on_click=[call("game", "OnButtonClick", i)]))
    for j, cap in enumerate(extra_buttons):
        buttons.append(button("Lain %d" % (j + 1), (0, 0), size=(440, 150), style="secondary", caption=cap, font=44,
                              on_click=[call("game", "OnButtonClick", 99)]))
    if shown:  # the buttons' places on screen, so that the layout does not give the order away
        buttons = [buttons[i] for i in shown]
    kids = [backdrop(),
            {"name": target[0], "id": "target", "tag": tag, "rect": rect((0, 200), (520, 420)),
             "components": [{"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}}],
             "children": [label(target[1], 260, INK)]},
            {"name": "Langkah", "active": False, "rect": rect((0, 60), (960, 820)), "components": [
                {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
                {"type": "SwitchSprites", "id": "holder", "fields": {
                    "parent": {"ref": "game"}, "_spriteList": ["Sprites/panel-inset"] * len(steps)}},
                {"type": "GridLayoutGroup", "fields": {"cellSize": [440, 150], "spacing": [32, 32],
                                                       "constraint": "FixedColumnCount", "constraintCount": 2,
                                                       "childAlignment": "MiddleCenter"}}],
             "children": buttons},
            draggable(tool[0], tool[1], (0, -440), drop_piece("tool", tag), 220)]
    if follower:  # kept under the target, so it hides with it once the tool has landed
        add_follower(kids, follower, holder=kids[1])
    lay = level(name, "DragAndSequence", {
        "nextInstructionText": next_text, "casette": {"ref": "target"}, "casettes": {"ref": "holder"},
        "pencil": {"ref": "tool"}, "_sequenceButtonList": [{"ref": "s%d" % i} for i in range(len(steps))],
        "targetList": [{"ref": "tool"}]}, kids, instruction, hint, difficulty)
    solve = ['drag %s to %s' % (at(name, tool[0]), at(name, target[0])), 'expect-active %s' % at(name, "Langkah")] + \
        ['tap %s' % at(name, "Langkah/Langkah %d" % (i + 1)) for i in range(len(steps))]
    wrong = ['drag %s to %s' % (at(name, tool[0]), at(name, target[0])),
             'tap %s' % at(name, "Langkah/Langkah %d" % len(steps))]
    return lay, solve, wrong


def piggy_level(name, instruction, hint, difficulty, picture, inside, shakes, decoy_caption, tally=None, extra=None,
                decoy_pic=None):
    """AnimationShake: every shake wiggles the picture (the "Piggy Shake" animation); after
    `shakes` shakes it tips over and what was inside ('Koin') shows. The decoy costs a move.
    `tally` (prefix, start, gain): a line that counts what came out; the shake detector's
    view (CoinCounterView) adds the gain once the last shake lands."""
    holder = emoji(picture[0], picture[1], (0, 60), 440, extra=[
        {"type": "Animator", "id": "anim", "fields": {"controller": "Animations/Piggy Shake"}},
        {"type": "Gesture", "id": "gesture", "fields": dict({"parent": {"ref": "game"}, "maxShakeCounter": shakes},
                                                            **({"view": {"ref": "tally"}} if tally else {}))}])
    holder["children"] = holder.get("children", []) + [
        {"name": "Koin", "active": False, "rect": rect((0, -300), (240, 200)),
         "components": [{"type": "Text", "fields": {"text": inside, "fontSize": 160, "color": INK,
                                                    "alignment": "MiddleCenter", "raycastTarget": False}}]}]
    kids = list(extra or []) + [holder,
            {"name": "Godaan Piece", "rect": rect((0, -460), (10, 10)), "components": [
                {"type": "ComponentObject", "id": "decoy", "fields": {"parent": {"ref": "game"}}}]},
            decoy_picture(decoy_pic, "decoy") if decoy_pic else decoy("Godaan", decoy_caption, (0, -440), "decoy")]
    if tally:
        kids.insert(0, text("Hitungan", "", (0, 500), (720, 100), font=52, extra=[
            {"type": "CoinCounter", "id": "count", "fields": {"prefixString": tally[0], "counter": tally[1]}},
            {"type": "CoinCounterView", "id": "tally", "fields": {"parent": {"ref": "game"}, "counterValue": tally[2],
                                                                 "counterParent": {"ref": "count"}}}]))
    lay = level(name, "AnimationShake", {"animatorTarget": {"ref": "anim"}, "targetList": [{"ref": "gesture"}]},
                kids, instruction, hint, difficulty)
    solve = ['shake', 'wait 0.8'] * (shakes - 1) + ['shake', 'wait 2']
    if tally:  # the last shake counted what came out
        solve.append('expect-text %s "%s %d"' % (at(name, "Hitungan"), tally[0], tally[1] + tally[2]))
    wrong = ['shake', 'wait 0.8', 'tap %s' % at(name, decoy_pic[0] if decoy_pic else "Godaan")]
    return lay, solve, wrong


def slide_level(name, instruction, hint, difficulty, goal, sliders, roller, decoy_caption, reading="1 0 0", extra=None):
    """AcceleroMultipleObjects: tilting the phone slides `sliders` towards the goal on the
    right; once one is within reach the level is won. An Accelerometer rolls `roller` along
    the lower track for show. The decoy (pushing by hand) costs a move."""
    kids = list(extra or []) + [emoji(goal[0], goal[1], (400, 120), 220, node_id="goal")]
    for i, (n, ch, x) in enumerate(sliders):
        kids.append(emoji(n, ch, (x, 120), 160, node_id="s%d" % i))
    kids.append(emoji(roller[0], roller[1], (-420, -140), 130, node_id="roller"))
    kids += [
        {"name": "Sensor", "components": [
            {"type": "AcceleroMultipleObjects", "id": "sensor", "fields": {
                "parent": {"ref": "game"}, "positionLimit": {"ref": "goal"}, "moveType": "Horizontal",
                "objectList": [{"ref": "s%d" % i} for i in range(len(sliders))], "acceleroLimit": 170,
                "speedMove": 900, "OnReachLimit": [call("sensor", "ReportSuccess")]}},
            {"type": "Accelerometer", "fields": {"parent": {"ref": "game"}, "testObject": {"ref": "roller"},
                                                 "moveType": "Horizontal", "acceleroLimit": 800, "speedMove": 900}}]},
        decoy("Godaan", decoy_caption, (0, -420), "sensor", style="secondary")]
    lay = level(name, "LevelParent", {}, kids, instruction, hint, difficulty)
    solve = ['tilt %s' % reading, 'wait 2', 'tilt 0 -1 0']
    wrong = ['tap %s' % at(name, "Godaan")]
    return lay, solve, wrong


def drive_level(name, instruction, hint, difficulty, mover, goal, back_caption, front_caption, steps=3, flip=False,
                extra=None):
    """MoveToPoints: a tap on the area behind the mover moves it to its next check point,
    past the last one it dashes off and wins; the area in front turns it round and, at the
    start, is a wrong move (it rolls back). `flip` mirrors a picture that faces left, so
    that the mover faces the way it goes."""
    x0, step = -220, 200

    def area(name_, node_id, pivot, caption, back):
        return {"name": name_, "id": node_id, "rect": dict(rect((x0, 60), (300, 440)), pivot=pivot), "components": [
            {"type": "Image", "fields": {"sprite": "Sprites/panel-inset"}},
            {"type": "Button", "fields": {"onClick": [call("mover", "MoveThisObject", back)]}}],
            "children": [text("Label", caption, (0, -56), (280, 80), font=44, anchors="top")]}

    picture_ = text("Gambar", mover[1], (0, 0), (240, 240), font=187, bold=False)
    if flip:
        picture_["rect"]["scale"] = [-1, 1]
    kids = list(extra or []) + [
        emoji(goal[0], goal[1], (420, 20), 220),
        area("Belakang", "back", [1, 0.5], back_caption, True),
        area("Depan", "front", [0, 0.5], front_caption, False),
        {"name": mover[0], "rect": rect((x0, 20), (240, 240)), "components": [
            {"type": "MoveToPoints", "id": "mover", "fields": {
                "parent": {"ref": "game"}, "speed": 0.4, "checkPointList": [step * k for k in range(steps)],
                "moveType": "Horizontal", "frontArea": {"ref": "front"}, "backArea": {"ref": "back"}}}],
         "children": [picture_]}]
    lay = level(name, "LevelParent", {}, kids, instruction, hint, difficulty)
    solve = []
    for _ in range(steps):
        solve += ['tap %s' % at(name, "Belakang"), 'wait 0.5']
    solve += ['wait 0.6']
    wrong = ['tap %s' % at(name, "Depan"), 'wait 0.5']
    return lay, solve, wrong
