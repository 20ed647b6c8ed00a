#pragma once
// Sharing and help videos: their components and the handlers their buttons name.
void RegisterHelpVideoTypes();
