#pragma once

// Registers the main menu's views (main view, top bar, no-energy, coin claim, rating prompt) and
// the handlers their buttons call, so templates and scenes can name them.
void RegisterMainMenuTypes();
