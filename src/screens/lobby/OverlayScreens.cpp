#include "screens/lobby/LobbyScreens.h"

void RegisterOverlayScreens() {}
