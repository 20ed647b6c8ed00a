#pragma once
// Registers the enemy components with the engine's type registry.
void RegisterEnemyTypes();
