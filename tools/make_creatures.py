#!/usr/bin/env python3
"""Writes the fifteen behaviour-tree creatures' templates, their animator graphs (one per family)
and the gameplay scene's table of them, plus the BehaviourArena and creature gallery scenes. Bodies
come from tools/make_creature_models.py; shadows, health bars and effects are those of the simple
enemies, read from their templates.
Run from anywhere: tools/make_creatures.py"""
import copy
import json
import os

from uikit import ROOT, canvas, finish, material, read, write

PLAYER_AND_ALLIES = 3328  # layers 8, 10 and 11: what a sight ray may hit as a target
OBSTACLES = 8193  # layers 0 and 13: what blocks a line of sight


def simple_enemy(name):
    with open(os.path.join(ROOT, "assets", "templates", "enemies", name + ".json")) as f:
        return json.load(f)


def child(template, name):
    return copy.deepcopy(next(c for c in template["children"] if c.get("name") == name))


def health_bar(template):
    bar = child(template, "HealthBar")
    # The behaviour creature's health lives on its bar, which the death hides.
    bar["components"] = [{"type": "EnemyHealth", "imageFill": "HealthBar/Fill", "effectBlood": ["BloodEffect"],
                          "effectCoin": "CoinEffect"}]
    return bar


def strike(name, radius, center, damage):
    # Off until the animation's blow switches it on for a moment.
    collider = {"type": "SphereCollider", "isTrigger": True, "radius": radius, "center": center, "enabled": False}
    return {"name": name, "layer": 9, "components": [collider, {"type": "DamagePlayerOnTrigger", "attackDamag": damage}]}


def skin(color, rim_power=2.0, outline=0.35, emission=False):
    """A creature material with the simple enemies' dark outline and white rim, so the figure
    stands off light grounds by its edge and off dark ones by its rim."""
    if emission:
        return material(color, emission=color + "FF")
    return {"color": color, "outlineColor": "#0A0A12", "outlineWidth": outline, "rimColor": "#FFFFFFE6",
            "rimPower": rim_power}


def palette(hide, dark, glow, mark, glowing_marks=False):
    """The four material slots of a creature body: hide, dark parts, eyes, markings."""
    return [skin(hide), skin(dark, rim_power=0.8), skin(glow, emission=True), skin(mark, emission=glowing_marks)]


# Each family's moves: the state names every class task plays, posed to fit the body.
FAMILY_POSES = {
    "Bull": {"Idle": {"type": "bob", "amplitude": 0.04}, "Attack": {"type": "swing", "angle": 50, "peak": 0.5},
             "AlertedSeePlayer": {"type": "hit", "amplitude": 0.35},
             "Call Nearby Enemy": {"type": "bob", "amplitude": 0.3, "frequency": 2}},
    "Humanoid": {"Attack": {"type": "lunge", "amplitude": 0.25, "peak": 0.3},
                 "AlertedSeePlayer": {"type": "hit", "amplitude": 0.2},
                 "Call Nearby Enemy": {"type": "swing", "angle": 30, "frequency": 2}},
    "Serpent": {"Idle": {"type": "swing", "angle": 12}, "Walk": {"type": "swing", "angle": 20, "frequency": 2},
                "Run": {"type": "swing", "angle": 25, "frequency": 3},
                "Attack": {"type": "lunge", "amplitude": 0.9, "peak": 0.35}},
    "Horror": {"Idle": {"type": "bob", "amplitude": 0.15}, "Walk": {"type": "bob", "amplitude": 0.12, "frequency": 2},
               "Run": {"type": "bob", "amplitude": 0.12, "frequency": 3},
               "Attack": {"type": "lunge", "amplitude": 0.5, "peak": 0.4}},
    "Garoo": {},
    "Sicklus": {"Attack": {"type": "swing", "angle": 60, "peak": 0.45}},
}
DEFAULT_POSES = {
    "Idle": {"type": "bob", "amplitude": 0.05}, "Walk": "walk", "Run": "run",
    "Attack": {"type": "lunge", "amplitude": 0.6, "peak": 0.4}, "Jump": {"type": "jump", "amplitude": 0.9},
    "Somersault": {"type": "spin", "frequency": 1, "axis": [1, 0, 0]},
    "AlertedSeePlayer": {"type": "hit", "amplitude": 0.3}, "AlertedNotSeePlayer": {"type": "swing", "amplitude": 0.4},
    "Call Nearby Enemy": {"type": "bob", "amplitude": 0.25, "frequency": 3}, "Die": "fall",
}
STATE_LENGTHS = {"Idle": 1.4, "Walk": 0.6, "Run": 0.45, "Attack": 0.6, "Jump": 0.7, "Somersault": 1.2,
                 "AlertedSeePlayer": 0.8, "AlertedNotSeePlayer": 0.8, "Call Nearby Enemy": 1.2, "Die": 0.8}


