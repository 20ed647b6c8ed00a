#!/usr/bin/env python3
"""Writes the behaviour-tree creatures' templates and the gameplay scene's table of them: one
creature per class (a class-1 sentry, a class-2 brute of the horror kind, and three class-3 pack
hunters: a striker, a jumper and a bomber). Their bodies, shadows, health bars and effects are
those of the simple enemies of the same look, read from those templates.
Run from anywhere: tools/make_creatures.py"""
import copy
import json
import os

from uikit import ROOT, finish, material, write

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


def creature(look, variant, component, tree, fields, health, reward, speed, stopping, strikes):
    """A creature on the body of the simple enemy `look`, driven by `tree`."""
    body = simple_enemy(look)
    box = copy.deepcopy(next(c for c in body["components"] if c["type"] == "BoxCollider"))
    agent = copy.deepcopy(next(c for c in body["components"] if c["type"] == "NavMeshAgent"))
    agent.update({"speed": speed, "stoppingDistance": stopping})
    enemy = {"type": component, "behaviorTree": ".", "allClassEnemyType": variant, "anim": ".", "agent": ".",
             "enemyHealth": "HealthBar", "deathAnim": ".", "targetLayerMask": PLAYER_AND_ALLIES,
             "obstacleLayerMask": OBSTACLES, "health": health, "destroyWait": 3, "killReward": reward,
             "droppedWeaponAmmo": "DroppedWeaponAmmo", "sfx": "."}
    enemy.update(fields)
    sfx = next(c for c in simple_enemy("Garoo")["components"] if c["type"] == "EnemySfx")
    marker = next(c for c in simple_enemy("Garoo")["components"] if c["type"] == "MinimapMarker")
    components = [
        box,
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        agent,
        {"type": "Animator", "controller": "animators/BehaviourCreature.json"},
        {"type": "BehaviourTree", "tree": tree},
        enemy,
        copy.deepcopy(sfx),
        copy.deepcopy(marker),
        {"type": "AnimatorAsDeathAnimation", "animator": ".", "stateName": "Die", "bcMain": ".",
         "waitForDisableCollider": 0.8, "agent": "."},
        {"type": "CreatureStrikeEvents", "strikes": [s["name"] for s in strikes]},
    ]
    children = [child(body, "Body"), child(body, "ContactShadow")] + strikes + [
        health_bar(body), child(body, "BloodEffect"), child(body, "CoinEffect"), child(body, "DroppedWeaponAmmo")]
    return {"name": variant, "tag": "Enemy", "layer": 9, "components": components, "children": children}


CLASS1 = {"stateNameIdle": "Idle", "stateNameWalk": "Walk", "stateNameRun": "Run"}
CLASS3 = {"stateNameWalk": "Walk", "stateNameAttack": "Attack", "stateNameJump": "Jump",
          "stateNameSumersault": "Somersault"}

# Variant: (template file, document)
CREATURES = {
    "Sicklus": creature("Sicklus", "Sicklus", "Class1BehaviourEnemy", "trees/Class1.json",
                        dict(CLASS1, walkSpeed=2.2, runSpeed=4.5, alertRange=11, callRange=16),
                        health=120, reward=20, speed=2.2, stopping=1.3, strikes=[]),
    "Horror1": creature("Mutant_Cat", "Horror1", "HorrorEnemy", "trees/Class2.json",
                        {"stateNameWalk": "Walk", "stateNameAttack": "Attack", "walkSpeed": 2.6,
                         "attackRange": 9, "callRange": 12},
                        health=160, reward=25, speed=2.6, stopping=1.5,
                        strikes=[strike("Strike", 1.0, [0, 0.9, 1.0], 14)]),
    "Garoo": creature("Garoo", "Garoo", "Class3BehaviourEnemy", "trees/Class3.json",
                      dict(CLASS3, walkSpeed=3.4, attackRange=10, alertRange=12, callRange=12),
                      health=90, reward=15, speed=3.4, stopping=1.4,
                      strikes=[strike("Strike", 0.9, [0, 0.95, 0.9], 8)]),
    "Garoo_Jump": creature("Garoo", "Garoo_Jump", "Class3BehaviourEnemy", "trees/Class3Jump.json",
                           dict(CLASS3, walkSpeed=3.0, attackRange=10, alertRange=12, callRange=12),
                           health=90, reward=18, speed=3.0, stopping=1.8,
                           strikes=[strike("JumpBlow", 1.6, [0, 0.6, 0.8], 12)]),
    "Sicklus_SelfExplosive": creature("Sicklus", "Sicklus_SelfExplosive", "Class3BehaviourEnemy",
                                      "trees/Class3SelfExplosive.json",
                                      dict(CLASS3, walkSpeed=3.0, attackRange=11, alertRange=12, callRange=12),
                                      health=60, reward=12, speed=3.0, stopping=1.3, strikes=[]),
}


def manager():
    rows = [{"type": variant, "prefabs": ["templates/behaviour/%s.json" % variant]} for variant in CREATURES]
    return {"name": "BehaviourLevelManager",
            "components": [{"type": "BehaviourLevelManager", "allClassEnemiesPrefebs": rows}]}


# The arena's creatures: a class-3 pack far up the field (out of sight until its leader is shot),
# two jumpers and a bomber nearer, a class-1 sentry and a class-2 brute on the flanks.
ARENA_SPAWNS = [("Garoo", (0, 20)), ("Garoo", (-3, 22)), ("Garoo", (3, 22)), ("Garoo", (-6, 19)),
                ("Garoo", (6, 19)), ("Garoo_Jump", (-9, 13)), ("Garoo_Jump", (9, 13)),
                ("Sicklus_SelfExplosive", (0, 26)), ("Sicklus", (-16, 4)), ("Horror1", (16, 4))]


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


if __name__ == "__main__":
    for variant, document in CREATURES.items():
        write("templates/behaviour/%s.json" % variant, document)
    write("templates/behaviour/BehaviourLevelManager.json", manager())
    write("scenes/BehaviourArena.json", arena_scene())
    finish()
