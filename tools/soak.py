#!/usr/bin/env python3
"""Autoplay soak: the release game plays level after level headless for MINUTES, going home to the
main menu after each one, and the resident memory and the frame time are sampled there, at the same
point of every round trip. Prints them over time and exits 1 when either grows.

    tools/soak.py MINUTES [--binary build/release/zintra]

One game process plays from a new player's first level on; when every level is won, the next
process starts again from a new player, so a run of any length stays one long game at a time.
Growth: the median of the last third of a process's samples against that of its first third (the
first few samples, while caches fill, are left out). Python standard library only."""
import argparse
import json
import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

from autoplay_sweep import past_recommendation

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
END = ["Canvas/LevelCompleteView/Panel/NextButton", "Canvas/ReviveView", "Canvas/GameoverView"]
WARM_UP = 3             # samples left out while caches and pools fill
MEMORY_GROWTH = 0.10    # share of resident memory the last third may exceed the first by
MEMORY_SLACK_KB = 16384  # plus this much, for allocator noise
FRAME_GROWTH = 0.50     # share of frame time the same


def level_counts():
    with open(os.path.join(ROOT, "assets", "config", "LevelData.json")) as f:
        zones = json.load(f)["_zoneDataConfigs"]
    return [len(z["_levelDataConfigs"]) for z in zones]


def script(counts):
    """Every level in order, from the main menu and back to it, with a dump at the menu each time."""
    lines = [{"waitUntil": "StartButton", "timeout": 20}, {"wait": 1.5}]
    n = 0
    for zone, count in enumerate(counts):
        for level in range(count):
            n += 1
            lines += [
                {"click": "StartButton"}, {"wait": 1},
                {"click": "LevelItem_%d_%d" % (zone + 1, level + 1)},
            ] + past_recommendation(zone, level) + [
                {"waitUntil": "Canvas/GameplayView", "timeout": 30},
                {"waitUntil": END, "timeout": 900},
                {"click": "Canvas/LevelCompleteView/Panel/HomeButton"},
                {"waitUntil": "StartButton", "timeout": 20}, {"wait": 1.5},
                {"dump": "menu-%04d.json" % n},
            ]
    lines.append({"quit": True})
    return "".join(json.dumps(line) + "\n" for line in lines)


def resident_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def play(binary, deadline, counts):
    """One process until every level is won or the time is up; returns its samples
    (wall seconds, resident KB, ms per frame)."""
    folder = tempfile.mkdtemp(prefix="soak-")
    data = os.path.join(folder, "data")
    os.makedirs(data)
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite3"))
    with db:
        db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, "
                   "type TEXT NOT NULL CHECK (type IN ('int', 'string')), value)")
        db.execute("INSERT INTO prefs VALUES ('BasicTutorial', 'int', 0)")
        for key in ("LevelSelection", "DefenceLevels", "RescueLevels"):  # over the level buttons
            db.execute("INSERT INTO prefs VALUES (?, 'int', 0)", (key,))
        db.execute("INSERT INTO prefs VALUES ('num_lives', 'int', 1000000)")  # never short of a life
    db.close()
    with open(os.path.join(folder, "script.txt"), "w") as f:
        f.write(script(counts))
    env = dict(os.environ, ZINTRA_AD_FILL_RATE="0")
    cmd = [binary, "--headless", "--autoplay", "--seed", "7", "--data-dir", data, "--script", "script.txt"]
    game = subprocess.Popen(cmd, cwd=folder, env=env, stdout=subprocess.DEVNULL,
                            stderr=open(os.path.join(folder, "stderr.txt"), "w"))
    started, samples, n, last = time.time(), [], 0, None
    while game.poll() is None and time.time() < deadline:
        dump = os.path.join(folder, "menu-%04d.json" % (n + 1))
        if not os.path.exists(dump):
            time.sleep(0.02)
            continue
        kb = resident_kb(game.pid)
        now = time.time()
        time.sleep(0.05)  # the dump is written whole before the next frame
        with open(dump) as f:
            frame = json.load(f)["frame"]
        n += 1
        if last is not None and kb is not None and frame > last[1]:
            samples.append((now - started, kb, (now - last[0]) * 1000 / (frame - last[1])))
        last = (now, frame)
    if game.poll() is None:
        game.kill()
    game.wait()
    if game.returncode not in (0, -9):
        with open(os.path.join(folder, "stderr.txt")) as f:
            tail = f.read().strip().splitlines()[-3:]
        sys.exit("soak: the game ended with %d after %d levels:\n  %s" % (game.returncode, n, "\n  ".join(tail)))
    subprocess.run(["rm", "-rf", folder])
    return samples


def grown(samples):
    """The growth problems of one process's samples, as text."""
    kept = samples[WARM_UP:]
    if len(kept) < 6:
        return []
    third = len(kept) // 3
    first, last = kept[:third], kept[-third:]
    problems = []
    mem0, mem1 = statistics.median(s[1] for s in first), statistics.median(s[1] for s in last)
    if mem1 > mem0 * (1 + MEMORY_GROWTH) + MEMORY_SLACK_KB:
        problems.append("resident memory grew from %.1f to %.1f MB" % (mem0 / 1024, mem1 / 1024))
    ft0, ft1 = statistics.median(s[2] for s in first), statistics.median(s[2] for s in last)
    if ft1 > ft0 * (1 + FRAME_GROWTH):
        problems.append("frame time grew from %.3f to %.3f ms" % (ft0, ft1))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("minutes", type=float)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "zintra"))
    args = ap.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit("soak: no game binary at %s (build it first)" % args.binary)
    deadline = time.time() + args.minutes * 60
    counts = level_counts()
    problems, rounds, levels = [], 0, 0
    print("round  seconds  resident MB  ms/frame")
    while time.time() < deadline:
        rounds += 1
        samples = play(args.binary, deadline, counts)
        levels += len(samples)
        step = max(1, len(samples) // 10)
        for s in samples[::step]:
            print("%5d  %7.1f  %11.1f  %8.3f" % (rounds, s[0], s[1] / 1024, s[2]), flush=True)
        problems += ["round %d: %s" % (rounds, p) for p in grown(samples)]
    print("%d round(s), %d levels sampled" % (rounds, levels))
    for p in problems:
        print("soak: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