def animator(family):
    """The family's graph: every state a class task plays, the blow's strike event at its peak."""
    poses = dict(DEFAULT_POSES, **FAMILY_POSES[family])
    states = []
    for name, length in STATE_LENGTHS.items():
        state = {"name": name, "length": length, "pose": poses[name]}
        if name in ("Idle", "Walk", "Run"):
            state["loop"] = True
        if name in ("Walk", "Run"):
            state["tag"] = "Moving"
        if name == "Attack":
            peak = poses[name].get("peak", 0.4)
            # Event times are normalized: the strike lands at the pose's peak whatever the clip's length.
            state["events"] = [{"time": peak, "function": "AnimEventStrike"}]
        if name == "Somersault":
            state["events"] = [{"time": 0.9, "function": "AnimEventStrike"}]
        states.append(state)
    back = [{"from": s, "to": "Walk", "hasExitTime": True, "exitTime": 1, "duration": 0.1}
            for s in ("Attack", "Jump", "Somersault")]
    dead = {"from": "Any State", "to": "Die", "duration": 0.1, "canTransitionToSelf": False,
            "conditions": [{"parameter": "Dead", "mode": "If"}]}
    return {"parameters": [{"name": "Dead", "type": "bool", "default": False}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states, "transitions": back + [dead]}]}


def rolling_form(family, graph):
    """The horror's disk and the serpent's roll: the clips the special attack plays, and the way
    from the unfolding clip into the attack. The shrink clip tells the horror when the disk rolls."""
    if family == "Horror":
        extra = [{"name": "Shrink", "length": 0.5, "pose": {"type": "shrink"},
                  "events": [{"time": 1, "function": "AnimEventShrinkComplete"}]},
                 {"name": "Expand", "length": 0.35, "pose": {"type": "hit", "amplitude": 0.4}}]
        unfold = "Expand"
    elif family == "Serpent":
        extra = [{"name": "Roll", "length": 0.5, "loop": True, "pose": {"type": "roll", "amplitude": 0}, "tag": "Moving"},
                 {"name": "RollingEnd", "length": 0.35, "pose": {"type": "hit", "amplitude": 0.4}}]
        unfold = "RollingEnd"
    else:
        return graph
    layer = graph["layers"][0]
    layer["states"] += extra
    layer["transitions"].insert(0, {"from": unfold, "to": "Attack", "hasExitTime": True, "exitTime": 1,
                                    "duration": 0.05})
    return graph


def dissolve(color, radius):
    effect = child(simple_enemy("Minion"), "DissolveEffect")
    particles = effect["components"][0]
    particles["main"]["startColor"] = color
    particles["shape"]["radius"] = radius
    return effect


# Death presentations: the bipeds fall, serpents melt into the ground, horrors fold away into
# nothing, and the bomber goes up in its own blast.
def fall_death(wait):
    return [{"type": "AnimatorAsDeathAnimation", "animator": ".", "stateName": "Die", "bcMain": ".",
             "waitForDisableCollider": wait, "agent": "."}], []


def melt_death(glow, end_scale, duration):
    return ([{"type": "AIEnemyShrinkAnimation", "objectFBX": "Body", "dissolveEffect": "DissolveEffect",
              "duration": duration, "endScale": end_scale, "sinkDepth": 0.1, "glow": glow}],
            [dissolve(glow, 0.6)])


def blast_death():
    """A fireball: the bug's burst, larger, hotter and rising."""
    effect = child(simple_enemy("Bug"), "BlastEffect")
    effect["position"] = [0, 0.9, 0]
    main = effect["components"][0]["main"]
    main.update({"startColor": "#FF8A30", "startSize": 0.45, "startSpeed": 6, "startLifetime": 0.8,
                 "gravityModifier": -0.3, "maxParticles": 120})
    effect["components"][0]["emission"]["bursts"] = [{"time": 0, "count": 60}]
    effect["components"][0]["shape"]["radius"] = 0.6
    return ([{"type": "AIEnemyBlastAnimation", "blastEffect": "BlastEffect", "objectFBX": "Body"}], [effect])


def creature(v):
    """A creature variant from its row: body, class component, tree, sounds, death and strikes."""
    look = simple_enemy("Garoo")
    w, h, d = v["box"]
    agent = copy.deepcopy(next(c for c in look["components"] if c["type"] == "NavMeshAgent"))
    agent.update({"speed": v["walk"], "stoppingDistance": v["stopping"], "radius": round(max(w, d) / 2, 2),
                  "height": h})
    enemy = {"type": v["component"], "behaviorTree": ".", "allClassEnemyType": v["variant"], "anim": ".",
             "agent": ".", "enemyHealth": "HealthBar", "deathAnim": ".", "targetLayerMask": PLAYER_AND_ALLIES,
             "obstacleLayerMask": OBSTACLES, "health": v["health"], "destroyWait": 3, "killReward": v["reward"],
             "droppedWeaponAmmo": "DroppedWeaponAmmo", "sfx": "."}
    enemy.update(v["fields"])
    attack, chase, died = v["sfx"]
    marker = next(c for c in look["components"] if c["type"] == "MinimapMarker")
    death, death_children = v["death"]
    components = [
        {"type": "BoxCollider", "size": [w, h, d], "center": [0, round(h / 2, 3), 0]},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        agent,
        {"type": "Animator", "controller": "animators/creatures/%s.json" % v["family"]},
        {"type": "BehaviourTree", "tree": v["tree"]},
        enemy,
        {"type": "EnemySfx", "attack": attack, "chaseLoop": chase, "retreat": attack, "died": died},
        copy.deepcopy(marker),
        *death,
        {"type": "CreatureStrikeEvents", "strikes": [s["name"] for s in v["strikes"]]},
    ]
    body = {"name": "Body", "components": [{"type": "MeshRenderer", "mesh": "models/creatures/%s.json" % v["variant"],
                                            "materials": v["palette"]}]}
    shadow = child(look, "ContactShadow")
    shadow["scale"] = [round(max(w, d) * 1.6, 2), 1, round(max(w, d) * 1.6, 2)]
    bar = health_bar(look)
    bar["position"] = [0, round(h + 0.4, 2), 0]
    children = [body, shadow] + v["strikes"] + [bar, child(look, "BloodEffect"), child(look, "CoinEffect"),
                                                child(look, "DroppedWeaponAmmo")] + death_children
    return {"name": v["variant"], "tag": "Enemy", "layer": 9, "components": components, "children": children}


