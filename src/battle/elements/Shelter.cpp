#include "battle/elements/Shelter.h"

void Shelter::RemovePlayerFromRecord(Player*) {}
