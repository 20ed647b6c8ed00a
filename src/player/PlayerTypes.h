#pragma once
// Registers the player, input and camera components with the engine's type registry.
void RegisterPlayerTypes();
