#pragma once
// Registers the tutorial components and their actions with the engine's registries.
namespace tutorial_types {
void Register();
}
