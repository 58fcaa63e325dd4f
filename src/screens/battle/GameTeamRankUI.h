#pragma once

#include "ui/GUI_Window.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Text.h"

#include <memory>
#include <string>

// The team ranking of a team battle ("GameTeamRankUI"): the local team's
// place with its ordinal suffix, the name of the room's task value, and the
// three teams by place, each with its members. Continue and back as in the
// settlement.
class GameTeamRankUI : public GUI_Window {
public:
    Engine::Ref<Engine::Button> continueBnt;
    Engine::Ref<Engine::Button> backlobbyBnt;
    Engine::Ref<Engine::GameObject> scrollContent;
    std::shared_ptr<Engine::Template> itemAll; // a GameTeamRankItemAll
    Engine::Ref<Engine::Text> TextRank;
    Engine::Ref<Engine::Text> RankSuffixTxt;
    Engine::Ref<Engine::Text> AimTxt;

    void Continue();
    void Backlobby();

    // "st", "nd", "rd" for 1, 2, 3; "th" otherwise.
    static std::string RankSuffix(int place);

protected:
    void OnAwake() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
};
