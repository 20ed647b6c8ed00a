#pragma once

// Registers the view framework, the UI animation kit and the shared popups with the engine's type
// registry, so templates and scenes can name them.
void RegisterViewTypes();