CLASS1 = {"stateNameIdle": "Idle", "stateNameWalk": "Walk", "stateNameRun": "Run"}
CLASS2 = {"stateNameWalk": "Walk", "stateNameAttack": "Attack"}
CLASS3 = {"stateNameWalk": "Walk", "stateNameAttack": "Attack", "stateNameJump": "Jump",
          "stateNameSumersault": "Somersault"}


def class1(walk, run, alert, call):
    return dict(CLASS1, walkSpeed=walk, runSpeed=run, alertRange=alert, callRange=call)


def class2(walk, attack, call):
    return dict(CLASS2, walkSpeed=walk, attackRange=attack, callRange=call)


def class3(walk, attack, alert, call):
    return dict(CLASS3, walkSpeed=walk, attackRange=attack, alertRange=alert, callRange=call)


def grown(box, factor):
    return [round(c * factor, 2) for c in box]


def row(variant, family, component, tree, fields, health, reward, stopping, box, colours, sfx, death, strikes=()):
    return {"variant": variant, "family": family, "component": component, "tree": tree, "fields": fields,
            "walk": fields["walkSpeed"], "health": health, "reward": reward, "stopping": stopping, "box": box,
            "palette": palette(*colours[:4], **colours[4] if len(colours) > 4 else {}), "sfx": sfx,
            "death": death, "strikes": list(strikes)}


# Tiers climb in size, health, speed, reach and reward; colours darken and markings grow with them.
# Hues are kept per family and away from the player's teal: reds (bulls), amber (humanoid), violets
# (serpents), blues (horrors), oranges (garoos), pinks (sicklus).
BULL_BOX = [1.2, 2.2, 1.0]
SERPENT_BOX = [1.2, 1.8, 1.2]
HORROR_BOX = [1.3, 2.0, 1.3]
VARIANTS = [
    row("Humanoid", "Humanoid", "HumanoidEnemy", "trees/Class1.json", class1(2.4, 5.0, 14, 18), 110, 20, 1.2,
        [0.8, 2.1, 0.7], ("#E8A030", "#2C2F3A", "#FF4040", "#5A6478"),
        ("HumanoidShout", "EnemyChase", "HumanoidDeath"), fall_death(1.0)),
    row("Bull1", "Bull", "BullEnemy", "trees/Class1.json", class1(2.0, 4.5, 11, 16), 150, 22, 1.5,
        BULL_BOX, ("#B8402E", "#2A1A14", "#FFB020", "#F0E0C0"), ("BullBellow", "EnemyChase", "BullDeath"),
        fall_death(1.2)),
    row("Bull2", "Bull", "BullEnemy", "trees/Class1.json", class1(2.2, 4.8, 12, 17), 220, 30, 1.6,
        grown(BULL_BOX, 1.12), ("#9A2A36", "#2A1A14", "#FF6020", "#6A727E"), ("BullBellow", "EnemyChase", "BullDeath"),
        fall_death(1.2)),
    row("Bull3", "Bull", "BullEnemy", "trees/Class1.json", class1(2.4, 5.2, 13, 18), 320, 45, 1.8,
        grown(BULL_BOX, 1.3), ("#8E2440", "#1E1210", "#FF2A2A", "#A0704A"), ("BisonRoar", "EnemyChase", "BullDeath"),
        fall_death(1.4)),
    row("Serpent1", "Serpent", "SerpentEnemy", "trees/Class2.json", class2(2.8, 8, 12), 130, 20, 1.5,
        grown(SERPENT_BOX, 0.95), ("#9A5AD8", "#2A1640", "#FFE040", "#C8A0F0"),
        ("SerpentHiss", "EnemyChase", "SerpentDeath"), melt_death("#C080FF", [1.5, 0.04, 1.5], 1.2),
        [strike("Strike", 1.0, [0, 0.9, 1.0], 12)]),
    row("Serpent2", "Serpent", "SerpentEnemy", "trees/Class2.json", class2(3.1, 9, 13), 190, 28, 1.6,
        grown(SERPENT_BOX, 1.1), ("#7A40C8", "#2A1640", "#FFE040", "#F0D040"),
        ("SerpentHiss", "EnemyChase", "SerpentDeath"), melt_death("#F0D040", [1.5, 0.04, 1.5], 1.2),
        [strike("Strike", 1.1, [0, 1.0, 1.1], 17)]),
    row("Serpent3", "Serpent", "SerpentEnemy", "trees/Class2.json", class2(3.3, 10, 14), 280, 40, 1.8,
        grown(SERPENT_BOX, 1.3), ("#5A2C9A", "#1E1030", "#FF50C0", "#FFD040"),
        ("SerpentHiss", "EnemyChase", "SerpentDeath"), melt_death("#FF50C0", [1.5, 0.04, 1.5], 1.4),
        [strike("Strike", 1.3, [0, 1.2, 1.3], 24)]),
    row("Horror1", "Horror", "HorrorEnemy", "trees/Class2.json", class2(2.6, 9, 12), 160, 25, 1.5,
        grown(HORROR_BOX, 0.9), ("#4A78E0", "#1A2450", "#FFEE55", "#D04A8A"),
        ("HorrorWail", "EnemyChase", "HorrorDeath"), melt_death("#FFEE55", [0, 0, 0], 0.9),
        [strike("Strike", 1.0, [0, 0.9, 1.0], 14)]),
    row("Horror2", "Horror", "HorrorEnemy", "trees/Class2.json", class2(2.8, 10, 13), 230, 34, 1.6,
        grown(HORROR_BOX, 1.05), ("#3A55C8", "#141C40", "#FF5050", "#E05A3A"),
        ("HorrorWail", "EnemyChase", "HorrorDeath"), melt_death("#FF5050", [0, 0, 0], 0.9),
        [strike("Strike", 1.1, [0, 1.0, 1.1], 19)]),
    row("Horror3", "Horror", "HorrorEnemy", "trees/Class2.json", class2(3.0, 11, 14), 330, 48, 1.8,
        grown(HORROR_BOX, 1.25), ("#2C2E98", "#0E1030", "#FF9030", "#C83050"),
        ("HorrorWail", "EnemyChase", "HorrorDeath"), melt_death("#FF9030", [0, 0, 0], 1.1),
        [strike("Strike", 1.3, [0, 1.2, 1.3], 25)]),
    row("Garoo", "Garoo", "Class3BehaviourEnemy", "trees/Class3.json", class3(3.4, 10, 12, 12), 90, 15, 1.4,
        [1.0, 1.9, 0.9], ("#D0642A", "#3A2418", "#FFB020", "#F4E0B0"), ("EnemyGrowl", "EnemyChase", "EnemyDeath"),
        fall_death(0.8), [strike("Strike", 0.9, [0, 0.95, 0.9], 8)]),
    row("Garoo_Range", "Garoo", "Class3BehaviourEnemy", "trees/Class3.json", class3(3.2, 10, 13, 12), 80, 16,
        1.4, [1.0, 1.9, 0.9], ("#E08A20", "#3A2418", "#FFE040", "#F8E050"),
        ("EnemyGrowl", "EnemyChase", "EnemyDeath"), fall_death(0.8), [strike("Strike", 0.9, [0, 0.95, 0.9], 8)]),
    row("Garoo_Jump", "Garoo", "Class3BehaviourEnemy", "trees/Class3Jump.json", class3(3.0, 10, 12, 12), 90, 18,
        1.8, [1.0, 1.9, 0.9], ("#B04A20", "#2A1810", "#FFB020", "#F8F0E0"),
        ("EnemyGrowl", "EnemyChase", "EnemyDeath"), fall_death(0.8), [strike("JumpBlow", 1.6, [0, 0.6, 0.8], 12)]),
    row("Sicklus", "Sicklus", "Class3BehaviourEnemy", "trees/Class3.json", class3(3.0, 10, 12, 12), 120, 20, 1.3,
        [0.9, 2.0, 0.8], ("#D85A8C", "#3A1424", "#FF3030", "#8C7AB8"), ("SicklusClick", "EnemyChase", "EnemyDeath"),
        fall_death(1.0), [strike("Strike", 1.0, [0, 1.1, 1.0], 12)]),
    row("Sicklus_SelfExplosive", "Sicklus", "Class3BehaviourEnemy", "trees/Class3SelfExplosive.json",
        class3(3.0, 11, 12, 12), 60, 12, 1.3, [0.9, 2.0, 0.8], ("#E0502A", "#3A1A10", "#FF7A1A", "#8C7AB8"),
        ("SicklusClick", "EnemyChase", "EnemyDeath"), blast_death()),
]
CREATURES = {v["variant"]: creature(v) for v in VARIANTS}


