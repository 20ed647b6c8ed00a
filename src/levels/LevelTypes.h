#pragma once

// Registers the level and zone components with the engine's type registry.
void RegisterLevelTypes();
