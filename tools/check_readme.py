#!/usr/bin/env python3
"""Checks that the shell command blocks of README.md work as written from the repository root.

The lines that run the game headless, and the sqlite3 and jq lines that read what it left, are
run, block by block and in order, with HOME set to a temporary folder so the user's own saves are
never touched. The others (setup, builds, tests, benchmarks, windowed runs) are checked for what
they name: the program, the repository files and the CMake presets.

  tools/check_readme.py [--build-dir DIR]

--build-dir stands in for build/release (the folder of the build under test). Exits 1 naming
README.md:LINE and the problem for each command that does not work.
"""
import argparse
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
README = ROOT / "README.md"
BUILD = "build/release/"
RUN_PROGRAMS = {"sqlite3", "jq"}
PRESET_KINDS = {"cmake": "configurePresets", "cmake --build": "buildPresets", "ctest": "testPresets"}
REPO_FOLDERS = {"examples", "tools", "assets", "scripts", "tests", "bench", "src"}


def command_lines(text):
    """(line number, command) for every command line of the ```sh blocks."""
    in_block = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("```"):
            in_block = not in_block and line.strip() == "```sh"
            continue
        if in_block and line.strip() and not line.lstrip().startswith("#"):
            yield number, line.strip()


def blocks(text):
    """The command lines grouped by block: later lines of a block may read what earlier ones wrote."""
    grouped, last = [], None
    for number, line in command_lines(text):
        if last is None or number != last + 1:
            grouped.append([])
        grouped[-1].append((number, line))
        last = number
    return grouped


def program_of(words):
    """The program a command line starts, past xvfb-run and its options."""
    i = 0
    if words and words[0] == "xvfb-run":
        i = 1
        while i < len(words) and words[i].startswith("-"):
            i += 2 if words[i] == "-s" else 1
    return words[i] if i < len(words) else "", words[i + 1:]


def is_run(words):
    program, args = program_of(words)
    if words[0] == "xvfb-run":
        return False  # a window: checked, not run
    return (program == BUILD + "zintra" and "--headless" in args) or program in RUN_PROGRAMS


def check(words, presets, build_dir):
    """Problems with what a line names, without running it."""
    problems = []
    program, args = program_of(words)
    if program.startswith(BUILD):
        path = Path(build_dir) / program[len(BUILD):]
    elif "/" in program:
        path = ROOT / program
    else:
        path = Path(shutil.which(program) or "")
    if not program or not path.is_file() or not os.access(path, os.X_OK):
        problems.append(f"no program '{program}'")
    kind = "cmake --build" if program == "cmake" and "--build" in args else program
    for i, arg in enumerate(args[:-1]):
        if arg == "--preset" and kind in PRESET_KINDS and args[i + 1] not in presets[PRESET_KINDS[kind]]:
            problems.append(f"no {PRESET_KINDS[kind][:-1]} '{args[i + 1]}'")
    for arg in args:
        if arg.split("/")[0] in REPO_FOLDERS and "/" in arg and not (ROOT / arg).exists():
            problems.append(f"no file '{arg}'")
    return problems


def run(line, build_dir, home):
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=str(home), TMPDIR=str(home))
    if line.startswith(BUILD):
        line = shlex.quote(str(build_dir).rstrip("/") + "/") + line[len(BUILD):]
    result = subprocess.run(["bash", "-c", line], cwd=ROOT, env=env, capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        tail = (result.stderr or result.stdout).strip().splitlines()[-3:]
        return [f"exit {result.returncode}: " + " | ".join(tail)]
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=str(ROOT / BUILD), help="the build folder standing in for build/release")
    options = parser.parse_args()
    presets_file = json.loads((ROOT / "CMakePresets.json").read_text())
    presets = {kind: {p["name"] for p in presets_file.get(kind, [])} for kind in PRESET_KINDS.values()}
    failures = 0
    for block in blocks(README.read_text()):
        with tempfile.TemporaryDirectory(prefix="zintra-readme-") as home:
            for number, line in block:
                words = shlex.split(line, comments=True)
                problems = check(words, presets, options.build_dir)
                if not problems and is_run(words):
                    problems = run(line, options.build_dir, Path(home))
                for problem in problems:
                    print(f"README.md:{number}: {problem}\n    {line}", file=sys.stderr)
                    failures += 1
    print(f"check_readme: {'every command works' if not failures else f'{failures} problem(s)'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
