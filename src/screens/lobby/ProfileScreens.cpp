#include "screens/lobby/LobbyScreens.h"

void RegisterProfileScreens() {}
