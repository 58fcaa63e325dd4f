#include "battle/player/PlayerOutline.h"

void PlayerOutline::Initialize(Player* player) { PlayerComponentBase::Initialize(player); }
