#!/usr/bin/env python3
"""Checks which way the includes under src/ run.

  - the engine (src/platform/) includes nothing from the game;
  - core/ (the game's shared base) includes only itself and the engine;
  - no new circle between game folders: the folders that include each other today are listed below,
    and a circle that is not among them fails.

A folder is a file's directory under src/ ("ui/menus", "session"; "." for main.cpp and GameTypes).
Usage: python3 tools/check_layering.py [--src DIR]   (exit 1 and one line per fault when it fails)
"""
import argparse
import os
import re
import sys

ENGINE = "platform"
BASE = "core"

# The game's own knot: the session managers and the levels, actors, weapons and screens they drive
# call each other through the singletons the game names, so these folders may include each other.
# The behaviour-tree creatures belong to it too: levels hand them the spawning, their health calls
# their death, and they report back to the level and the session.
# The rest area is such a scene too: its host makes the player, its range spawns enemies and its
# views buy through the shop, while the session loads it.
# The tutorials too: they teach through the screens and the actors, and the screens start them.
KNOT = {"session", "levels", "enemies", "behaviour", "player", "weapons", "ui/gameplay", "ui/menus", "restarea",
        "tutorial"}

# Includes that close a circle outside the knot today. A new one fails, and so does an entry that
# no longer exists, so that the list only shrinks.
KNOWN_BACK_INCLUDES = {
    # The main menu's view manager opens the home screen when the menu starts.
    ("ui/views/UIManager.cpp", "ui/menus/MainView.h"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp")


def folder(path):
    return os.path.dirname(path) or "."


def in_folder(path, name):
    return path == name or path.startswith(name + "/")


def resolve(src, including, written):
    """The included file as a path under src/, or None when it is not a file of src/."""
    for candidate in (written, os.path.normpath(os.path.join(os.path.dirname(including), written))):
        if os.path.isfile(os.path.join(src, candidate)):
            return candidate
    return None


def read_includes(src):
    """Yields (including file, included file), both as paths under src/."""
    for directory, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(SOURCES):
                continue
            path = os.path.relpath(os.path.join(directory, name), src)
            with open(os.path.join(src, path), encoding="utf-8") as text:
                for line in text:
                    match = INCLUDE.match(line)
                    target = match and resolve(src, path, match.group(1))
                    if target:
                        yield path, target


def circles(edges):
    """The folder groups that reach each other (Tarjan's strongly connected components, size > 1)."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(group)

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return groups


def check(src):
    faults = []
    folder_edges = {}
    seen_back = set()
    for including, included in read_includes(src):
        if in_folder(including, ENGINE):
            if not in_folder(included, ENGINE):
                faults.append(f"engine includes the game: {including} -> {included}")
            continue
        if in_folder(included, ENGINE):
            continue
        if in_folder(including, BASE) and not in_folder(included, BASE):
            faults.append(f"core/ includes another game folder: {including} -> {included}")
        if (including, included) in KNOWN_BACK_INCLUDES:
            seen_back.add((including, included))
            continue
        a, b = folder(including), folder(included)
        if a != b:
            folder_edges.setdefault((a, b), []).append(f"{including} -> {included}")
    for group in circles(folder_edges):
        if group <= KNOT:
            continue
        ties = [tie for (a, b), found in sorted(folder_edges.items())
                if a in group and b in group and not (a in KNOT and b in KNOT) for tie in found[:2]]
        more = f" and {len(ties) - 8} more" if len(ties) > 8 else ""
        faults.append(f"new circle between {', '.join(sorted(group))}: " + "; ".join(ties[:8]) + more)
    for including, included in sorted(KNOWN_BACK_INCLUDES - seen_back):
        faults.append(f"listed include is gone, remove it from KNOWN_BACK_INCLUDES: {including} -> {included}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    faults = check(os.path.normpath(parser.parse_args().src))
    for fault in faults:
        print(f"check_layering : {fault}", file=sys.stderr)
    if faults:
        return 1
    print("check_layering : includes run one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
