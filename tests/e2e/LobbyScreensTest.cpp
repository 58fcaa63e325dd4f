// A guest's walk through the lobby windows against the real server, only
// through what a person does on the screen: taps on the buttons, tabs and
// list entries the templates show, keys and text typed into their fields.
// The guest renames itself and picks another head icon, buys a balloon and
// wears it, makes a friend of a second player and leads a team with that
// friend into a battle. The second player speaks the protocol: it accepts
// the friend application and the team invitation. Pictures of the windows
// along the way go to the picture folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/UiDriver.h"
#include "E2eSupport.h"
#include "LobbyScreensSupport.h"
#include "battle/BattleManager.h"
#include "battle/GameTimer.h"
#include "battle/player/PlayerManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/CSV_b_skin_template.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Presentation.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "gateproto/gateproto.pb.h"
#include "ui/GUI_Window.h"

namespace E2e {
namespace {

constexpr std::uint32_t kTeamRoom = 2001;
constexpr std::uint32_t kSoloRoom = 1001;
// The level at which the team rooms open.
constexpr std::uint32_t kTeamLevel = 5;
// A balloon on sale from the start.
constexpr int kStarBalloon = 2002;
constexpr std::uint32_t kStartCoins = 2000;

// The windows the walk goes through and the methods it taps on each.
struct WindowUse {
    std::string window;
    std::vector<std::string> methods;
};

const std::vector<WindowUse> kWalkWindows = {
    {"MainUI", {"OnHeadIconClicked", "OnExteriorButtonClicked", "OnSocialButtonClicked", "OnTeamButtonClicked"}},
    {"PlayerInfoUI", {"OnEditPersonalInfoClicked", "HideWindow"}},
    {"EditPlayerInfoUI", {"OnConfirmPlayerInfo"}},
    {"HeadIcon_Item", {}},
    {"ExteriorShopUI", {"OnExteriorPageSelected", "HideWindow"}},
    {"ExteriorShop_Item", {"OnBuyButtonClicked", "OnSelectedButtonClicked"}},
    {"GUI_MessageBox", {"Confirm"}},
    {"SocialUI", {"OnAddNewFriendButtonClicked", "HideWindow"}},
    {"Social_AddFriendUI", {"OnSearchButtonClicked", "OnApplyAddButtonClicked", "HideWindow"}},
    {"Social_FriendItem", {}},
    {"TeamCombatUI", {}},
    {"TeamCombat_Item", {}},
    {"ModeGuideUI", {"EndBrowse"}},
    {"ModeGuide_Item", {"OnRightButtonClicked"}},
    {"MatchingUI", {}},
    {"MatchingFriendItem", {}},
    {"NetworkBusyUI", {}},
};
// The windows of the walk of an invited guest (the prompt's buttons are
// bound in code, not on its template).
const std::vector<WindowUse> kInvitedWalkWindows = {
    {"MainUI", {"OnSocialButtonClicked"}},
    {"SocialUI", {"OnNewFriendPageSelected", "OnFriendPageSelected", "HideWindow"}},
    {"Social_FriendItem", {"OnAgreeButtonClicked"}},
    {"InvitedTipUI", {}},
    {"MatchingUI", {}},
};

// The windows of the walk that are missing (no class, no template), one
// after the other; empty when all are there.
std::string MissingWindows(const std::vector<WindowUse>& uses)
{
    std::string missing;
    for (const WindowUse& use : uses) {
        const std::string gap = WindowGap(use.window);
        if (!gap.empty())
            missing += (missing.empty() ? "" : "; ") + gap;
    }
    return missing;
}

// Every method of the walk that a template of its windows binds nowhere.
std::string UnboundMethods(const std::vector<WindowUse>& uses)
{
    std::string unbound;
    for (const WindowUse& use : uses) {
        const std::string gap = WindowGap(use.window, use.methods);
        if (!gap.empty())
            unbound += (unbound.empty() ? "" : "; ") + gap;
    }
    return unbound;
}

// Whether a member slot of the matching window (an object "Name" outside the
// friend rows) shows the name.
bool TeamSlotsShow(GUI_Window& matching, const std::string& name)
{
    for (Engine::Text* text : matching.gameObject()->GetComponentsInChildren<Engine::Text>())
        if (text->GetText() == name && text->gameObject()->Name() == "Name" &&
            !WithinClass(*text->gameObject(), "MatchingFriendItem"))
            return true;
    return false;
}

class LobbyScreensTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        backend = InstallPictureBackend();
        ASSERT_TRUE(backend->Ok());
        sceneToken = Engine::SceneManager::SceneLoaded().Add(
            [this](const Engine::Scene& scene, Engine::LoadSceneMode) { scenes.push_back(scene.name); });
        walk = std::make_unique<LobbyWalk>(backend.get());
    }

