#pragma once

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <cstdint>

class Player;

// One row of the settlement: place with its badge, name, kills, ranking
// value, bursts, division, head icon, coins, the striped background and the
// add-friend button.
class GameSettlementItem : public Engine::Behaviour {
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
    Engine::Ref<Engine::GameObject> bg1; // odd places
    Engine::Ref<Engine::GameObject> bg2; // even places
    Engine::Ref<Engine::Image> headerIcon;
    Engine::Ref<Engine::Text> coinTxt;
    bool isAttention = false;
    bool isShowAttention = true;
    Engine::Ref<Engine::Button> Btn_attention;
    Engine::Ref<Engine::Text> Btn_text;
    std::uint32_t playerId = 0;

    // Nothing without a player.
    void init(int place, const Player* player);
    void Btn_Attention();
    void OnApplyAddFriendReq();
};
