#!/usr/bin/env python3
"""The include check finds a cycle between folders, names its files, and passes a clean tree."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes  # noqa: E402


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)
    return root


class IncludeCheck(unittest.TestCase):
    def test_cases(self):
        cases = [
            ('layered', {'a/a.h': '', 'b/b.cpp': '#include "a/a.h"\n'}, []),
            ('two folders', {'a/a.cpp': '#include "b/b.h"\n', 'b/b.h': '#include "a/a.h"\n', 'a/a.h': ''},
             ['a -> b -> a', 'src/a/a.cpp:1 includes "b/b.h"', 'src/b/b.h:1 includes "a/a.h"']),
            ('platform subfolders are folders',
             {'platform/x/x.cpp': '#include "platform/y/y.h"\n', 'platform/y/y.h': '#include "platform/x/x.h"\n',
              'platform/x/x.h': ''},
             ['platform/x -> platform/y -> platform/x']),
            ('a game subfolder belongs to its folder',
             {'a/sub/s.h': '#include "a/a.h"\n', 'a/a.h': '#include "a/sub/s.h"\n'}, []),
            ('tests folders are left out',
             {'a/a.h': '', 'b/b.h': '#include "a/a.h"\n', 'a/tests/t.cpp': '#include "b/b.h"\n'}, []),
            ('a same-folder include by bare name',
             {'a/a.h': '', 'a/x.cpp': '#include "a.h"\n', 'b/b.h': '#include "a/a.h"\n'}, []),
            ('three folders',
             {'a/a.h': '#include "b/b.h"\n', 'b/b.h': '#include "c/c.h"\n', 'c/c.h': '#include "a/a.h"\n'},
             ['a -> b -> c -> a']),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                text = '\n'.join(check_includes.report(tree(files)))
                if not expected:
                    self.assertEqual(text, '')
                for piece in expected:
                    self.assertIn(piece, text)


if __name__ == '__main__':
    unittest.main()
