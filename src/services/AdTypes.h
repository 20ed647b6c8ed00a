#pragma once
// Registers the ad manager, the two ad networks and the local ad service's view with the engine.
void RegisterAdTypes();
