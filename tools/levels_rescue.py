"""Turns a generated creature level into a rescue level: hostages to find, a safe place to bring
them to across the zone from the player, and a few of the level's creatures guarding it.

Called by level_kinds.apply for the numbers in a zone's "rescueLevels"; refuses (SystemExit) a
level without behaviour-tree creatures or one whose ground leaves no room for the layout.
"""
import math

HOSTAGE = "templates/rescue/Hostage.json"
SAFE_PLACE = "templates/rescue/SafePlace.json"
NEARBY_RADIUS = 20          # creatures spawned this close to the safe place must die before a win
GUARDS = 2                  # at least this many creatures spawn near the safe place
GUARD_RING = (8.0, 15.0)    # guards stand this far from the safe place: outside its ring, within reach
HOSTAGE_CLEARANCE = 2.0     # open ground around a hostage and the safe place's centre
MIN_FROM_PLAYER = 20.0
MIN_FROM_SAFE = 26.0
HOSTAGE_SPACING = 8.0


def hostage_health(zone_index):
    """Hostages of later zones take more: their creatures hit harder and come in bigger crowds."""
    return 60 + 20 * zone_index


def hostage_count(t):
    """Two hostages early in a zone, up to four at its end."""
    return min(4, 2 + int(t * 2.5))


def clear_of(rects, x, z, margin):
    return all(not (r[0] - margin <= x <= r[2] + margin and r[1] - margin <= z <= r[3] + margin) for r in rects)


def fail(level, why):
    raise SystemExit(f"levels_rescue: zone {level.zone_index + 1} level {level.number}: {why}")


def open_spot(level, rects, limit, accept, tries=400):
    """A random point of open ground inside the zone that `accept` takes; None when none is found."""
    for _ in range(tries):
        x, z = level.rng.uniform(-limit, limit), level.rng.uniform(-limit, limit)
        if clear_of(rects, x, z, HOSTAGE_CLEARANCE) and accept(x, z):
            return (round(x, 2), round(z, 2))
    return None


def place_safe_place(level, rects, limit):
    """Across the zone from the player: in the far third, as far from the spawn as the ground allows."""
    px, pz = level.player
    best = None
    for _ in range(200):
        x, z = level.rng.uniform(-limit * 0.7, limit * 0.7), level.rng.uniform(limit * 0.45, limit)
        if not clear_of(rects, x, z, 3.0):
            continue
        d = math.hypot(x - px, z - pz)
        if best is None or d > best[0]:
            best = (d, (round(x, 2), round(z, 2)))
    if best is None:
        fail(level, "no open ground for the safe place across the zone")
    return best[1]


def place_hostages(level, rects, limit, safe, count):
    px, pz = level.player
    spots = []
    for _ in range(count):
        spot = open_spot(level, rects, limit, lambda x, z: (
            math.hypot(x - px, z - pz) >= MIN_FROM_PLAYER
            and math.hypot(x - safe[0], z - safe[1]) >= MIN_FROM_SAFE
            and all(math.hypot(x - a, z - b) >= HOSTAGE_SPACING for a, b in spots)))
        if spot is None:
            fail(level, f"no open ground for hostage {len(spots) + 1} of {count}")
        spots.append(spot)
    return spots


def post_guards(level, rects, limit, safe, points, hostages):
    """Moves the creatures nearest the safe place onto the ground around it until GUARDS stand within
    the guard ring; the others keep their places."""
    def dist(p):
        return math.hypot(p["position"][0] - safe[0], p["position"][2] - safe[1])

    if len(points) < GUARDS:
        fail(level, f"{len(points)} creatures cannot post {GUARDS} guards")
    taken = [(p["position"][0], p["position"][2]) for p in points]
    standing = [p for p in points if dist(p) <= GUARD_RING[1]]
    for p in sorted((p for p in points if dist(p) > GUARD_RING[1]), key=dist)[: max(0, GUARDS - len(standing))]:
        def accept(x, z):
            r = math.hypot(x - safe[0], z - safe[1])
            return (GUARD_RING[0] <= r <= GUARD_RING[1]
                    and all(math.hypot(x - a, z - b) >= 2.0 for a, b in taken + hostages))
        spot = open_spot(level, rects, limit, accept)
        if spot is None:
            fail(level, "no open ground for the safe place's guards")
        taken.append(spot)
        p["position"] = [spot[0], 0, spot[1]]
        # A guard looks out from the safe place.
        p["rotation"] = [0, round(math.degrees(math.atan2(spot[0] - safe[0], spot[1] - safe[1])), 1), 0]


def apply(level):
    if not level.behaviour:
        fail(level, "a rescue level needs behaviour-tree creatures (the hostages become their targets)")
    doc = level.document
    component = doc["components"][0]
    if component["type"] != "LevelElimination":
        fail(level, f"expected an elimination level to turn, found {component['type']}")
    rects = level.layout.blockers(level.active)
    limit = level.layout.half - 4.0
    safe = place_safe_place(level, rects, limit)
    hostages = place_hostages(level, rects, limit, safe, hostage_count(level.t))
    spawn_node = next(c for c in doc["children"] if c["name"] == "EnemySpawnPoints")
    post_guards(level, rects, limit, safe, spawn_node["children"], hostages)

    names = [f"Hostage_{i + 1}" for i in range(len(hostages))]
    component.update({
        "type": "LevelRescue",
        "gameplayType": "Rescue",
        "_rescueObject": [f"Hostages/{n}" for n in names],
        "endPoint": "SafePlace",
        "enemyNearbyRescuePointRadius": NEARBY_RADIUS,
        "securedSound": "HostageSecured",
        # The HUD's take-them-home tutorial (the first rescue level a player reaches shows it).
        "levelStartEvent": [{"method": "GameplayUIManager.StartRescueTutorial"}],
    })
    # The hostages face the player's side of the zone, waiting.
    px, pz = level.player
    doc["children"].append({"name": "Hostages", "children": [
        {"template": HOSTAGE, "name": n, "position": [x, 0, z],
         "rotation": [0, round(math.degrees(math.atan2(px - x, pz - z)), 1), 0],
         "components": [{"type": "RescueObject", "maxHealth": hostage_health(level.zone_index)}]}
        for n, (x, z) in zip(names, hostages)]})
    doc["children"].append({"template": SAFE_PLACE, "name": "SafePlace", "position": [safe[0], 0, safe[1]]})
