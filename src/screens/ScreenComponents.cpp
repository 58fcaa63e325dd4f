#include "screens/ScreenComponents.h"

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
}
