#pragma once

// Registers every game component and record type with the engine's type registry, so that
// templates, scenes and configuration assets can name them.
void RegisterGameTypes();
