#!/usr/bin/env python3
"""Checks that the source folders include each other only downwards.

Reads every `#include "..."` under src/ and maps each file to its unit: src/app, src/platform
(with its sdl/ and web/ parts), src/engine, and each folder of src/game. A unit may include only
units of a lower layer, or of its own layer when the folders of that layer stay free of cycles.
The engine and the game reach the operating system only through the platform layer, so neither
includes a system or SDL header. The layers are written in src/game/README.md.

  tools/check_includes.py             fail (status 1) on an upward or cyclic include, naming it
  tools/check_includes.py --graph     print each unit and the units it includes
  tools/check_includes.py --root DIR  check the tree in DIR instead of this checkout
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Lowest first. Units of one layer may include each other as long as they form no cycle.
LAYERS = [
    ["engine"],
    ["platform"],
    ["game/state"],
    ["game/feedback"],
    ["game/level", "game/player", "game/enemies", "game/bosses", "game/progression", "game/daily",
     "game/tutorial", "game/online"],
    ["game/replay", "game/dev", "game/scenes"],
    ["app"],
]
RANK = {unit: rank for rank, layer in enumerate(LAYERS) for unit in layer}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<((?:unistd|fcntl|dirent|poll|pwd|netdb|ifaddrs|dlfcn|pthread|'
                            r'signal|windows)\.h|(?:sys|netinet|arpa|emscripten)/[^>]+|SDL[^>]*|emscripten\.h)>',
                            re.MULTILINE)


def unit_of(relative):
    """The unit of a path relative to src/, or None for a path outside the layers."""
    parts = pathlib.PurePosixPath(relative).parts
    if not parts:
        return None
    if parts[0] == "game":
        return "game/" + parts[1] if len(parts) > 2 else "game"
    return parts[0]


def read_tree(src):
    """{unit: {included unit: [(file, included path), ...]}}, [(file, system header), ...] and
    {unit: its first file}."""
    graph = {}
    system = []
    first = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        source = unit_of(relative)
        edges = graph.setdefault(source, {})
        first.setdefault(source, relative)
        text = path.read_text(encoding="utf-8")
        for included in INCLUDE.findall(text):
            target = unit_of(included)
            if target is None or target == source or not (src / included).exists():
                continue
            edges.setdefault(target, []).append((relative, included))
        if source == "engine" or source.split("/")[0] == "game":
            system += [(relative, header) for header in SYSTEM_INCLUDE.findall(text)]
    return graph, system, first


def find_cycle(graph):
    """One include cycle between units as a list of units, or None."""
    state = {}
    stack = []

    def visit(unit):
        state[unit] = "open"
        stack.append(unit)
        for target in sorted(graph.get(unit, {})):
            if state.get(target) == "open":
                return stack[stack.index(target):] + [target]
            if target not in state:
                found = visit(target)
                if found:
                    return found
        stack.pop()
        state[unit] = "done"
        return None

    for unit in sorted(graph):
        if unit not in state:
            found = visit(unit)
            if found:
                return found
    return None


def problems(graph, system, first):
    found = [f"src/{file}: includes <{header}>: only src/platform reaches the operating system"
             for file, header in system]
    for source in sorted(graph):
        if source not in RANK:
            found.append(f"src/{first[source]}: src/{source} is in no layer (src/game/README.md lists them)")
            continue
        for target, uses in sorted(graph[source].items()):
            if target not in RANK:
                found.append(f"src/{uses[0][0]}: includes {uses[0][1]}, which is in no layer")
            elif RANK[target] > RANK[source]:
                for file, included in uses:
                    found.append(f"src/{file}: includes {included} from a layer above src/{source}")
    cycle = find_cycle(graph)
    if cycle:
        steps = []
        for a, b in zip(cycle, cycle[1:]):
            file, included = graph[a][b][0]
            steps.append(f"  src/{file} includes {included}")
        found.append("include cycle " + " -> ".join(cycle) + ":\n" + "\n".join(steps))
    return found


def main(argv):
    root = pathlib.Path(argv[argv.index("--root") + 1]) if "--root" in argv else ROOT
    graph, system, first = read_tree(root / "src")
    if "--graph" in argv:
        for source in sorted(graph):
            print(f"{source}: {' '.join(sorted(graph[source])) or '-'}")
        return 0
    found = problems(graph, system, first)
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
