#!/usr/bin/env python3
"""Checks make-levels' variety rules on small made-up campaigns: it refuses a third level of one
family in a package, a twist used twice, a level without a family and a third decoy button in a
package (a lone wrong button that also shows a line counts), a campaign with jokes in fewer than a
quarter of its levels or a joke listed for no level, and lets through what keeps to the rules (two of a
family, choices that are not decoys, jokes in exactly a quarter)."""
import importlib.machinery
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
make = importlib.machinery.SourceFileLoader("make_levels", os.path.join(HERE, "make-levels")).load_module()
from layout_kit import button, call, level  # noqa: E402


def row(package, name, decoy=0):
    return (package, name, "LevelParent", "Easy", "", "", False, make.FAMILIES[name][0] if name in make.FAMILIES
            else "", decoy)


def with_buttons(*ops, line=False):
    """A level of captioned buttons, one for each op; `line`: each also shows a line of text."""
    kids = [button("Tombol %d" % i, (0, 0), caption="Tombol %d" % i,
                   on_click=[call("game", op)] + ([call("teguran", "SetActive", True)] if line else []))
            for i, op in enumerate(ops)]
    return level("Contoh", "LevelParent", {}, kids, "Soal", "Petunjuk", "Easy")


class VarietyRules(unittest.TestCase):
    def setUp(self):
        self.saved = dict(make.FAMILIES)
        make.FAMILIES.clear()
        make.FAMILIES.update({"A": ("shake", "a"), "B": ("shake", "b"), "C": ("shake", "c"), "D": ("wait", "d"),
                              "E": ("wait", "a"), "F": ("count", "f")})
        self.saved_humour = dict(make.HUMOUR)
        make.HUMOUR.clear()
        make.HUMOUR.update({"A": "a pun"})

    def tearDown(self):
        make.FAMILIES.clear()
        make.FAMILIES.update(self.saved)
        make.HUMOUR.clear()
        make.HUMOUR.update(self.saved_humour)

    def refused(self, rows, *args):
        *given, words = args
        with self.assertRaises(SystemExit) as e:
            make.check_variety(rows, *given)
        for w in words:
            self.assertIn(w, str(e.exception))

    def test_refusals(self):
        cases = [
            ([row(1, "A"), row(1, "B"), row(1, "C")], ["Paket 1", "shake", "A, B, C"]),
            ([row(1, "A"), row(2, "E")], ["E uses the twist a of A"]),
            ([row(1, "A"), row(1, "Z")], ["Z has no twist family"]),
            ([row(3, "A", 1), row(3, "B", 1), row(3, "D", 1)], ["Paket 3 has 3 decoy buttons"]),
        ]
        for rows, words in cases:
            with self.subTest(words=words):
                self.refused(rows, words)

    def test_humour(self):
        five = [row(1, "A"), row(1, "B"), row(2, "C"), row(2, "D"), row(2, "F")]
        self.refused(five, ["only 1 of 5 levels use wordplay"])
        make.HUMOUR["Z"] = "a level renamed since"
        self.refused(five[:4], ["Z is listed in tools/levels/humour.py but is no campaign level"])
        del make.HUMOUR["Z"]
        make.HUMOUR["F"] = "a joke line"
        make.check_variety(five)
        self.assertEqual(make.humoured(five), 2)

    def test_sensors_and_types(self):
        rows = [row(4, "A"), row(4, "B"), row(4, "D"), row(4, "F")]
        self.refused(rows, {"A": True, "B": True, "D": True, "F": True}, ["Paket 4 has 4 levels that need the motion sensors"])
        make.check_variety(rows, {"A": True, "B": True, "D": True})
        every = make.example_types()
        self.refused([row(1, "A")], {}, every - {"DragAndSequence"}, ["no campaign level uses DragAndSequence"])
        make.check_variety([row(1, "A")], {}, every)
        self.assertTrue(make.component_types({"components": [{"type": "Gesture"}], "children": [
            {"components": [{"type": "Text", "fields": {"font": {"type": "x"}}}]}]}) >= {"Gesture", "Text"})

    def test_what_keeps_to_the_rules_passes(self):
        make.check_variety([row(1, "A", 1), row(1, "B", 1), row(2, "C"), row(2, "D")])

    def test_decoy_is_a_lone_wrong_button(self):
        self.assertEqual(make.decoys(with_buttons("OnWrongMove")), 1)
        # A question's wrong choices beside each other are choices, not a decoy.
        self.assertEqual(make.decoys(with_buttons("OnWrongMove", "OnWrongMove", "OnButtonClick")), 0)
        self.assertEqual(make.decoys(with_buttons("OnButtonClick")), 0)
        # The scolding line a decoy shows does not hide it; beside another such button it is a choice.
        self.assertEqual(make.decoys(with_buttons("OnWrongMove", "OnButtonClick", line=True)), 1)
        self.assertEqual(make.decoys(with_buttons("OnWrongMove", "OnWrongMove", line=True)), 0)
        self.assertEqual(make.decoys(with_buttons("OnButtonClick", line=True)), 0)
        # A board's numbered square that costs a move names no move: not a decoy.
        board = with_buttons("OnWrongMove", "OnButtonClick", line=True)
        square = next(k for k in board["root"]["children"] if k["name"] == "Tombol 0")
        square["children"][0]["components"][0]["fields"]["text"] = "3"
        self.assertEqual(make.decoys(board), 0)


if __name__ == "__main__":
    unittest.main()