    void TearDown() override
    {
        Engine::SceneManager::SceneLoaded().Remove(sceneToken);
        ClientTest::TearDown();
        walk.reset();
        companions.clear();
        backend.reset();
    }

    // Starts the server (tutorial done, coins, one-second battles). Above
    // level 1 the guest's role (its account is the device id) is made
    // beforehand over the protocol and plays short battles up to the level,
    // since the team rooms open at a level above a new player's. Then the
    // client starts: the start scene logs the guest in and loads the lobby.
    void EnterLobby(std::uint32_t level)
    {
        server = StartServer(
            {"--new-player-guide-end", "1", "--new-player-coins", std::to_string(kStartCoins), "--room-time", "1"});
        ASSERT_TRUE(server);
        if (level > 1) {
            auto before = LogInRaw(*server, DataCenter::deviceId(), "Guest");
            ASSERT_TRUE(before);
            ASSERT_TRUE(LevelUp(*before, level, kSoloRoom));
        }
        ASSERT_EQ(LogIn(*server), true);
        ASSERT_NE(walk->AwaitWindow("MainUI"), nullptr);
        ASSERT_GE(DataCenter::MetaData().Level(), level);
    }

    // A second player at the server, at least at that level, serviced while
    // the client runs.
    SecondPlayer* Companion(const std::string& account, const std::string& name, std::uint32_t level)
    {
        auto raw = LogInRaw(*server, account, name);
        EXPECT_TRUE(raw) << account << " did not log in";
        if (!raw)
            return nullptr;
        if (level > 1 && !LevelUp(*raw, level, kSoloRoom)) {
            ADD_FAILURE() << account << " did not reach level " << level;
            return nullptr;
        }
        companions.push_back(std::make_unique<SecondPlayer>(std::move(raw)));
        walk->Accompany(companions.back().get());
        return companions.back().get();
    }

    GUI_Window& Shown(const std::string& name)
    {
        GUI_Window* window = LobbyWalk::Window(name);
        EXPECT_NE(window, nullptr) << name;
        return *window;
    }

    // Closes the window through its close button.
    void Close(const std::string& name)
    {
        ASSERT_TRUE(walk->Tap(name, "HideWindow"));
        ASSERT_TRUE(walk->AwaitClosed(name)) << name << " stayed open after its close button";
    }

    // Main window -> profile -> naming window: the name field emptied and
    // the new name typed, another head icon picked, confirmed; back to the
    // main window.
    void Rename(const std::string& newName)
    {
        ASSERT_TRUE(walk->Tap("MainUI", "OnHeadIconClicked"));
        ASSERT_NE(walk->AwaitWindow("PlayerInfoUI"), nullptr);
        walk->Picture("Lobby_PlayerInfoUI");
        // The personal tab holds the edit button.
        ASSERT_TRUE(walk->TapNamed("PlayerInfoUI", "PersonalTab"));
        ASSERT_TRUE(walk->Await([&] {
            return uidriver::FindBound(*Shown("PlayerInfoUI").gameObject(), "OnEditPersonalInfoClicked") != nullptr;
        })) << "the personal tab shows no edit button";
        walk->Picture("Lobby_PlayerInfoUI_Personal");
        ASSERT_TRUE(walk->Tap("PlayerInfoUI", "OnEditPersonalInfoClicked"));
        ASSERT_NE(walk->AwaitWindow("EditPlayerInfoUI"), nullptr);
        ASSERT_TRUE(walk->Type("EditPlayerInfoUI", newName));
        ASSERT_TRUE(ShowsText(*Shown("EditPlayerInfoUI").gameObject(), newName))
            << "the field does not show " << newName;

        const std::uint32_t iconBefore = DataCenter::MetaData().HeadIconId;
        // The icons are a grid of toggles; the worn one is on.
        Engine::Toggle* other = nullptr;
        for (Engine::Component* icon : ComponentsOfClass(*Shown("EditPlayerInfoUI").gameObject(), "GUI_HeadIconItem")) {
            auto* toggle = icon->GetComponent<Engine::Toggle>();
            if (toggle != nullptr && !toggle->IsOn() && OnScreen(*toggle)) {
                other = toggle;
                break;
            }
        }
        ASSERT_NE(other, nullptr) << "no other head icon to pick";
        ASSERT_TRUE(walk->TapControl(other, "a head icon"));
        EXPECT_TRUE(other->IsOn());
        walk->Picture("Lobby_EditPlayerInfoUI");

        ASSERT_TRUE(walk->Tap("EditPlayerInfoUI", "OnConfirmPlayerInfo"));
        ASSERT_TRUE(walk->AwaitClosed("EditPlayerInfoUI")) << "the naming window stayed open after its confirmation";
        EXPECT_EQ(DataCenter::MetaData().NikeName, newName);
        EXPECT_NE(DataCenter::MetaData().HeadIconId, iconBefore);
        EXPECT_TRUE(ShowsText(*Shown("PlayerInfoUI").gameObject(), newName));
        walk->Picture("Lobby_PlayerInfoUI_Renamed");
        ASSERT_NO_FATAL_FAILURE(Close("PlayerInfoUI"));
        EXPECT_TRUE(ShowsText(*Shown("MainUI").gameObject(), newName));
        walk->Picture("Lobby_MainUI_Renamed");
    }

