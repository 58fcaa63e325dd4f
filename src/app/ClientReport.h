#pragma once

#include "app/HeadlessPractice.h"

#include <ostream>

// What the headless client prints after its login: the player's profile
// and the rooms of the room table with whether the player may enter them;
// after its practice battle, the battle's result.
void PrintProfile(std::ostream& out);
void PrintRooms(std::ostream& out);
void PrintBattleResult(std::ostream& out, const HeadlessPractice::Outcome& outcome);
