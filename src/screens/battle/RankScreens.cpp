// The battle windows of this group: leaderboard, revive window, off-screen hints.
#include "screens/battle/BattleScreens.h"

void RegisterRankScreens() {}

void InstallRankHooks() {}
void UninstallRankHooks() {}
