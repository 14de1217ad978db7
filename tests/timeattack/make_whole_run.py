#!/usr/bin/env python3
"""Writes scripts/whole-run.script: a whole time-attack run played through the input path
with the random source seeded (--seed 7), so the drawn levels are known. It asks the game
which level is on screen at each step (by running the script so far) and plays that level's
authored solve or wrong-move lines from assets/Levels/Tantangan/Paket 1. Run it again after
the pool or the draw changes:  tests/timeattack/make_whole_run.py [build/lumiray]"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LEVELS = os.path.join(ROOT, "assets", "Levels", "Tantangan", "Paket 1")
OUT = os.path.join(HERE, "scripts", "whole-run.script")
GAME = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "lumiray")
SEED = "7"


def moves(level, kind):
    """The taps and waits of a level's authored script (no scene load, no expectations)."""
    with open(os.path.join(LEVELS, "%s.%s.script" % (level, kind)), encoding="utf-8") as f:
        lines = [l.rstrip("\n") for l in f]
    return [l for l in lines if l and not l.startswith(("#", "scene", "expect", "wait 0.5"))]


def current_level(lines):
    """Runs the script so far; the batch position and name of the level last created."""
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "probe.script")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(lines + ["frames 1"]) + "\n")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        out = subprocess.run([GAME, "--headless", "--seed", SEED, "--scene", "Time Attack", "--data-dir",
                              os.path.join(data, "d"), "--script", script],
                             capture_output=True, text=True, env=env)
    found = re.findall(r"^(\d+): \[Level\] Tantangan/Paket 1/(.+)$", out.stdout + out.stderr, re.M)
    return int(found[-1][0]), found[-1][1]


# A level that waiting solves: a run-out countdown cannot be played on it. The pool has none
# (Kilat Lampu waits for its light, then needs a tap).
WAIT_SOLVES = set()


class Run:
    def __init__(self):
        self.s = []
        self.score = 0
        self.countdown = 5.0

    def clear(self, note):
        index, level = current_level(self.s)
        self.s.append("# %s: %s" % (note, level))
        self.s.extend(moves(level, "solve"))
        self.s.append('expect-log "Level Clear"')
        self.score += 100
        self.s.append('expect-text "Canvas/HUD/Score/Score Text" "%d"' % self.score)
        return index

    def clear_waiting_levels(self):
        while current_level(self.s)[1] in WAIT_SOLVES:
            if self.clear("a level that waiting solves, cleared first") == 4:
                self.after_batch()

    def after_batch(self):
        self.countdown *= 0.85
        self.s += ['expect-active "Canvas/Speed Notice"', "wait 1.2", 'expect-inactive "Canvas/Speed Notice"']

    def time_out(self, note):
        self.clear_waiting_levels()
        self.s += ["# %s: %s runs out of time" % (note, current_level(self.s)[1]),
                   "wait %.2f" % (max(self.countdown, 1.85) + 0.15)]

    def wrong(self, note):
        self.clear_waiting_levels()
        level = current_level(self.s)[1]
        self.s.append("# %s: %s, a wrong answer" % (note, level))
        self.s.extend(moves(level, "wrong"))
        self.s.append('expect-log "Wrong Move"')


def main():
    r = Run()
    r.s = ["# A whole time-attack run (lumiray --headless --seed 7 --scene \"Time Attack\"): a batch of",
           "# clears and the speed-up notice, a time-out, a wrong answer and a time-out to the game-over",
           "# panel, one paid continue, another clear, three time-outs and the end of the run.",
           "# Written by tests/timeattack/make_whole_run.py.",
           'expect-text "Canvas/HUD/Score/Score Text" "0"',
           'expect-text "Canvas/HUD/Timer Bar/Seconds" "5"']
    for i in range(5):
        r.clear("batch 1, level %d" % (i + 1))
        if i == 3:
            r.s.append('screenshot "time-attack-run.png"')
    r.s += ['expect-active "Canvas/Speed Notice"', 'screenshot "time-attack-speed-up.png"', "wait 1.2",
            'expect-inactive "Canvas/Speed Notice"']
    r.countdown *= 0.85
    r.s.append("clear-log")
    r.time_out("the first heart")
    r.s += ['expect-log "Timer has been Reset"', 'expect-active "Canvas/Explosion"',
            'screenshot "time-attack-explosion.png"', "wait 1.5",
            'expect-active "Canvas/HUD/Hearts/Heart 2"', 'expect-inactive "Canvas/HUD/Hearts/Heart 3"']
    r.wrong("the second heart")
    r.s += ["wait 1", 'expect-inactive "Canvas/HUD/Hearts/Heart 2"']
    r.time_out("the last heart")
    r.s += ["wait 1.5", 'expect-log "heart is zero!"',
            'expect-active "Canvas/Game Over Panel/Card/Try Again/Continue Button"',
            'expect-inactive "Canvas/Game Over Panel/Card/Game Over"',
            'expect-text "Canvas/Game Over Panel/Card/Score" "%d"' % r.score,
            'screenshot "time-attack-game-over.png"',
            "# one paid continue: 100 coins, three hearts, the next level",
            'tap "Canvas/Game Over Panel/Card/Try Again/Continue Button"',
            'expect-log "game resumed."',
            'expect-setting protected "lumiray coin" "400"',
            "wait 0.1",
            'expect-active "Canvas/HUD/Hearts/Heart 3"']
    if r.clear("after the continue") == 4:
        r.after_batch()
    for i in range(3):
        r.time_out("time-out %d of 3" % (i + 1))
    r.s += ["wait 1.5",
            'expect-inactive "Canvas/Game Over Panel/Card/Try Again"',
            'expect-active "Canvas/Game Over Panel/Card/Game Over/End Button"',
            'expect-text "Canvas/Game Over Panel/Card/Score" "%d"' % r.score,
            'screenshot "time-attack-final.png"',
            'tap "Canvas/Game Over Panel/Card/Game Over/End Button"',
            'expect-log "User haven\'t logged in to play games. Skipping to submit score"',
            'expect-setting protected "lumiray highscore" "%d"' % r.score]
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(r.s) + "\n")
    print("wrote", OUT)


if __name__ == "__main__":
    main()
