#pragma once

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

class Player;

// One member row of a team block: the columns of a settlement row without
// place, on a background that alternates within the team's colour.
class GameTeamRankItem : public Engine::Behaviour {
public:
    std::vector<std::shared_ptr<const Engine::Sprite>> bgSprites; // two per team colour
    Engine::Ref<Engine::Text> nameTxt;
    Engine::Ref<Engine::Text> killNumTxt;
    Engine::Ref<Engine::Text> scoreTxt;
    Engine::Ref<Engine::Text> breakNumTxt;
    Engine::Ref<Engine::Text> divisionName;
    Engine::Ref<Engine::Text> divisionCount;
    Engine::Ref<Engine::Image> divisionIcon;
    Engine::Ref<Engine::Image> bgImg;
    Engine::Ref<Engine::Image> headerIcon;
    Engine::Ref<Engine::Text> coinTxt;
    bool isAttention = false;
    bool isShowAttention = true;
    Engine::Ref<Engine::Button> Btn_attention;
    Engine::Ref<Engine::Text> Btn_text;
    std::uint32_t playerId = 0;

    // Nothing without a player. row counts from 1.
    void init(int row, const Player* player, int colour);
    void Btn_Attention();
    void OnApplyAddFriendReq();
};
