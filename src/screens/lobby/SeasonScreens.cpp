#include "screens/lobby/LobbyScreens.h"

void RegisterSeasonScreens() {}
