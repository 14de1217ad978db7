#!/usr/bin/env python3
"""Writes assets/Scenes/Time Attack.json, the challenge scene: the level panel, the HUD
(pause, three hearts, the stopwatch with its countdown bar and seconds, the score), the
speed-up notice, the explosion, the game-over panel (ChalengeGameOver) and the sliding pause
panel (ChalengeQuitMenu), driven by TimeAttackControl. Run this again after changing it."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Scenes", "Time Attack.json"))
INK = "#1b2a4a"
PAPER = "#ffffff"
NIGHT = "#1b2a4a8c"


def rect(pos=(0, 0), size=(100, 100), anchors=None, **extra):
    r = {"pos": list(pos), "size": list(size)}
    if anchors:
        r["anchors"] = anchors
    r.update(extra)
    return r


def image(sprite, raycast=False, aspect=False, color=None):
    f = {"sprite": sprite, "raycastTarget": raycast} if sprite else {"raycastTarget": raycast}
    if aspect:
        f["preserveAspect"] = True
    if color:
        f["color"] = color
    return {"type": "Image", "fields": f}


def text_comp(value, size, color=INK, bold=True, align="MiddleCenter", comp_id=None, best_fit=False):
    f = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        f["fontStyle"] = "Bold"
    if best_fit:
        f.update({"bestFit": True, "bestFitMinSize": 24})
    c = {"type": "Text", "fields": f}
    if comp_id:
        c["id"] = comp_id
    return c


def node(name, r, components=None, children=None, node_id=None, active=True, comment=None):
    n = {"name": name, "rect": r}
    if node_id:
        n["id"] = node_id
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if comment:
        n["comment"] = comment
    return n


# Labels reach 4.5:1 on the button's base colour (docs/style.md): Ink on Leaf, Sky, Coral and Sun.
LABEL_COLOR = {"primary": INK, "secondary": INK, "danger": INK, "coin": INK}


def label(value, size=48, color=INK, pos=(0, 0), box=None):
    r = {"anchors": "stretch"} if box is None else rect(pos, box)
    return node("Label", r, [text_comp(value, size, color)])


def button(name, pos, style, caption, on_click, size=(420, 176), button_id=None, node_id=None, children=None):
    b = {"type": "Button", "fields": {"onClick": on_click, "pressedSprite": "Sprites/button-%s-pressed" % style,
                                      "disabledSprite": "Sprites/button-%s-disabled" % style}}
    if button_id:
        b["id"] = button_id
    kids = [label(caption, 52, LABEL_COLOR[style])] if caption is not None else []
    return node(name, rect(pos, size), [image("Sprites/button-%s-normal" % style, raycast=True), b],
                kids + (children or []), node_id=node_id)


def call(target, op, arg=None):
    c = {"target": target, "op": op}
    if arg is not None:
        c["arg"] = arg
    return c


def overlay():
    return node("Overlay", {"anchors": "stretch"}, [image("Sprites/overlay", raycast=True, color=NIGHT)])


def hud():
    hearts = []
    slots = []
    for i, x in enumerate((-60, 0, 60)):
        slots.append(node("Slot %d" % (i + 1), rect((x, 0), (56, 54)), [image("Sprites/heart-empty", aspect=True)]))
        hearts.append(node("Heart %d" % (i + 1), rect((x, 0), (56, 54)), [image("Sprites/heart", aspect=True)]))
    return node("HUD", {"anchors": "top-stretch", "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 240]},
                [image("Sprites/hud-bar")], [
        node("Pause Button", rect((128, -160), (160, 172), "top-left"), [
            image("Sprites/icon-pause", raycast=True),
            {"type": "Button", "id": "pauseButton",
             "fields": {"onClick": [call("quitMenu", "CallPauseMenu")], "pressedSprite": "Sprites/icon-pause-pressed",
                        "disabledColor": "#ffffff80"}}]),
        node("Heart Slots", rect((326, -160), (180, 60), "top-left"), children=slots,
             comment="The empty hearts behind the row: a lost heart leaves its outline."),
        node("Hearts", rect((326, -160), (180, 60), "top-left"),
             [{"type": "HeartHandler", "id": "hearts", "fields": {"heartHUD": {"ref": "heartRow"}}}],
             hearts, node_id="heartRow", comment="HeartHandler: its children are the hearts, index 0 first."),
        node("Stopwatch", rect((474, -160), (76, 78), "top-left"), [image("Sprites/stopwatch", aspect=True)]),
        node("Timer Bar", rect((682, -160), (300, 44), "top-left"), [image("Sprites/timer-bar-back")], [
            node("Track", {"anchors": "stretch", "offsetMin": [6, 6], "offsetMax": [-6, -6]}, children=[
                node("Fill", {"anchors": "stretch", "pivot": [0, 0.5]}, [image("Sprites/timer-bar-fill")],
                     node_id="timerFill",
                     comment="Its width offset runs from 0 to -275 over a level's countdown."),
            ]),
            # Paper seconds on an Ink chip: the bar behind them turns from Leaf to Ink as it runs out.
            node("Seconds Chip", rect((0, 0), (64, 36)), [image(None, color=INK)]),
            node("Seconds", {"anchors": "stretch"}, [text_comp("5", 34, PAPER, comp_id="timerText")]),
        ]),
        node("Score", rect((-130, -160), (180, 84), "top-right"), [image("Sprites/counter-pill")], [
            node("Star", rect((34, 0), (56, 56), "left"), [image("Sprites/star", aspect=True)]),
            node("Score Text", rect((68, 0), (104, 70), "left", pivot=[0, 0.5]),
                 [text_comp("0", 38, PAPER, align="MiddleLeft", comp_id="scoreText", best_fit=True)]),
        ]),
    ])


def speed_notice():
    return node("Speed Notice", rect((0, 420), (1000, 200)), [image("Sprites/notice")], [
        node("Text", rect((0, 0), (940, 180)),
             [text_comp("Hebat !!\nSpeed bertambah 15 % ", 56, PAPER, comp_id="speedText")]),
    ], node_id="speedNotice", comment="Shown for 1.15 s after a batch, while the countdown is frozen.")


def explosion():
    return node("Explosion", rect((0, 120), (10, 10), scale=2),
                [{"type": "SkeletonView", "id": "explosion",
                  "fields": {"skeleton": "Animations/Explosion", "loop": False}}],
                active=False, comment="Played once as \"animation\" when a countdown runs out.")


def game_over_panel():
    # The card sits low and the mascot with its bubble between it and the level's question,
    # so the question stays readable behind the overlay.
    card = node("Card", rect((0, -330), (940, 820)), [image("Sprites/popup")], [
        node("Header", rect((0, -10), (760, 170), "top"), [image("Sprites/popup-header-coral")], [
            node("Title", rect((0, 8), (700, 120)), [text_comp("Nyawa Habis!", 68, INK)])]),
        node("Score Label", rect((0, 220), (800, 64)), [text_comp("Skor", 44, INK, bold=False)]),
        node("Score", rect((0, 130), (800, 120)), [text_comp("0", 96, INK, comp_id="goScore")]),
        node("Best", rect((0, 50), (800, 56)), [text_comp("", 34, INK, bold=False, comp_id="goBest")]),
        node("Share Button", rect((-150, 130), (140, 150), "right"), [
            image("Sprites/icon-share", raycast=True),
            {"type": "Button", "id": "goShare", "fields": {"onClick": [call("gameOver", "OnShareButtonClick", False)],
                                                           "pressedSprite": "Sprites/icon-share-pressed"}}]),
        node("Try Again", {"anchors": "stretch"}, [{"type": "UiGroup", "id": "tryAgain"}], [
            button("Continue Button", (0, -60), "coin", None,
                   [call("gameOver", "OnConfirmButtonClick")], button_id="confirmButton", children=[
                       label("Lanjut", 52, INK, pos=(-50, 0), box=(260, 120)),
                       node("Price", rect((120, 0), (130, 72)), [image("Sprites/counter-pill")], [
                           node("Coin", rect((-36, 0), (48, 48)), [image("Sprites/coin", aspect=True)]),
                           node("Text", rect((20, 0), (70, 60)), [text_comp("100", 34, PAPER)])])]),
            button("End Button", (0, -250), "danger", "Selesai",
                   [call("control", "PlaySFXButton"), call("control", "OnEndGameButtonClicked")]),
        ]),
        node("Game Over", {"anchors": "stretch"}, [{"type": "UiGroup", "id": "finalGroup"}], [
            button("End Button", (0, -150), "primary", "Selesai",
                   [call("control", "PlaySFXButton"), call("control", "OnEndGameButtonClicked")]),
        ]),
    ])
    return node("Game Over Panel", {"anchors": "stretch"}, [
        {"type": "UiGroup", "id": "goGroup", "fields": {"alpha": 1, "interactable": True, "blocksInput": True}},
        {"type": "ChalengeGameOver", "id": "gameOver", "fields": {
            "continueText": "Nyawamu habis! Mau lanjut? Cuma sekali, lho.",
            "gameOverText": "Seru, kan? Coba lagi nanti, ya!",
            "bubbleText": {"ref": "bubble"}, "scoreText": {"ref": "goScore"}, "loseAvatar": {"ref": "loseAvatar"},
            "tryAgainParent": {"ref": "tryAgain"}, "gameOverParent": {"ref": "finalGroup"},
            "_canvas": {"ref": "goGroup"}, "confirmButton": {"ref": "confirmButton"},
            "bestScoreText": {"ref": "goBest"}, "bestScoreFormat": "Rekor: {0}", "newBestText": "Rekor baru!",
            "shareButton": {"ref": "goShare"}, "titleShareText": "Bagikan skormu",
            "contentShareText": "Aku main Tantangan di Lumiray! Berani kalahkan skorku?"}}], [
        overlay(),
        node("Lose Avatar", rect((-320, 250), (250, 260)), [image("Mascot/lumiray-sad", aspect=True)], [
            node("Bubble", rect((440, 30), (600, 250)), [image("Sprites/bubble-left")], [
                node("Text", rect((10, 20), (520, 160)), [text_comp("", 40, INK, comp_id="bubble", best_fit=True)])]),
        ], node_id="loseAvatar"),
        card,
    ], node_id="gameOverPanel", comment="ChalengeGameOver; hidden it stays on at alpha 0.0015 and inert.")


def pause_panel():
    card = node("Card", rect((0, 0), (940, 820)), [image("Sprites/popup")], [
        node("Header", rect((0, -10), (760, 170), "top"), [image("Sprites/popup-header-sky")], [
            node("Title", rect((0, 8), (700, 120)), [text_comp("Jeda", 68, INK)])]),
        node("Body", rect((0, 150), (800, 150)),
             [text_comp("Waktunya berhenti dulu.\nLanjut kalau sudah siap!", 44, INK, bold=False)]),
        button("Resume Button", (0, -40), "primary", "Lanjut", [call("quitMenu", "ClosePopUpMenu")]),
        button("Menu Button", (0, -240), "danger", "Menu",
               [call("control", "PlaySFXButton"), call("quitMenu", "OnMainMenuButtonClick")]),
    ])
    return node("Pause Panel", {"anchors": "stretch"}, children=[
        node("Pause", {"anchors": "stretch"}, [
            {"type": "ChalengeQuitMenu", "id": "quitMenu", "fields": {
                "moveDuration": 0.45, "settingButton": {"ref": "pauseButton"}, "gameOver": {"ref": "gameOver"}}}],
             [overlay(), card]),
    ], node_id="pausePanel", comment="The holder ChalengeQuitMenu slides; it parks two screen widths to the right.")


def screenshot_share():
    return node("Screenshot Share", {"anchors": "stretch"},
                [{"type": "ScreenshotShare", "id": "share",
                  "fields": {"notice": {"ref": "shareNotice"}, "noticeText": {"ref": "shareNoticeText"}}}], [
        node("Notice", rect((0, -150), (1020, 200), "top"), [image("Sprites/notice")], [
            node("Text", {"anchors": "stretch", "offsetMin": [48, 24], "offsetMax": [-48, -24]},
                 [text_comp("", 34, PAPER, comp_id="shareNoticeText", best_fit=True)])], node_id="shareNotice"),
    ], comment="The screenshot share of the game-over panel and its notice.")


def scene():
    canvas = node("Canvas", {"anchors": "stretch"}, children=[
        node("Background", {"anchors": "stretch"}, [image("Sprites/background-game")]),
        node("Game Panel", {"anchors": "stretch"}, [{"type": "Animator", "fields": {"controller": "Animations/Shake"}}],
             node_id="gamePanel", comment="The level is created here, full screen."),
        hud(),
        speed_notice(),
        explosion(),
        pause_panel(),
        game_over_panel(),
        screenshot_share(),
    ])
    control = {"name": "Time Attack Control", "components": [{"type": "TimeAttackControl", "id": "control", "fields": {
        "defaultTimer": 5, "_levelCount": 5, "timerText": {"ref": "timerText"}, "timerBar": {"ref": "timerFill"},
        "scoreText": {"ref": "scoreText"}, "gamePanelRect": {"ref": "gamePanel"}, "heartHandler": {"ref": "hearts"},
        "increaseSpeedText": {"ref": "speedText"}, "increaseSpeedWarningPanel": {"ref": "speedNotice"},
        "gameOverPanel": {"ref": "gameOverPanel"}, "pauseMenu": {"ref": "quitMenu"},
        "explosion": {"ref": "explosion"}}}]}
    sound = {"name": "Sound Manager", "instance": "Templates/Sound Manager"}
    fanfare = {"name": "Fanfare Manager", "components": [
        {"type": "AudioSource", "fields": {"volume": 0.9}},
        {"type": "FanfareManager", "fields": {
            "levelCompleteFanfare": ["Sounds/fanfare Paket Komplit", "Sounds/fanfare Paket Komplit 2",
                                     "Sounds/fanfare Paket Komplit 3"],
            "gameOverFanfare": ["Sounds/fanfare game over", "Sounds/fanfare game over 2",
                                "Sounds/fanfare game over 3"],
            "_winFanfare": "Sounds/fanfare jawaban benar"}}]}
    return {"comment": "The time-attack challenge. Written by tests/timeattack/make_scene.py.",
            "nodes": [sound, canvas, fanfare, control]}


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", OUT)


if __name__ == "__main__":
    main()
