// The battle windows of this group: division change window and star animation.
#include "screens/battle/BattleScreens.h"

void RegisterDivisionScreens() {}

void InstallDivisionHooks() {}
void UninstallDivisionHooks() {}
