#pragma once
// The level selection and the zone overview: their components and button handlers.
void RegisterSelectionTypes();
