#!/usr/bin/env python3
"""Fails when the folders of src/engine include each other in a cycle, or when game code includes a backend.

The folder graph is read from the #include lines; a cycle means two folders can no longer be understood,
built or replaced one without the other.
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

for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