# The tiers above the first turn to their special attack once hurt below these health fractions.
SPECIAL_ATTACK_THRESHOLDS = {"Horror2": 0.5, "Horror3": 0.65, "Serpent2": 0.5, "Serpent3": 0.65}


def special_attack(variant, document):
    """The horror's disk and the serpent's roll: their own trees, the tiers' thresholds, and the
    horror's second body, the disk it rolls as (off until the shrink clip ends)."""
    family = variant.rstrip("0123456789")
    if family not in ("Horror", "Serpent"):
        return
    enemy = next(c for c in document["components"] if c["type"] == family + "Enemy")
    tree = next(c for c in document["components"] if c["type"] == "BehaviourTree")
    tree["tree"] = "trees/%s.json" % family
    field = "isHealthLessThanForDiskAttack" if family == "Horror" else "isHealthLessThanForRollAttack"
    enemy[field] = SPECIAL_ATTACK_THRESHOLDS.get(variant, -1)
    if family != "Horror":
        return
    body = next(c for c in document["children"] if c["name"] == "Body")
    renderer = body["components"][0]
    box = next(c for c in document["components"] if c["type"] == "BoxCollider")["size"]
    radius = round(box[0] * 0.55, 2)
    disk = {"name": "Disk", "active": False, "position": [0, radius, 0], "rotation": [0, 0, 90],
            "scale": [radius * 2, 0.35, radius * 2],
            "components": [{"type": "MeshRenderer", "mesh": "cylinder", "materials": renderer["materials"][:1]}]}
    document["children"].insert(1, disk)
    enemy.update({"goHorror": "Body", "goDisk": "Disk"})


