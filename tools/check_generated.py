#!/usr/bin/env python3
"""Fails when a generated file in assets/ or content/ differs from what its generator writes today.

Every generator runs in a scratch copy of the tree, in the order below (the stage scripts write their scene
descriptions, build_scenes.py then writes every scene); any file that changed, appeared or disappeared is
reported. A hand edit to a generated file, or a source edited without rerunning its generator, fails here.
Usage: check_generated.py [REPOSITORY_ROOT]
"""
import filecmp
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

GENERATORS = ["make_sounds.py", "make_mood_sounds.py", "make_garden_sounds.py",
              "stage03.py", "stage05.py", "stage07.py", "stage11.py", "stage12.py", "stage_pictures.py",
              "build_scenes.py"]
CHECKED = ["assets", "content"]


def differences(left, right, prefix=""):
    cmp = filecmp.dircmp(left, right)
    found = [f"{prefix}{n}: only in the tree" for n in cmp.left_only]
    found += [f"{prefix}{n}: only after regenerating" for n in cmp.right_only]
    # dircmp compares by size and time first; compare the bytes.
    _, mismatch, errors = filecmp.cmpfiles(left, right, cmp.common_files, shallow=False)
    found += [f"{prefix}{n}: differs from what its generator writes" for n in mismatch + errors]
    for sub in cmp.common_dirs:
        found += differences(os.path.join(left, sub), os.path.join(right, sub), f"{prefix}{sub}/")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    with tempfile.TemporaryDirectory() as scratch:
        for folder in CHECKED + ["tools"]:
            shutil.copytree(root / folder, pathlib.Path(scratch) / folder)
        for generator in GENERATORS:
            run = subprocess.run([sys.executable, str(pathlib.Path(scratch) / "tools" / generator)], cwd=scratch,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{generator} failed:\n{run.stdout}{run.stderr}")
                return 1
        problems = []
        for folder in CHECKED:
            problems += differences(root / folder, pathlib.Path(scratch) / folder, folder + "/")
    for p in problems:
        print(p)
    if problems:
        print("edit the description, part or script, rerun its generator (tools/build_scenes.py last), "
              "and commit both")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
