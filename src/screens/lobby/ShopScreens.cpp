#include "screens/lobby/LobbyScreens.h"

void RegisterShopScreens() {}
