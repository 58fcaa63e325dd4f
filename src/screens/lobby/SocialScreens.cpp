#include "screens/lobby/LobbyScreens.h"

void RegisterSocialScreens() {}
