#pragma once

// Registers the HUD, the level-end, revive and pause views and their button handlers.
void RegisterHudTypes();