# The gunner's clips: a three-round burst in the open, a four-round volley from cover (crouching as
# it fires), and three dodge rolls that turn the body about its middle. Shot times are normalized
# times of each clip; the clip's end tells the running attack that the burst or the roll is over.
GUNNER_CLIPS = [
    ("Shooting", 1.4, {"type": "bob", "amplitude": 0.05, "frequency": 3}, (0.17, 0.5, 0.83), "AnimEventFireComplete"),
    ("GGWP", 1.8, {"type": "hit", "amplitude": 0.45, "angle": 0, "axis": [0, 1, 0]}, (0.12, 0.32, 0.53, 0.74),
     "AnimEventFireComplete"),
    ("FrontRoll", 0.6, {"type": "roll", "amplitude": 0, "axis": [1, 0, 0], "pivot": [0, 0.9, 0]}, (),
     "AnimEventRollComplete"),
    ("LeftRoll", 0.6, {"type": "roll", "amplitude": 0, "axis": [0, 0, 1], "pivot": [0, 0.9, 0]}, (),
     "AnimEventRollComplete"),
    ("RightRoll", 0.6, {"type": "roll", "amplitude": 0, "axis": [0, 0, -1], "pivot": [0, 0.9, 0]}, (),
     "AnimEventRollComplete"),
]
# Where each roll ends, relative to the humanoid: three and a half units ahead, three to a side.
GUNNER_ROLL_POINTS = [("transformRefFrontRoll", "RollFront", [0, 0, 3.5]),
                      ("transformRefLeftRoll", "RollLeft", [-3, 0, 0.6]),
                      ("transformRefRightRoll", "RollRight", [3, 0, 0.6])]
# Wounded gunners dodge below 80 % health and go to ground below 45 %; bullets then hit 40 % of the time.
GUNNER_THRESHOLDS = {"isHealthLessThanForRollAttack": 0.8, "isHealthLessThanForCoverAttack": 0.45}
GUNNER_DAMAGE_CHANCE = 40
GUNNER_BULLET_DAMAGE = 1.5
GUNNER_MUZZLE = [0.12, 1.33, 1.08]


def gunner_clips(family, graph):
    """The humanoid's shooting and roll states, with their shot and end events."""
    if family != "Humanoid":
        return graph
    for name, length, pose, shots, end in GUNNER_CLIPS:
        events = [{"time": t, "function": "AnimEventShoot"} for t in shots]
        if not shots:
            events.append({"time": 0.02, "function": "AnimEventRollStart"})
        events.append({"time": 1, "function": end})
        graph["layers"][0]["states"].append({"name": name, "length": length, "pose": pose, "events": events})
    return graph


def gunner_bullet():
    """A short amber tracer, faster than the creatures' spit."""
    bullet = simple_enemy("EnemyBullet")
    bullet["name"] = "HumanoidBullet"
    next(c for c in bullet["components"] if c["type"] == "EnemyBullet").update(
        {"moveSpeed": 12, "damage": GUNNER_BULLET_DAMAGE})
    core = next(c for c in bullet["children"] if c["name"] == "Core")
    core.update({"scale": [0.14, 0.14, 0.55]})
    core["components"][0]["materials"] = [{"color": "#FFD27A", "emission": "#FFB020FF"}]
    glow = next(c for c in bullet["children"] if c["name"] == "Glow")
    glow.update({"scale": [0.3, 0.3, 0.8]})
    glow["components"][0]["materials"] = [{"color": [1.0, 0.7, 0.2, 0.35], "emission": "#A05010FF",
                                           "renderMode": "Transparent"}]
    trail = next(c for c in bullet["children"] if c["name"] == "Trail")["components"][0]
    trail["main"].update({"startColor": "#FFC060", "startSize": 0.12, "startLifetime": 0.18})
    return bullet


def muzzle_flash():
    """A star of light at the muzzle, on only for an instant after each shot."""
    hot = material("#FFF2B0", emission="#FFC040FF")
    flare = material([1.0, 0.75, 0.3, 0.55], emission="#FF9020FF", transparent=True)
    return {"name": "MuzzleFlash", "active": False, "position": GUNNER_MUZZLE, "children": [
        {"name": "Core", "scale": [0.22, 0.22, 0.22],
         "components": [{"type": "MeshRenderer", "mesh": "sphere", "castShadows": False, "materials": [hot]}]},
        {"name": "Spike", "position": [0, 0, 0.25], "rotation": [90, 0, 0], "scale": [0.2, 0.4, 0.2],
         "components": [{"type": "MeshRenderer", "mesh": "cone", "castShadows": False, "materials": [flare]}]},
        {"name": "Cross", "rotation": [0, 0, 45], "scale": [0.5, 0.07, 0.07],
         "components": [{"type": "MeshRenderer", "mesh": "cube", "castShadows": False, "materials": [hot]}]}]}


def humanoid_gunner(variant, document):
    """The humanoid's rifle, its muzzle flash, roll end points, damage chance in cover and tree."""
    if variant != "Humanoid":
        return
    components = document["components"]
    next(c for c in components if c["type"] == "BehaviourTree")["tree"] = "trees/Humanoid.json"
    enemy = next(c for c in components if c["type"] == "HumanoidEnemy")
    enemy.update({field: name for field, name, _ in GUNNER_ROLL_POINTS})
    enemy.update(GUNNER_THRESHOLDS)
    components.append({"type": "FireEnemyBullet", "damage": GUNNER_BULLET_DAMAGE, "refPos": "Body/Muzzle",
                       "refRot": ".", "enemyBulletPrefeb": "templates/behaviour/HumanoidBullet.json"})
    components.append({"type": "HumanoidGun", "bullet": ".", "muzzleFlash": "Body/MuzzleFlash",
                       "shotSound": "HumanoidShot", "rollSound": "HumanoidRoll"})
    body = next(c for c in document["children"] if c["name"] == "Body")
    body["children"] = [{"name": "Muzzle", "position": GUNNER_MUZZLE}, muzzle_flash()]
    bar = next(c for c in document["children"] if c["name"] == "HealthBar")
    bar["components"][0]["damageProb"] = GUNNER_DAMAGE_CHANCE
    document["children"] += [{"name": name, "position": at} for _, name, at in GUNNER_ROLL_POINTS]


