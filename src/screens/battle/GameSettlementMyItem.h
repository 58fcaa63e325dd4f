#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <cstdint>

class Player;

// The local player's own row below the settlement list: the columns of a
// settlement row with the coins of the battle, without background or
// add-friend button.
class GameSettlementMyItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> rankTxt;
    Engine::Ref<Engine::Image> rankImg;
    Engine::Ref<Engine::Text> nameTxt;
    Engine::Ref<Engine::Text> killNumTxt;
    Engine::Ref<Engine::Text> scoreTxt;
    Engine::Ref<Engine::Text> breakNumTxt;
    Engine::Ref<Engine::Text> divisionName;
    Engine::Ref<Engine::Text> divisionCount;
    Engine::Ref<Engine::Image> divisionIcon;
    Engine::Ref<Engine::Image> headerIcon;
    Engine::Ref<Engine::Text> coinTxt;
    std::uint32_t playerId = 0;

    // Nothing without a player.
    void init(int place, const Player* player, int coins);
};
