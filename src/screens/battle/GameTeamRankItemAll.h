#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"

#include <memory>
#include <vector>

class Team;

// One team block of the team ranking: the place badge, the background of
// the team's colour, the team's score and a row per member.
class GameTeamRankItemAll : public Engine::Behaviour {
public:
    std::vector<std::shared_ptr<const Engine::Sprite>> RankSprites; // by place - 1
    std::vector<std::shared_ptr<const Engine::Sprite>> BgSprites;   // by team colour
    Engine::Ref<Engine::Image> BgImg;
    int ItemInit_Y = 58;
    int ItemHeight = 0;
    std::shared_ptr<Engine::Template> itemPre; // a GameTeamRankItem
    Engine::Ref<Engine::Image> RankImg;
    Engine::Ref<Engine::Text> TeamScore;

    // Nothing without a team.
    void init(const Team* team, int place, int colour);
};
