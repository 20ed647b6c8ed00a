#pragma once

// Registers the rest area's components and views and the handlers their buttons call.
void RegisterRestAreaTypes();
