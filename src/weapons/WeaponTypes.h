#pragma once

// Registers the weapon components and the weapon wheel with the engine's registries.
void RegisterWeaponTypes();
