#pragma once

// Registers the energy components (LivesSystem, LivesSystemListner) with the engine's type registry.
void RegisterEnergyTypes();