    // Main window -> skin shop: the balloon tab, a balloon bought after the
    // confirmation box, then worn; back to the main window.
    void BuyAndWearBalloon(int balloonId)
    {
        const auto balloon = CSV_b_skin_template::FindData(balloonId);
        ASSERT_TRUE(balloon);
        ASSERT_FALSE(DataCenter::ExteriorData().HasExterior(balloonId));
        const std::uint32_t coins = DataCenter::MetaData().GoldCoin();
        ASSERT_GE(coins, static_cast<std::uint32_t>(balloon->Cost));

        ASSERT_TRUE(walk->Tap("MainUI", "OnExteriorButtonClicked"));
        ASSERT_NE(walk->AwaitWindow("ExteriorShopUI"), nullptr);
        ASSERT_TRUE(walk->TapTab("ExteriorShopUI", "OnExteriorPageSelected", PbCommon::E_Balloon));
        auto entry = [&] {
            return EntryShowing(*Shown("ExteriorShopUI").gameObject(), "GUI_ExteriorShopItem", balloon->Name);
        };
        ASSERT_TRUE(walk->Await([&] { return entry() != nullptr; }))
            << "the balloon tab does not show " << balloon->Name;
        EXPECT_TRUE(ShowsText(*Shown("ExteriorShopUI").gameObject(), std::to_string(coins)));
        walk->Picture("Lobby_ExteriorShopUI");

        ASSERT_TRUE(walk->TapIn(*entry(), "OnBuyButtonClicked", balloon->Name));
        ASSERT_NE(walk->AwaitWindow("GUI_MessageBox"), nullptr);
        walk->Picture("Lobby_ExteriorShopUI_Buy");
        ASSERT_TRUE(walk->ConfirmBox());
        ASSERT_TRUE(walk->Await([&] { return DataCenter::ExteriorData().HasExterior(balloonId); }))
            << "the balloon was not bought";
        ASSERT_TRUE(walk->AwaitAnswers());
        const std::uint32_t left = coins - static_cast<std::uint32_t>(balloon->Cost);
        EXPECT_EQ(DataCenter::MetaData().GoldCoin(), left);
        EXPECT_TRUE(ShowsText(*Shown("ExteriorShopUI").gameObject(), std::to_string(left)));
        EXPECT_TRUE(ShowsText(*Shown("MainUI").gameObject(), std::to_string(left)));
        ASSERT_NE(entry(), nullptr);
        ASSERT_NE(uidriver::FindBound(*entry(), "OnSelectedButtonClicked"), nullptr)
            << "the bought balloon offers no wear button";
        walk->Picture("Lobby_ExteriorShopUI_Bought");

        ASSERT_TRUE(walk->TapIn(*entry(), "OnSelectedButtonClicked", balloon->Name));
        ASSERT_TRUE(walk->Await([&] {
            return DataCenter::MetaData().DressingExterior(PbCommon::E_Balloon, balloonId);
        })) << "the balloon is not worn";
        // Worn: the entry offers no wear button any more.
        EXPECT_TRUE(walk->Await([&] { return uidriver::FindBound(*entry(), "OnSelectedButtonClicked") == nullptr; }))
            << "the worn balloon still offers its wear button";
        walk->Picture("Lobby_ExteriorShopUI_Worn");
        ASSERT_NO_FATAL_FAILURE(Close("ExteriorShopUI"));
    }

