#include "levels/LevelTypes.h"

void RegisterLevelTypes() {}
