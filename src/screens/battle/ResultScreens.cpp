// The battle windows of this group: battle results, settlement, team ranking.
#include "screens/battle/BattleScreens.h"

void RegisterResultScreens() {}

void InstallResultHooks() {}
void UninstallResultHooks() {}
