// The battle windows of this group: heads-up display, input buttons, broadcast messages, quick chat.
#include "screens/battle/BattleScreens.h"

void RegisterHudScreens() {}

void InstallHudHooks() {}
void UninstallHudHooks() {}