for _variant, _document in CREATURES.items():
    special_attack(_variant, _document)
    humanoid_gunner(_variant, _document)


# The bull's course by remaining health: the axe, below the dash threshold the hurt dash, below the
# bison threshold the bison. The first tier keeps both off.
BULL_THRESHOLDS = {"Bull2": {"isHealthLessThanForBullDashAttack": 0.6, "isHealthLessThanForBisonAttack": 0.3},
                   "Bull3": {"isHealthLessThanForBullDashAttack": 0.75, "isHealthLessThanForBisonAttack": 0.45}}
BULL_TIER_SIZE = {"Bull1": 1.05, "Bull2": 1.18, "Bull3": 1.35}
BISON_BOX = [1.5, 2.1, 3.0]
PLAYER_LAYER = 256  # layer 8: only the player's own colliders feel the axe
AXE_LENGTH = 1.8  # the blow lands 1.55 s in, the clip ends a moment later
DASH_LENGTH = 0.8
# Hide, horns and hooves (pale bone against the dark coat), eyes, the shaggy hump and beard.
BISON_PALETTE = {"Bull1": ("#4A3024", "#CDBF9E", "#FF7A20", "#6E5038"),
                 "Bull2": ("#3E2620", "#BFB08C", "#FF4A20", "#5C4030"),
                 "Bull3": ("#301C1A", "#B0A07A", "#FF2020", "#4E342A")}


def bull_graph(graph):
    """The bull's clips: a slow axe chop whose end frees the bull for the next round, and the dash, a
    lunge with the horns armed for its middle. Event times are shares of the clip."""
    layer = graph["layers"][0]
    attack = next(st for st in layer["states"] if st["name"] == "Attack")
    attack.update({"length": AXE_LENGTH, "pose": {"type": "swing", "angle": 28, "axis": [1, 0, 0], "peak": 0.86},
                   "events": [{"time": 1, "function": "AnimEventAttackComplete"}]})
    layer["states"].append({"name": "AttackDash", "length": DASH_LENGTH,
                            "pose": {"type": "lunge", "amplitude": 0.5, "peak": 0.6},
                            "events": [{"time": 0, "function": "AnimEventSound", "stringParameter": "BullDash"},
                                       {"time": 0.35, "function": "AnimEventStrike"},
                                       {"time": 1, "function": "AnimEventAttackComplete"}]})
    layer["transitions"].insert(0, {"from": "AttackDash", "to": "Idle", "hasExitTime": True, "exitTime": 1,
                                    "duration": 0.1})
    return graph


def bison_graph():
    """The bison body's own graph: it rears and roars, charges drumming its hooves, and gores at the
    end of the charge; the gesture's and the gore's ends tell the bull's task what comes next."""
    def clip(name, length, pose, events=(), loop=False):
        state = {"name": name, "length": length, "pose": pose}
        if loop:
            state["loop"] = True
        if events:
            state["events"] = [dict(time=t, function=f, **({"stringParameter": a} if a else {}))
                               for t, f, a in events]
        return state
    states = [
        clip("Idle", 1.6, {"type": "bob", "amplitude": 0.06}, loop=True),
        clip("Walk", 0.8, "walk", loop=True),
        clip("AttackGesture", 1.3, {"type": "swing", "angle": -22, "axis": [1, 0, 0], "peak": 0.45},
             [(0.08, "AnimEventSound", "BisonRoar"), (1, "AnimEventBisonAttackGestureComplete", None)]),
        clip("Run", 0.4, {"type": "run", "amplitude": 0.14}, [(0, "AnimEventSound", "BisonCharge")], loop=True),
        clip("Attack", 0.7, {"type": "lunge", "amplitude": 0.8, "peak": 0.4},
             [(0.25, "AnimEventSound", "BisonGore"), (0.4, "AnimEventStrike", None),
              (1, "AnimEventBisonAttackComplete", None)]),
        clip("Die", 0.9, "fall"),
    ]
    for state in states:
        if state["name"] in ("Walk", "Run"):
            state["tag"] = "Moving"
    back = [{"from": s, "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.1}
            for s in ("AttackGesture", "Attack")]
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": states,
                                          "transitions": back}]}


def burst(name, position, color, count, speed, size, lifetime, radius, gravity):
    effect = child(simple_enemy("Minion"), "DissolveEffect")
    effect["name"] = name
    effect["position"] = position
    particles = effect["components"][0]
    particles["main"].update({"startColor": color, "startSpeed": speed, "startSize": size, "startLifetime": lifetime,
                              "gravityModifier": gravity, "maxParticles": count * 2})
    particles["emission"]["bursts"] = [{"time": 0, "count": count}]
    particles["shape"]["radius"] = radius
    return effect


