/*
 * Hands the registration on to one function per group of screens, so a new group needs its call
 * added here.
 */
#include "screens/ScreenComponents.h"

#include "screens/battle/BattleScreens.h"
#include "screens/lobby/LobbyScreens.h"

void RegisterScreenComponents()
{
    RegisterOverlayScreens();
    RegisterMainScreens();
    RegisterMatchingScreens();
    RegisterSocialScreens();
    RegisterShopScreens();
    RegisterProfileScreens();
    RegisterSeasonScreens();
    RegisterHudScreens();
    RegisterRankScreens();
    RegisterResultScreens();
    RegisterDivisionScreens();
}
