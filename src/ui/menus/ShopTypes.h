#pragma once
// The shop's component types and button handlers.
void RegisterShopTypes();
