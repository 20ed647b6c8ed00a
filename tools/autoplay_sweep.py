#!/usr/bin/env python3
"""Plays every level with the autoplay bot and tabulates the wins per zone.

Each level starts from a new player's record placed at that zone and level (only the pistol owned),
in a data folder of its own, and runs `zintra --headless --autoplay` with a script that opens the
level from the level selection (going on past the weapon recommendation where it comes first) and
waits for the level-complete or the revive/game-over view.

    tools/autoplay_sweep.py                      # all 100 levels, four at a time
    tools/autoplay_sweep.py -j4 --zones 1 3      # zones 1 and 3 only (numbered from 1)
    tools/autoplay_sweep.py --levels 1-2 5-20    # single levels, zone-level, numbered from 1
    tools/autoplay_sweep.py --own Ak47 --grenades 3   # also owning the AK-47 (in hand) and grenades

Exit status 0 when every level played was won, 1 otherwise. Python standard library only."""
import argparse
import concurrent.futures
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

import tutorial_gameplay
import tutorial_menus

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONFIG = os.path.join(ROOT, "assets", "config")
WIN = "Canvas/LevelCompleteView/Panel/NextButton"
LOSS = ["Canvas/ReviveView", "Canvas/GameoverView"]
WEAPON_TYPES = ["Pistol", "Shotgun", "Ak47", "Carbine", "Crossbow", "Flamethrower", "Knife"]
EXTRA_TYPES = ["Grenade", "NpcCharacter", "HealthKit", "Armour"]


def load(name):
    with open(os.path.join(CONFIG, name)) as f:
        return json.load(f)


def zone_count():
    return len(load("LevelData.json")["_zoneDataConfigs"])


def level_count(zone):
    return len(load("LevelData.json")["_zoneDataConfigs"][zone]["_levelDataConfigs"])


def new_record(zone, level, own=(), grenades=0):
    """A new player's record (the game's own defaults from the weapon tables) at zone and level,
    owning also the guns named in `own` (the last one in hand) and `grenades` grenades."""
    weapons = [{"type": WEAPON_TYPES.index(w["weaponType"]), "bullets": w.get("initialBullets", 0),
                "isUnlocked": bool(w.get("isInitialUnlock", False)), "isAvailable": False}
               for w in load("WeaponData.json")["_weaponDataConfigs"]]
    extras = [{"type": EXTRA_TYPES.index(e["extraWeaponType"]), "count": e.get("initialCount", 0),
               "remainingArmour": 0.0, "isUnlocked": False, "isAvailable": False}
              for e in load("ExtraWeaponData.json")["_weaponDataConfigs"]]
    record = {"zone": zone, "level": level, "weapons": weapons, "extraWeapons": extras}
    for name in own:
        weapons[WEAPON_TYPES.index(name)]["isUnlocked"] = True
        record["lastSelectedWeapon"] = WEAPON_TYPES.index(name)
    if grenades:
        extras[0].update(count=grenades, isUnlocked=True)
    return record


def seed_store(data_dir, zone, level, own, grenades):
    os.makedirs(data_dir, mode=0o700, exist_ok=True)
    db = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite3"))
    with db:
        db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, "
                   "type TEXT NOT NULL CHECK (type IN ('int', 'string')), value)")
        db.execute("INSERT OR REPLACE INTO prefs VALUES ('BasicTutorial', 'int', 0)")
        # Past the level's own tutorials too (none of them waits for a tap in the middle of a run),
        # and the level selection's, which would stand over the level buttons the sweep presses.
        for key in tutorial_gameplay.KEYS + tutorial_menus.KEYS:
            db.execute("INSERT OR REPLACE INTO prefs VALUES (?, 'int', 0)", (key,))
        db.execute("INSERT OR REPLACE INTO prefs VALUES ('PDATA', 'string', ?)",
                   (json.dumps(new_record(zone, level, own, grenades), separators=(",", ":")),))
    db.close()


def past_recommendation(zone, level):
    """In the first zone from its fourth level the weapon recommendation comes before the level
    (WeaponRecommendationView::IsRecommendationLevel); its continue button goes on."""
    if zone != 0 or level < 3:
        return []
    return [{"waitUntil": "GlobalCanvas/WeaponRecommendationView", "timeout": 10}, {"wait": 0.5},
            {"click": "NoButton"}]