def bison_body(variant):
    """The second body, off until the conversion: its mesh, its own animator and death, the horns
    that hurt in the gore ending each charge, and the roar it appears with."""
    factor = BULL_TIER_SIZE[variant]
    tier = variant[-1]
    return {"name": "Bison", "active": False, "components": [
        {"type": "Animator", "controller": "animators/creatures/Bison.json"},
        {"type": "BisonBodyEvents", "bull": "."},
        {"type": "CreatureStrikeEvents", "strikes": ["Bison/Horns"]},
        {"type": "CreatureSoundEvents", "soundOnEnable": "BullConversion"},
        {"type": "AnimatorAsDeathAnimation", "animator": "Bison", "stateName": "Die", "bcMain": ".",
         "waitForDisableCollider": 1.4, "agent": "."}],
        "children": [
            {"name": "Body", "components": [{"type": "MeshRenderer", "mesh": "models/creatures/Bison%s.json" % tier,
                                             "materials": palette(*BISON_PALETTE[variant])}]},
            strike("Horns", round(0.9 * factor, 2), [0, round(1.0 * factor, 2), round(1.9 * factor, 2)],
                   {"Bull1": 10, "Bull2": 12, "Bull3": 15}[variant])]}


def bull_kind(variant, document):
    """The bull's own tree and parts: the reference points ahead of it, the dash's horns, the axe's
    shock ring, the conversion's burst and the bison body, with the tier's thresholds."""
    if not variant.startswith("Bull"):
        return
    factor = BULL_TIER_SIZE[variant]
    components = {c["type"]: c for c in document["components"]}
    components["BehaviourTree"]["tree"] = "trees/Bull.json"
    components["EnemySfx"]["attack"] = "BullAxeStrike"
    components["CreatureStrikeEvents"]["strikes"] = ["DashHorns"]
    document["components"].append({"type": "CreatureSoundEvents"})
    h = components["BoxCollider"]["size"][1]
    bison = grown(BISON_BOX, factor)
    components["BullEnemy"].update({
        "transformAttackRef": "AttackRef", "transformAttackDashRef": "DashRef", "goBull": "Body", "goBison": "Bison",
        "animBison": "Bison", "bcForBison": ".", "bcCenter": [0, round(bison[1] / 2, 3), round(0.3 * factor, 2)],
        "bcSize": bison, "psAxeCenterAttack": "AxeImpact", "maskPlayer": PLAYER_LAYER, "psConversion": "ConversionEffect",
        "isHealthLessThanForBullDashAttack": -1, "isHealthLessThanForBisonAttack": -1})
    components["BullEnemy"].update(BULL_THRESHOLDS.get(variant, {}))
    parts = [bison_body(variant),
             {"name": "AttackRef", "position": [0, 0, round(1.6 * factor, 2)]},
             {"name": "DashRef", "position": [0, 0, 4.5]},
             strike("DashHorns", round(0.8 * factor, 2), [0, round(h * 0.55, 2), round(0.8 * factor, 2)],
                    {"Bull1": 12, "Bull2": 15, "Bull3": 18}[variant]),
             burst("AxeImpact", [0, 0.2, 0], "#E0C89A", 48, 10, 0.45, 0.55, 0.8, 0.8),
             burst("ConversionEffect", [0, round(h * 0.55, 2), 0], "#FF5A1E", 90, 4.5, 0.55, 1.1, 1.1, -0.4)]
    document["children"][1:1] = parts


for _variant, _document in CREATURES.items():
    bull_kind(_variant, _document)


def manager():
    rows = [{"type": variant, "prefabs": ["templates/behaviour/%s.json" % variant]} for variant in CREATURES]
    return {"name": "BehaviourLevelManager",
            "components": [{"type": "BehaviourLevelManager", "allClassEnemiesPrefebs": rows}]}


# The arena's creatures: a class-3 pack far up the field (out of sight until its leader is shot),
# two jumpers and a bomber nearer, a class-1 sentry and a class-2 brute on the flanks.
ARENA_SPAWNS = [("Garoo", (0, 20)), ("Garoo", (-3, 22)), ("Garoo", (3, 22)), ("Garoo", (-6, 19)),
                ("Garoo", (6, 19)), ("Garoo_Jump", (-9, 13)), ("Garoo_Jump", (9, 13)),
                ("Sicklus_SelfExplosive", (0, 26)), ("Bull1", (-16, 4)), ("Horror1", (16, 4))]


