#!/usr/bin/env python3
"""Fails when the folders of src/engine include each other in a cycle, when game code includes a backend,
when a file of src/game includes one of a folder above its own in GAME_ORDER, or when game files include
each other in a loop.

The graphs are read from the #include lines; a cycle means two folders (or files) can no longer be
understood, built or replaced one without the other.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
src = root / "src"
include = re.compile(r'^\s*#\s*include\s+"(engine/[^"]+)/[^/"]+"', re.M)

graph: dict[str, set[str]] = {}
for path in (src / "engine").rglob("*"):
    if path.suffix not in (".h", ".cpp"):
        continue
    folder = str(path.parent.relative_to(src))
    deps = graph.setdefault(folder, set())
    for dep in include.findall(path.read_text(encoding="utf-8")):
        if dep != folder:
            deps.add(dep)

problems = []
# A cycle exists when a folder reaches itself; report each one once, as the shortest loop.
for start in sorted(graph):
    paths = [[start]]
    seen = {start}
    found = None
    while paths and not found:
        nxt = []
        for p in paths:
            for d in sorted(graph.get(p[-1], ())):
                if d == start:
                    found = p + [d]
                    break
                if d not in seen:
                    seen.add(d)
                    nxt.append(p + [d])
            if found:
                break
        paths = nxt
    if found and min(found[:-1]) == start:
        problems.append("folder cycle: " + " -> ".join(found))

backend = re.compile(r'^\s*#\s*include\s+"engine/backends/', re.M)
for path in (src / "game").rglob("*"):
    if path.suffix in (".h", ".cpp") and backend.search(path.read_text(encoding="utf-8")):
        problems.append(f"game code includes a backend: {path.relative_to(root)}")

# src/game's folders, lowest first: a folder includes only itself and the folders before it. A lower folder
# that must tell a higher one something does it through an event or a small interface of its own.
GAME_ORDER = ["state", "play", "minigame", "puzzles", "ui", "services"]

game_include = re.compile(r'^\s*#\s*include\s+"(game/([a-z]+)/[^"]+)"', re.M)
upward = set()
files: dict[str, set[str]] = {}
for path in sorted((src / "game").rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    name = str(path.relative_to(src))
    folder = path.relative_to(src / "game").parts[0]
    if folder not in GAME_ORDER:
        problems.append(f"{name}: folder '{folder}' has no place in GAME_ORDER")
        continue
    module = name.rsplit(".", 1)[0]
    deps = files.setdefault(module, set())
    for header, dep in game_include.findall(path.read_text(encoding="utf-8")):
        if dep not in GAME_ORDER or GAME_ORDER.index(dep) > GAME_ORDER.index(folder):
            upward.add((name, header))
        target = header.rsplit(".", 1)[0]
        if target != module:
            deps.add(target)
for name, header in sorted(upward):
    problems.append(f"{name} includes {header}, a folder above its own (order: {' < '.join(GAME_ORDER)})")


def cyclic(graph: dict[str, set[str]]) -> set[str]:
    """The nodes that lie on a cycle (members of a strongly connected part larger than one)."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    stack: list[str] = []
    on_stack: set[str] = set()
    found: set[str] = set()
    counter = 0
    for root_node in sorted(graph):
        if root_node in index:
            continue
        work = [(root_node, iter(sorted(graph.get(root_node, ()))))]
        index[root_node] = low[root_node] = counter
        counter += 1
        stack.append(root_node)
        on_stack.add(root_node)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.append(member)
                    if member == node:
                        break
                if len(part) > 1:
                    found.update(part)
    return found


for module in sorted(cyclic(files)):
    problems.append(f"{module} is on an include cycle of game files (a header and its source count as one)")

for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
