/*
 * Defines the shared instance pointer, null until a component's Awake claims it.
 */
#include "restarea/RestAreaManager.h"

RestAreaManager* RestAreaManager::Instance = nullptr;
