#pragma once

// Registers the analytics and crash-reporting components, so scenes can create them by name.
void RegisterAnalyticsTypes();
