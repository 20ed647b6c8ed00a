#pragma once
// Registers the coin-pack manager, the local store and its checkout view with the engine.
void RegisterIAPTypes();