    // Main window -> friends -> add friend: the companion's role id typed and
    // searched, the application sent; the companion accepts over the
    // protocol; the friends window, opened again, lists it.
    void AddFriend(SecondPlayer& other)
    {
        ASSERT_TRUE(walk->Tap("MainUI", "OnSocialButtonClicked"));
        ASSERT_NE(walk->AwaitWindow("SocialUI"), nullptr);
        ASSERT_TRUE(walk->Tap("SocialUI", "OnAddNewFriendButtonClicked"));
        ASSERT_NE(walk->AwaitWindow("Social_AddFriendUI"), nullptr);
        ASSERT_TRUE(walk->Type("Social_AddFriendUI", std::to_string(other.RoleId())));
        ASSERT_TRUE(walk->Tap("Social_AddFriendUI", "OnSearchButtonClicked"));
        ASSERT_TRUE(walk->Await([&] { return ShowsText(*Shown("Social_AddFriendUI").gameObject(), other.Name()); }))
            << "the search did not show " << other.Name();
        walk->Picture("Lobby_Social_AddFriendUI");
        ASSERT_TRUE(walk->Tap("Social_AddFriendUI", "OnApplyAddButtonClicked"));
        ASSERT_TRUE(walk->AwaitAnswers());
        const std::uint32_t me = DataCenter::MetaData().RoleId;
        ASSERT_TRUE(other.HasApplicationFrom(me)) << "the server holds no application of the guest";
        ASSERT_TRUE(other.Accept(me));

        ASSERT_NO_FATAL_FAILURE(Close("Social_AddFriendUI"));
        ASSERT_NO_FATAL_FAILURE(Close("SocialUI"));
        ASSERT_TRUE(walk->Tap("MainUI", "OnSocialButtonClicked"));
        ASSERT_NE(walk->AwaitWindow("SocialUI"), nullptr);
        ASSERT_TRUE(walk->Await([&] {
            return EntryShowing(*Shown("SocialUI").gameObject(), "GUI_Social_FriendItem", other.Name());
        })) << "the friends window does not list "
            << other.Name();
        EXPECT_TRUE(DataCenter::SocialData().HasFriend(other.RoleId()));
        walk->Picture("Lobby_SocialUI");
        ASSERT_NO_FATAL_FAILURE(Close("SocialUI"));
    }