def arena_scene():
    """A walled floor with the player in the middle and the creatures laid out around it."""
    walls = [("WallNorth", (0, 1, 30.5), (62, 2, 1)), ("WallSouth", (0, 1, -30.5), (62, 2, 1)),
             ("WallEast", (30.5, 1, 0), (1, 2, 62)), ("WallWest", (-30.5, 1, 0), (1, 2, 62)),
             ("Rock", (-4, 1, 8), (3, 2, 2))]
    arena_children = [{"name": "Ground", "scale": [6, 1, 6],
                       "components": [{"type": "MeshRenderer", "mesh": "plane", "materials": [material("#5B6B4A")]},
                                      {"type": "BoxCollider", "size": [10, 1, 10], "center": [0, -0.5, 0]}]}]
    for name, pos, size in walls:
        arena_children.append({"name": name, "position": list(pos), "layer": 13, "scale": list(size),
                               "components": [{"type": "MeshRenderer", "mesh": "cube",
                                               "materials": [material("#3B3F47")]},
                                              {"type": "BoxCollider"}]})
    spawns = [{"name": "Spawn_%d" % (i + 1), "position": [x, 0, z], "rotation": [0, 180, 0]}
              for i, (_, (x, z)) in enumerate(ARENA_SPAWNS)]
    data = {"structures": [], "allClassEnemies": [{"type": kind, "transform": "Level/Spawn_%d" % (i + 1)}
                                                  for i, (kind, _) in enumerate(ARENA_SPAWNS)]}
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 24, -16], "rotation": [52, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "farClipPlane": 200, "backgroundColor": "#1B2838"}]},
        {"name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "color": "#FFF4E0", "intensity": 1.1, "shadows": True}]},
        {"name": "Lighting", "components": [{"type": "RenderSettings", "ambientLight": "#4A5670"}]},
        {"name": "GameplayGameManager", "components": [{"type": "GameplayGameManager"}]},
        {"name": "BehaviourLevelManager", "template": "templates/behaviour/BehaviourLevelManager.json"},
        {"name": "Player", "tag": "Player", "layer": 8,
         "components": [{"type": "BoxCollider", "size": [0.8, 2, 0.8], "center": [0, 1, 0]},
                        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                        {"type": "PlayerHealth", "playerMaxHealth": 100000},
                        {"type": "Player"}],
         "children": [{"name": "Body", "position": [0, 1, 0], "components": [
             {"type": "MeshRenderer", "mesh": "capsule", "materials": [material("#2E86AB")]}]}]},
        {"name": "Level", "components": [{"type": "LevelElimination", "gameplayType": "Elimination"},
                                         {"type": "BaseBehaviourLevel", "data": data}],
         "children": spawns},
        {"name": "Arena", "components": [{"type": "BehaviourArena", "level": "Level", "player": "Player",
                                          "packLeaderIndex": 0}],
         "children": arena_children},
    ]}


# The gallery: every variant on one zone's ground and in its light, in enum order five to a row,
# facing the camera. The player stands behind the camera, beyond introduction distance and every
# creature's sight; wounding the Garoo (the pack leader here) sends the class-3 pack at the player,
# and the first to come near opens its introduction.
GALLERY_ROW = 5
GALLERY_SPACING = (4, 4)
GALLERY_FRONT = 6
GALLERY_PLAYER_Z = -10.5
GALLERY_PACK_LEADER = [v["variant"] for v in VARIANTS].index("Garoo")


def gallery_scene(zone):
    zone_doc = read("templates/zones/Zone_%d.json" % zone)
    lighting = copy.deepcopy(next(c for c in zone_doc["children"] if c.get("name") == "Lighting"))
    ground = next(c for c in zone_doc["children"] if c.get("name") == "Ground")
    ground_material = next(comp for comp in ground["components"] if "materials" in comp)["materials"]
    floor = {"name": "Ground", "scale": [6, 1, 6],
             "components": [{"type": "MeshRenderer", "mesh": "plane", "materials": copy.deepcopy(ground_material)},
                            {"type": "BoxCollider", "size": [10, 1, 10], "center": [0, -0.5, 0]}]}
    spawns, enemies = [], []
    for i, v in enumerate(VARIANTS):
        x = (i % GALLERY_ROW - (GALLERY_ROW - 1) / 2) * GALLERY_SPACING[0]
        z = GALLERY_FRONT + (i // GALLERY_ROW) * GALLERY_SPACING[1]
        spawns.append({"name": "Spawn_%d" % (i + 1), "position": [x, 0, z], "rotation": [0, 200, 0]})
        enemies.append({"type": v["variant"], "transform": "Level/Spawn_%d" % (i + 1)})
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 8.5, -2.5], "rotation": [42, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "farClipPlane": 200,
                         "backgroundColor": lighting["components"][1]["fogColor"]}]},
        lighting,
        {"name": "GameplayGameManager", "components": [{"type": "GameplayGameManager"}]},
        {"name": "BehaviourLevelManager", "template": "templates/behaviour/BehaviourLevelManager.json"},
        {"name": "Player", "tag": "Player", "layer": 8, "position": [0, 0, GALLERY_PLAYER_Z],
         "components": [{"type": "BoxCollider", "size": [0.8, 2, 0.8], "center": [0, 1, 0]},
                        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                        {"type": "PlayerHealth", "playerMaxHealth": 100000},
                        {"type": "Player"}]},
        {"name": "Level", "components": [{"type": "LevelElimination", "gameplayType": "Elimination"},
                                         {"type": "BaseBehaviourLevel",
                                          "data": {"structures": [], "allClassEnemies": enemies}}],
         "children": spawns},
        {"name": "Gallery", "components": [{"type": "BehaviourArena", "level": "Level", "player": "Player",
                                            "packLeaderIndex": GALLERY_PACK_LEADER}],
         "children": [floor]},
        canvas("Canvas", 0, [{"type": "GameplayUIManager", "views": ["Canvas/EnemyIntroView"]}],
               [{"name": "EnemyIntroView", "template": "templates/ui/EnemyIntroView.json"}]),
    ]}


if __name__ == "__main__":
    for variant, document in CREATURES.items():
        write("templates/behaviour/%s.json" % variant, document)
    for family in FAMILY_POSES:
        graph = gunner_clips(family, rolling_form(family, animator(family)))
        write("animators/creatures/%s.json" % family, bull_graph(graph) if family == "Bull" else graph)
    write("animators/creatures/Bison.json", bison_graph())
    write("templates/behaviour/BehaviourLevelManager.json", manager())
    write("templates/behaviour/HumanoidBullet.json", gunner_bullet())
    write("scenes/BehaviourArena.json", arena_scene())
    for zone in range(1, 6):
        write("scenes/CreatureGallery_%d.json" % zone, gallery_scene(zone))
    finish()
