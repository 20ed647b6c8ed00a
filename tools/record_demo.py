#!/usr/bin/env python3
"""Records the help videos' demonstrations: the autoplay bot plays a level of the first zone
headless (`zintra --headless --autoplay --record-demo`) and every drawn object's pose is kept
15 times a second until just after the level is won; the result goes to
assets/demos/Level_<n>.json, which the help-video view plays back. A lost run is tried again with
the next seed.

    tools/record_demo.py 3 7             # levels 3 and 7 of the first zone (numbered from 1)
    tools/record_demo.py --seed 5 12     # start from seed 5
    tools/record_demo.py --binary build/release/zintra 3

Then run tools/make_help_videos.py, which lists the demonstrations in the help-video view."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

import autoplay_sweep as sweep

ROOT = sweep.ROOT
DEMOS = os.path.join(ROOT, "assets", "demos")
TRIES = 6


def record(binary, level, seed, timeout):
    """One run of the level; the demonstration's path when the bot won it, else None."""
    folder = tempfile.mkdtemp(prefix="demo-%02d-" % level)
    data = os.path.join(folder, "data")
    sweep.seed_store(data, 0, level - 1, (), 0)
    with open(os.path.join(folder, "script.txt"), "w") as f:
        f.write(sweep.script(0, level - 1, timeout).replace('{"quit": true}', '{"wait": 2}\n{"quit": true}'))
    out = os.path.join(folder, "demo.json")
    env = dict(os.environ, ZINTRA_AD_FILL_RATE="0")
    cmd = [binary, "--headless", "--autoplay", "--data-dir", data, "--seed", str(seed), "--script", "script.txt",
           "--record-demo", out]
    run = subprocess.run(cmd, cwd=folder, env=env, capture_output=True, text=True)
    end = os.path.join(folder, "end.json")
    won = run.returncode == 0 and os.path.exists(end) and "LevelCompleteView" in json.load(open(end)).get(
        "activeViews", [])
    if won and os.path.exists(out):
        return folder, out
    shutil.rmtree(folder, ignore_errors=True)
    return None, None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("levels", type=int, nargs="+", help="levels of the first zone, numbered from 1")
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "zintra"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=float, default=240)
    args = ap.parse_args()
    os.makedirs(DEMOS, exist_ok=True)
    failed = False
    for level in args.levels:
        for seed in range(args.seed, args.seed + TRIES):
            folder, out = record(args.binary, level, seed, args.timeout)
            if out:
                target = os.path.join(DEMOS, "Level_%d.json" % level)
                shutil.copyfile(out, target)
                shutil.rmtree(folder, ignore_errors=True)
                print("level %d: seed %d, %d bytes -> %s" % (level, seed, os.path.getsize(target),
                                                              os.path.relpath(target, ROOT)))
                break
        else:
            print("level %d: the bot did not win in %d tries" % (level, TRIES), file=sys.stderr)
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
