#!/usr/bin/env python3
"""Fails when a source still asks the preprocessor whether a library is there.

The game's libraries bring their parts through their registration functions (each folder's
register.h, called by the app's set-up), and a library links what it uses: no build defines
a HAS_<library> macro, so an `#if` on one would drop its code without a word.

usage: check_presence_macros.py [ROOT]   (default: this repository; reads src/, tests/, tools/, bench/)
"""
import os
import re
import sys

CONDITION = re.compile(r'^\s*#\s*(if|elif|ifdef|ifndef)\b.*\b([A-Z0-9_]*HAS_[A-Z0-9_]+)\b')
SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')


def findings(root):
    found = []
    for top in ('src', 'tests', 'tools', 'bench'):
        for here, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d != 'node_modules')
            for name in sorted(files):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(here, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        m = CONDITION.match(line)
                        if m:
                            found.append(f'{os.path.relpath(path, root)}:{number} tests {m.group(2)}')
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    found = findings(root)
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} preprocessor test(s) of a library macro no build defines: link the library and '
              'call it, or register its part in its register.h')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
