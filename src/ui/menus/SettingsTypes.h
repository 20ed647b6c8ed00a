#pragma once
// Registers the settings, the options screen and their rows with the type and action registries.
void RegisterSettingsTypes();
