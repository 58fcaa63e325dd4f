#include "screens/lobby/LobbyScreens.h"

void RegisterMatchingScreens() {}
