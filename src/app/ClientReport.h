#pragma once

#include <ostream>

// What the headless client prints after its login: the player's profile
// and the rooms of the room table with whether the player may enter them.
void PrintProfile(std::ostream& out);
void PrintRooms(std::ostream& out);