    // Main window -> team combat -> the room's guide page by page to its end
    // -> the matching window of the new team: the friend invited from its
    // row; the friend accepts over the protocol; the start button; the
    // battle scene loads for the guest and the battle begins for the friend.
    void LeadTeamIntoBattle(SecondPlayer& other)
    {
        const auto room = CSV_b_room_template::FindData(static_cast<int>(kTeamRoom));
        ASSERT_TRUE(room);
        ASSERT_TRUE(walk->Tap("MainUI", "OnTeamButtonClicked"));
        ASSERT_NE(walk->AwaitWindow("TeamCombatUI"), nullptr);
        walk->Picture("Lobby_TeamCombatUI");
        Engine::GameObject* card =
            EntryShowing(*Shown("TeamCombatUI").gameObject(), "GUI_TeamCombatModeItem", room->Name);
        ASSERT_NE(card, nullptr) << "no card shows " << room->Name;
        ASSERT_TRUE(walk->TapControl(card->GetComponent<Engine::Toggle>(), room->Name));

        // The room's guide, page by page, to its end.
        ASSERT_TRUE(walk->BrowseModeGuide("Lobby_ModeGuideUI"));

        // The team list of the new team opens the matching window.
        ASSERT_NE(walk->AwaitWindow("MatchingUI"), nullptr);
        EXPECT_EQ(LobbyWalk::Window("TeamCombatUI"), nullptr);
        EXPECT_TRUE(TeamSlotsShow(Shown("MatchingUI"), DataCenter::MetaData().NikeName));
        Engine::GameObject* row = nullptr;
        ASSERT_TRUE(walk->Await([&] {
            row = EntryShowing(*Shown("MatchingUI").gameObject(), "MatchingFriendItem", other.Name());
            return row != nullptr && uidriver::FindNamed(*row, "InviteButton") != nullptr;
        })) << "the matching window offers no invitation of "
            << other.Name();
        walk->Picture("Lobby_MatchingUI");
        ASSERT_TRUE(walk->TapControl(uidriver::FindNamed(*row, "InviteButton")->GetComponent<Engine::Button>(),
                                     "the invite button"));

        std::optional<gateproto::InviteFriendNotify> invitation;
        ASSERT_TRUE(walk->Await([&] {
            invitation = other.AwaitInvitation(std::chrono::milliseconds(1));
            return invitation.has_value();
        })) << "the friend got no invitation";
        EXPECT_EQ(invitation->inviter_id(), DataCenter::MetaData().RoleId);
        EXPECT_EQ(invitation->game_type(), kTeamRoom);
        EXPECT_EQ(invitation->name(), DataCenter::MetaData().NikeName);
        walk->Picture("Lobby_MatchingUI_Invited");
        other.AcceptInvitation(*invitation);
        ASSERT_TRUE(walk->Await([&] { return TeamSlotsShow(Shown("MatchingUI"), other.Name()); }))
            << "the team does not show " << other.Name();
        walk->Picture("Lobby_MatchingUI_Team");

        Engine::GameObject* start = uidriver::FindNamed(*Shown("MatchingUI").gameObject(), "StartButton");
        ASSERT_NE(start, nullptr) << "the leader sees no start button";
        ASSERT_TRUE(walk->TapControl(start->GetComponent<Engine::Button>(), "the start button"));
        // The busy message may show for a frame only: the ready notice
        // follows the match's begin at once when the room starts.
        bool busyShown = false;
        auto inBattle = [&] {
            busyShown = busyShown || LobbyWalk::Window("NetworkBusyUI") != nullptr;
            return BattleSceneLoaded();
        };
        ASSERT_TRUE(walk->Await(inBattle)) << "the battle scene did not load";
        RecordProperty("busyMessageSeen", busyShown ? "yes" : "no");
        EXPECT_EQ(LobbyWalk::Window("MainUI"), nullptr);
        EXPECT_EQ(LobbyWalk::Window("MatchingUI"), nullptr);
        EXPECT_EQ(LobbyWalk::Window("NetworkBusyUI"), nullptr);
        EXPECT_TRUE(other.Raw().gate.WaitFor(gateproto::CMD_MATCH_BEGIN)) << "the friend's match did not begin";
        EXPECT_TRUE(other.Raw().gate.WaitFor(gateproto::NTF_READY_IN)) << "the friend's battle did not begin";

        // The guest's battle steps with the guest in it, on one map scene.
        const int stepsBefore = GameTimer::Instance().frameCount;
        EXPECT_TRUE(walk->Await([&] {
            return BattleManager::Valid() && BattleManager::Instance()->lockstepHeart &&
                   PlayerManager::Instance() != nullptr && PlayerManager::Instance()->localPlayer != nullptr &&
                   GameTimer::Instance().frameCount > stepsBefore;
        })) << "the guest's battle does not step with the guest in it";
        EXPECT_EQ(std::count_if(scenes.begin(), scenes.end(),
                                [](const std::string& scene) { return scene.starts_with("Map_"); }),
                  1)
            << "the battle's map scene was loaded more than once";
        walk->Picture("Lobby_Battle");
    }

    // Whether a map scene has loaded.
    bool BattleSceneLoaded() const
    {
        return std::any_of(scenes.begin(), scenes.end(),
                           [](const std::string& scene) { return scene.starts_with("Map_"); });
    }

    std::unique_ptr<Engine::SdlBackend> backend;
    std::unique_ptr<LobbyWalk> walk;
    std::unique_ptr<ServerProcess> server;
    std::vector<std::unique_ptr<SecondPlayer>> companions;
    std::vector<std::string> scenes;

private:
    std::uint64_t sceneToken = 0;
};

TEST_F(LobbyScreensTest, AGuestRenamesDressesMakesAFriendAndLeadsItsTeamIntoABattle)
{
    ASSERT_EQ(MissingWindows(kWalkWindows), "");
    ASSERT_EQ(UnboundMethods(kWalkWindows), "");
    ASSERT_NO_FATAL_FAILURE(EnterLobby(kTeamLevel));
    walk->Picture("Lobby_MainUI");
    auto* mate = Companion("e2e-lobby-mate", "小蓝", kTeamLevel);
    ASSERT_NE(mate, nullptr);

    ASSERT_NO_FATAL_FAILURE(Rename("晴天小鸟"));
    ASSERT_NO_FATAL_FAILURE(BuyAndWearBalloon(kStarBalloon));
    ASSERT_NO_FATAL_FAILURE(AddFriend(*mate));
    ASSERT_NO_FATAL_FAILURE(LeadTeamIntoBattle(*mate));
}

