#pragma once

#include "data/RankInfo.h"
#include "ui/ExtrScrollItem.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class WorldRankUI;

// A row of the world ranking for the categories that rank by one number:
// rank, badge, head picture, name and the number.
class WorldRankComItem : public ExtrScrollItem {
public:
    static constexpr int BadgeRanks = 3;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> ranktxt;
    Engine::Ref<Engine::Text> nametxt;
    Engine::Ref<Engine::Text> numtxt;
    Engine::Ref<Engine::GameObject> bg1;
    Engine::Ref<Engine::GameObject> bg2;
    Engine::Ref<Engine::Image> headerIcon;
    Engine::Ref<WorldRankUI> m_mamager;

    void SetManager(Engine::Object* manager) override;
    void Reset(int vId) override;

    // The parts both kinds of row share: the rank and the name ...
    static void ShowRankAndName(const RankInfo& info, Engine::Text* rank, Engine::Text* name);
    // ... and the striped background, the badge of the first ranks and the
    // head picture.
    static void ShowBackAndIcons(const RankInfo& info, Engine::GameObject* odd, Engine::GameObject* even,
                                 Engine::Image* badge, Engine::Image* head);
    // "Rank_01" for rank 1: the badge sprite of a rank up to BadgeRanks.
    static std::string BadgeName(std::uint32_t rank);
};
