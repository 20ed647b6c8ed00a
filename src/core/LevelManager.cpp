#include "core/LevelManager.h"

#include "core/EventManager.h"

LevelManager* LevelManager::_instance = nullptr;

void LevelManager::Awake() { _instance = this; }

void LevelManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void LevelManager::OnEnable() {
    EventManager::onGameStart.Add(this, &LevelManager::EventManagerOnGameStart);
    EventManager::onGameOver.Add(this, &LevelManager::EventManagerOnGameOver);
}

void LevelManager::OnDisable() {
    EventManager::onGameStart.Remove(this, &LevelManager::EventManagerOnGameStart);
    EventManager::onGameOver.Remove(this, &LevelManager::EventManagerOnGameOver);
}

// Nothing happens on game over: the level's own end handles everything.
void LevelManager::EventManagerOnGameOver() {}

// The zone and level build arrive with the level classes.
void LevelManager::EventManagerOnGameStart() {}
void LevelManager::GenerateZone() {}
void LevelManager::GenerateLevel() {}
