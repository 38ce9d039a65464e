#!/usr/bin/env python3
"""Fails when an object of the engine or the game library was compiled with an SDL header.

Reads ninja's record of the headers each object was built from; the SDL backend must show some, so a scan that
sees nothing cannot pass.
Usage: check_sdl_headers.py NINJA BUILD_DIR
"""
import subprocess
import sys

ninja, build = sys.argv[1], sys.argv[2]
deps = subprocess.run([ninja, "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout

headers: dict[str, list[str]] = {}
current = None
for line in deps.splitlines():
    if line and not line[0].isspace():
        current = line.split(":", 1)[0]
        headers[current] = []
    elif line.strip() and current:
        headers[current].append(line.strip())


def sdl_headers(library: str) -> tuple[int, dict[str, list[str]]]:
    objects = {o: h for o, h in headers.items() if f"CMakeFiles/{library}.dir/" in o}
    return len(objects), {o: [h for h in hs if "/SDL2/" in h] for o, hs in objects.items()}


problems = []
for library in ("engine", "game"):
    count, found = sdl_headers(library)
    if count == 0:
        problems.append(f"{library}: no objects recorded (build it first)")
    for obj, hs in found.items():
        if hs:
            problems.append(f"{obj} includes {hs[0]}")
count, found = sdl_headers("backend_sdl")
if count == 0 or not any(found.values()):
    problems.append("backend_sdl: no SDL header recorded, so the scan cannot be trusted")

for p in problems:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
