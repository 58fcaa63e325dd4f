#pragma once

#include "screens/lobby/GUI_SocialNameFit.h"
#include "ui/GUI_MutexCouple.h"
#include "ui/GUI_PlayerMetaInfo.h"
#include "ui/GUI_RankTitleInfo.h"
#include "ui/GUI_Window.h"

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include "gateproto/gateproto.pb.h"

#include <cstdint>
#include <optional>
#include <string>

// The add-friend window ("Social_AddFriendUI"): looks a player up by the role
// id typed in, shows the player found (or that none was found) and sends a
// friend application to the player found. Shows the player's own id and the
// friend count.
class GUI_Social_AddFriendUI : public GUI_Window {
public:
    Engine::Ref<Engine::Text> CurerntFriendCount;
    Engine::Ref<Engine::InputField> FriendIdInput;
    Engine::Ref<Engine::Text> MyIdString;
    GUI_MutexCouple InfoArea; // positive side the player found, negative side the empty state
    GUI_PlayerMetaInfo PlayerMetaInfo;
    GUI_RankTitleInfo RankTitleInfo;
    GUI_MutexCouple ItemAndError; // positive side the player's entry, negative side not found
    GUI_PlayerMetaInfo ItemPlayerMetaInfo;
    GUI_RankTitleInfo ItemRankTitleInfo;
    Engine::Ref<Engine::Text> TotalPlayCountText;
    Engine::Ref<Engine::Text> MaxBreakCountText;
    Engine::Ref<Engine::Text> MaxBeatCountText;
    Engine::Ref<Engine::Text> MaxStarCountText;
    Engine::Ref<Engine::Text> ExteriorCountText;
    Engine::Ref<Engine::Button> ApplyAddButton;
    std::optional<gateproto::FriendInfo> _SearchResult;

    // A role id typed by the player: decimal digits, white space around them
    // allowed, within 0 … 4294967295; none for anything else.
    static std::optional<std::uint32_t> ParseRoleId(const std::string& text);

    // Buttons bound on the template.
    void OnSearchButtonClicked();
    void OnApplyAddButtonClicked();

    // The social data's answers.
    void OnFriendSearchResult(const gateproto::FriendInfo* info);
    void OnApplyAddFriendResult(bool success);
    void RefreshFriendCount();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    GUI_SocialNameFit _InfoNameFit;
    GUI_SocialNameFit _ItemNameFit;
};