// The other side: a new guest accepts a player's friend application in the
// friends window, then that player's team invitation in the prompt, and
// joins its team as a member; the leader's match takes the guest into the
// battle.
TEST_F(LobbyScreensTest, ANewGuestBefriendsALeaderAndJoinsItsTeamThroughTheInvitation)
{
    ASSERT_EQ(MissingWindows(kInvitedWalkWindows), "");
    ASSERT_EQ(UnboundMethods(kInvitedWalkWindows), "");
    ASSERT_NO_FATAL_FAILURE(EnterLobby(1));
    auto* leader = Companion("e2e-lobby-leader", "小红", kTeamLevel);
    ASSERT_NE(leader, nullptr);
    const std::uint32_t me = DataCenter::MetaData().RoleId;
    const std::string myName = DataCenter::MetaData().NikeName;

    // The application, accepted on the applications page.
    ASSERT_TRUE(leader->ApplyFor(me));
    ASSERT_TRUE(walk->Tap("MainUI", "OnSocialButtonClicked"));
    ASSERT_NE(walk->AwaitWindow("SocialUI"), nullptr);
    ASSERT_TRUE(walk->TapTab("SocialUI", "OnNewFriendPageSelected"));
    auto entry = [&] { return EntryShowing(*Shown("SocialUI").gameObject(), "GUI_Social_FriendItem", leader->Name()); };
    ASSERT_TRUE(walk->Await([&] { return entry() != nullptr; }))
        << "the applications page does not list " << leader->Name();
    walk->Picture("Lobby_SocialUI_Applications");
    ASSERT_TRUE(walk->TapIn(*entry(), "OnAgreeButtonClicked", leader->Name()));
    ASSERT_TRUE(walk->Await([&] { return DataCenter::SocialData().HasFriend(leader->RoleId()); }))
        << "the application was not accepted";
    ASSERT_TRUE(walk->Await([&] { return entry() == nullptr; })) << "the accepted application is still listed";
    ASSERT_TRUE(walk->TapTab("SocialUI", "OnFriendPageSelected"));
    ASSERT_TRUE(walk->Await([&] { return entry() != nullptr; })) << "the friend list does not show " << leader->Name();
    ASSERT_NO_FATAL_FAILURE(Close("SocialUI"));

    // The invitation, accepted in the prompt.
    ASSERT_TRUE(leader->CreateTeam(kTeamRoom));
    ASSERT_TRUE(leader->Invite(me, kTeamRoom));
    ASSERT_NE(walk->AwaitWindow("InvitedTipUI"), nullptr);
    const auto room = CSV_b_room_template::FindData(static_cast<int>(kTeamRoom));
    ASSERT_TRUE(room);
    EXPECT_TRUE(ShowsText(*Shown("InvitedTipUI").gameObject(), leader->Name()));
    EXPECT_TRUE(ShowsText(*Shown("InvitedTipUI").gameObject(), room->Name));
    walk->Picture("Lobby_InvitedTipUI");
    ASSERT_TRUE(walk->TapNamed("InvitedTipUI", "AgreeBnt"));
    EXPECT_TRUE(walk->AwaitClosed("InvitedTipUI")) << "the prompt stayed open after its acceptance";

    // A member's matching window: both in the slots, no start button.
    ASSERT_NE(walk->AwaitWindow("MatchingUI"), nullptr);
    ASSERT_TRUE(walk->Await([&] {
        return TeamSlotsShow(Shown("MatchingUI"), leader->Name()) && TeamSlotsShow(Shown("MatchingUI"), myName);
    })) << "the team does not show both players";
    EXPECT_EQ(uidriver::FindNamed(*Shown("MatchingUI").gameObject(), "StartButton"), nullptr)
        << "a member sees the start button";
    walk->Picture("Lobby_MatchingUI_Member");

    leader->StartMatch(kTeamRoom);
    ASSERT_TRUE(walk->Await([&] { return BattleSceneLoaded(); })) << "the leader's match did not take the guest in";
    EXPECT_EQ(LobbyWalk::Window("MatchingUI"), nullptr);
}

} // namespace
} // namespace E2e
