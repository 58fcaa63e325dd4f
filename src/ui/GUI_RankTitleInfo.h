#pragma once

#include "engine/FieldTraits.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/GUI_FixedStarBar.h"

#include <cstdint>

class CSV_b_division_temlate;

// A division's icon, name and stars: a star bar when the division's stars
// fit on it, else the star count as a number.
class GUI_RankTitleInfo {
public:
    static constexpr const char* RankIconAtlas = "Atlas_UI_Rank_Icon";

    Engine::Ref<Engine::GameObject> TitleRoot;
    Engine::Ref<Engine::Image> TitleIcon;
    Engine::Ref<Engine::Text> TitleName;
    GUI_FixedStarBar TitleStarBar;
    Engine::Ref<Engine::GameObject> DigitalStarRoot;
    Engine::Ref<Engine::Text> StarNum;

    // displayStar: the stars within the division.
    void ShowTitleInfoByDisplayStar(std::uint32_t diId, std::uint32_t displayStar);
    // currentStar: the player's stars in all.
    void ShowTitleInfoByAccumulateStar(std::uint32_t diId, std::uint32_t currentStar);
    void ShowTitleBaseInfo(const CSV_b_division_temlate& row);
    void ShowStar(int curLevelNeedStar, int displayStar);
};

// {"TitleRoot": ..., "TitleIcon": ..., "TitleName": ..., "TitleStarBar": {...},
//  "DigitalStarRoot": ..., "StarNum": ...}
template <>
struct Engine::FieldTraits<GUI_RankTitleInfo> {
    static GUI_RankTitleInfo Read(const nlohmann::json& j, LoadContext& ctx);
};