def script(zone, level, timeout):
    lines = [
        {"waitUntil": "StartButton", "timeout": 20}, {"wait": 1.5},
        {"click": "StartButton"}, {"wait": 1},
        {"click": "LevelItem_%d_%d" % (zone + 1, level + 1)},
    ] + past_recommendation(zone, level) + [
        {"waitUntil": "Canvas/GameplayView", "timeout": 30},
        {"waitUntil": [WIN] + LOSS, "timeout": timeout},
        {"dump": "end.json"},
        {"quit": True},
    ]
    return "".join(json.dumps(line) + "\n" for line in lines)


def play(binary, zone, level, seed, timeout, keep, own, grenades):
    """Plays one level; returns (zone, level, outcome, game seconds, note)."""
    folder = tempfile.mkdtemp(prefix="sweep-%d-%02d-" % (zone + 1, level + 1))
    data = os.path.join(folder, "data")
    seed_store(data, zone, level, own, grenades)
    with open(os.path.join(folder, "script.txt"), "w") as f:
        f.write(script(zone, level, timeout))
    env = dict(os.environ, ZINTRA_AD_FILL_RATE="0")
    cmd = [binary, "--headless", "--autoplay", "--data-dir", data, "--seed", str(seed), "--script", "script.txt"]
    run = subprocess.run(cmd, cwd=folder, env=env, capture_output=True, text=True)
    outcome, seconds, note = "error", 0.0, ""
    end = os.path.join(folder, "end.json")
    if run.returncode == 0 and os.path.exists(end):
        with open(end) as f:
            dump = json.load(f)
        seconds = dump.get("time", 0.0)
        views = dump.get("activeViews", [])
        outcome = "won" if "LevelCompleteView" in views else "lost"
    elif "timed out" in run.stderr:
        outcome, seconds = "timeout", timeout
    if outcome == "error":
        note = (run.stderr.strip().splitlines() or ["exit %d" % run.returncode])[-1]
    if not keep:
        subprocess.run(["rm", "-rf", folder])
    else:
        note = (note + " " + folder).strip()
    return zone, level, outcome, seconds, note


def parse_levels(specs, zones):
    if not specs:
        return [(z, l) for z in zones for l in range(level_count(z))]
    out = []
    for spec in specs:
        z, l = spec.split("-")
        out.append((int(z) - 1, int(l) - 1))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("-j", "--jobs", type=int, default=4, help="levels played at once (default 4)")
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "zintra"))
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--timeout", type=float, default=900, help="game seconds a level may last (default 900)")
    ap.add_argument("--zones", type=int, nargs="*", help="zones to play, numbered from 1 (default all)")
    ap.add_argument("--levels", nargs="*", help="single levels as ZONE-LEVEL, numbered from 1")
    ap.add_argument("--own", nargs="*", default=[], choices=WEAPON_TYPES,
                    help="guns owned besides the pistol, with their starting ammunition; the last is in hand")
    ap.add_argument("--grenades", type=int, default=0, help="grenades owned (default none)")
    ap.add_argument("--keep", action="store_true", help="keep each level's folder (log, store, dump)")
    args = ap.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit("autoplay_sweep: no game binary at %s (build it first)" % args.binary)
    zones = [z - 1 for z in args.zones] if args.zones else list(range(zone_count()))
    levels = parse_levels(args.levels, zones)

    started = time.time()
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        jobs = [pool.submit(play, args.binary, z, l, args.seed, args.timeout, args.keep, args.own, args.grenades)
                for z, l in levels]
        for job in concurrent.futures.as_completed(jobs):
            z, l, outcome, seconds, note = job.result()
            results.append((z, l, outcome, seconds, note))
            print("%d-%02d %-7s %6.1f s  %s" % (z + 1, l + 1, outcome, seconds, note), flush=True)

    print("\nzone  won  played  not won")
    for z in sorted({r[0] for r in results}):
        rows = sorted(r for r in results if r[0] == z)
        lost = ["%d(%s)" % (r[1] + 1, r[2]) for r in rows if r[2] != "won"]
        print("%4d  %3d  %6d  %s" % (z + 1, len(rows) - len(lost), len(rows), " ".join(lost) or "-"))
    won = sum(1 for r in results if r[2] == "won")
    print("all   %3d  %6d   (%.0f s)" % (won, len(results), time.time() - started))
    return 0 if won == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
