#!/usr/bin/env python3
"""Fails when the folders of src/ include each other in a cycle.

A folder is a top-level folder of src/ (play, energy, ...) or a subfolder of src/platform
(platform/ui, platform/input, ...). Every `#include "..."` line of a source or header file
is an edge from its file's folder to the included file's folder; tests/ folders inside src/
are left out. A cycle is named with the include lines that make each of its steps.

usage: check_includes.py [SRC_DIR]   (default: the src/ beside this repository's tests/)
"""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')


def folder_of(rel):
    """The folder a path relative to src/ belongs to, or None for a file at the top."""
    parts = rel.replace(os.sep, '/').split('/')
    if len(parts) < 2:
        return None
    if parts[0] == 'platform' and len(parts) > 2:
        return 'platform/' + parts[1]
    return parts[0]


def include_graph(src):
    """{from folder: {to folder: [\"file:line includes target\", ...]}}"""
    graph = collections.defaultdict(lambda: collections.defaultdict(list))
    for here, dirs, files in os.walk(src):
        dirs[:] = sorted(d for d in dirs if d != 'tests')
        for name in sorted(files):
            if not name.endswith(SUFFIXES):
                continue
            path = os.path.join(here, name)
            rel = os.path.relpath(path, src)
            source = folder_of(rel)
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if os.path.isfile(os.path.join(src, target)):
                        target_rel = target
                    elif os.path.isfile(os.path.join(here, target)):
                        target_rel = os.path.relpath(os.path.join(here, target), src)
                    else:
                        continue  # a library header
                    dest = folder_of(target_rel)
                    if source and dest and source != dest:
                        graph[source][dest].append(f'src/{rel}:{number} includes "{target}"')
    return graph


def strongly_connected(graph):
    """Tarjan's components with more than one folder, each sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, {})):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    nodes = set(graph) | {w for edges in graph.values() for w in edges}
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return sorted(found)


def shortest_cycle(graph, component):
    """A shortest closed walk from the component's first folder back to itself."""
    start = component[0]
    members = set(component)
    previous = {}
    queue = collections.deque([start])
    while queue:
        v = queue.popleft()
        for w in sorted(graph.get(v, {})):
            if w not in members:
                continue
            if w == start:
                path = [v]
                while path[-1] != start:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if w not in previous:
                previous[w] = v
                queue.append(w)
    return [start]


def report(src):
    graph = include_graph(src)
    lines = []
    for component in strongly_connected(graph):
        cycle = shortest_cycle(graph, component)
        lines.append('include cycle: ' + ' -> '.join(cycle))
        if len(component) > len(cycle) - 1:
            lines.append('  (folders in the same knot: ' + ', '.join(component) + ')')
        for a, b in zip(cycle, cycle[1:]):
            lines.append(f'  {a} -> {b}:')
            lines.extend('    ' + where for where in graph[a][b])
    return lines


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src')
    if not os.path.isdir(src):
        print(f'check_includes: no folder {src}', file=sys.stderr)
        return 2
    lines = report(src)
    if lines:
        print('\n'.join(lines))
        return 1
    print('no include cycle between the folders of src/')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
