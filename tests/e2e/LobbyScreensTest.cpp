// A guest's walk through the lobby windows against the real server, only
// through what a person does on the screen: taps on the buttons, tabs and
// list entries the templates show, text typed into their fields. A second
// player at the server speaks the protocol: it accepts the friend
// application and the team invitation. Pictures of the windows along the
// way go to the picture folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../support/UiDriver.h"
#include "E2eSupport.h"
#include "LobbyScreensSupport.h"
#include "app/HeadlessClient.h"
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
// A balloon on sale from the start for 500 coins.
constexpr int kStarBalloon = 2002;
constexpr std::uint32_t kStartCoins = 2000;

// The windows a walk goes through and the methods it taps on each.
struct WindowUse {
    std::string window;
    std::vector<std::string> methods;
};

// Every gap that keeps the walk from its windows, one after the other.
std::string Gaps(const std::vector<WindowUse>& uses)
{
    std::string gaps;
    for (const WindowUse& use : uses) {
        const std::string gap = WindowGap(use.window, use.methods);
        if (!gap.empty())
            gaps += (gaps.empty() ? "" : "; ") + gap;
    }
    return gaps;
}

const std::vector<WindowUse> kRenameWindows = {
    {"MainUI", {"OnHeadIconClicked"}},
    {"PlayerInfoUI", {"OnEditPersonalInfoClicked"}},
    {"EditPlayerInfoUI", {"OnConfirmPlayerInfo"}},
};
const std::vector<WindowUse> kShopWindows = {
    {"MainUI", {"OnExteriorButtonClicked"}},
    {"ExteriorShopUI", {"OnExteriorPageSelected"}},
    {"ExteriorShop_Item", {"OnBuyButtonClicked", "OnSelectedButtonClicked"}},
};
const std::vector<WindowUse> kFriendWindows = {
    {"MainUI", {"OnSocialButtonClicked"}},
    {"SocialUI", {"OnAddNewFriendButtonClicked"}},
    {"Social_AddFriendUI", {"OnSearchButtonClicked", "OnApplyAddButtonClicked"}},
};
const std::vector<WindowUse> kTeamWindows = {
    {"MainUI", {"OnTeamButtonClicked"}},
    {"TeamCombatUI"},
    {"ModeGuideUI", {"EndBrowse"}},
    {"MatchingUI"},
    {"NetworkBusyUI"},
};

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

// The start button of the matching window (bound in code when it wakes).
Engine::Button* StartButton(GUI_Window& matching)
{
    for (Engine::Button* button : matching.gameObject()->GetComponentsInChildren<Engine::Button>())
        if (button->gameObject()->Name().find("Start") != std::string::npos)
            return button;
    return nullptr;
}

class LobbyScreensTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        Engine::SdlBackend::Options options;
        options.offscreen = true;
        options.sound = false;
        backend = std::make_unique<Engine::SdlBackend>(options);
        ASSERT_TRUE(backend->Ok()) << backend->Error();
        Engine::Presentation::SetBackend(backend.get());
        sceneToken = Engine::SceneManager::SceneLoaded().Add(
            [this](const Engine::Scene& scene, Engine::LoadSceneMode) { scenes.push_back(scene.name); });
        walk = std::make_unique<LobbyWalk>(backend.get());
    }

    void TearDown() override
    {
        Engine::SceneManager::SceneLoaded().Remove(sceneToken);
        ClientTest::TearDown();
        walk.reset();
        backend.reset();
    }

    // Starts the server (tutorial done, coins, one-second battles) and logs
    // the guest in through the start scene into the lobby. Below a level
    // above 1 the guest's role is made beforehand over the protocol and
    // plays short battles up to that level.
    void EnterLobby(std::uint32_t level = 1)
    {
        server = StartServer(
            {"--new-player-guide-end", "1", "--new-player-coins", std::to_string(kStartCoins), "--room-time", "1"});
        ASSERT_TRUE(server);
        if (level > 1) {
            // The guest's account is its device id.
            auto before = LogInRaw(*server, DataCenter::deviceId(), "Guest");
            ASSERT_TRUE(before);
            ASSERT_TRUE(LevelUp(*before, level, kSoloRoom));
        }
        ASSERT_EQ(LogIn(*server), true);
        ASSERT_NE(walk->AwaitWindow("MainUI"), nullptr);
    }

    // A second player at the server, at least at that level, serviced while
    // the client runs.
    std::unique_ptr<SecondPlayer> Companion(const std::string& account, const std::string& name,
                                            std::uint32_t level = 1)
    {
        auto raw = LogInRaw(*server, account, name);
        EXPECT_TRUE(raw) << account << " did not log in";
        if (!raw)
            return nullptr;
        if (level > 1)
            EXPECT_TRUE(LevelUp(*raw, level, kSoloRoom)) << account << " did not reach level " << level;
        auto player = std::make_unique<SecondPlayer>(std::move(raw));
        walk->Accompany(player.get());
        return player;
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
        GUI_Window* window = LobbyWalk::Window(name);
        ASSERT_NE(window, nullptr) << name;
        for (const char* method : {"HideWindow", "OnEscape", "OnCloseButtonClicked", "Close"}) {
            if (uidriver::FindBound(*window->gameObject(), method) != nullptr) {
                ASSERT_TRUE(walk->Tap(name, method));
                ASSERT_TRUE(walk->AwaitClosed(name)) << name << " stayed open after " << method;
                return;
            }
        }
        FAIL() << name << " has no close button";
    }

    // Main window -> profile -> naming window: a name typed, another head
    // icon picked, confirmed.
    void Rename(const std::string& newName)
    {
        ASSERT_TRUE(walk->Tap("MainUI", "OnHeadIconClicked"));
        ASSERT_NE(walk->AwaitWindow("PlayerInfoUI"), nullptr);
        walk->Picture("Lobby_PlayerInfoUI");
        ASSERT_TRUE(walk->Tap("PlayerInfoUI", "OnEditPersonalInfoClicked"));
        ASSERT_NE(walk->AwaitWindow("EditPlayerInfoUI"), nullptr);
        ASSERT_TRUE(walk->Type("EditPlayerInfoUI", newName));

        const std::uint32_t iconBefore = DataCenter::MetaData().HeadIconId;
        // The icons are a grid of toggles; the worn one is on.
        Engine::Toggle* other = nullptr;
        for (Engine::Component* icon : ComponentsOfClass(*Shown("EditPlayerInfoUI").gameObject(), "GUI_HeadIconItem")) {
            auto* toggle = icon->GetComponent<Engine::Toggle>();
            if (toggle != nullptr && !toggle->IsOn()) {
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
        EXPECT_TRUE(ShowsText(*Shown("MainUI").gameObject(), newName));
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
        ASSERT_TRUE(walk->Await(
            [&] { return EntryShowing(*Shown("SocialUI").gameObject(), "GUI_Social_FriendItem", other.Name()); }))
            << "the friends window does not list " << other.Name();
        EXPECT_TRUE(DataCenter::SocialData().HasFriend(other.RoleId()));
        walk->Picture("Lobby_SocialUI");
        ASSERT_NO_FATAL_FAILURE(Close("SocialUI"));
    }

    std::unique_ptr<Engine::SdlBackend> backend;
    std::unique_ptr<LobbyWalk> walk;
    std::unique_ptr<ServerProcess> server;
    std::vector<std::string> scenes;

private:
    std::uint64_t sceneToken = 0;
};

// The server's side of the walk with two bare players: levelled up by short
// battles, friends through an application, a team through an invitation, a
// team match that begins for both.
TEST(LobbyScreensProtocolTest, TheSecondPlayersStepsHoldAtTheServer)
{
    auto server = StartServer({"--new-player-guide-end", "1", "--room-time", "1"});
    ASSERT_TRUE(server);
    auto leaderRaw = LogInRaw(*server, "e2e-walk-leader", "Leader");
    auto mateRaw = LogInRaw(*server, "e2e-walk-mate", "Mate");
    ASSERT_TRUE(leaderRaw && mateRaw);
    ASSERT_TRUE(LevelUp(*leaderRaw, kTeamLevel, kSoloRoom));
    ASSERT_TRUE(LevelUp(*mateRaw, kTeamLevel, kSoloRoom));
    SecondPlayer leader(std::move(leaderRaw));
    SecondPlayer mate(std::move(mateRaw));

    gateproto::ApplyAddFriendReq apply;
    apply.set_role_id(mate.RoleId());
    ASSERT_EQ(Result(leader.Raw(), gateproto::CMD_APPLY_ADD_FRIEND_REQ, apply), 0);
    EXPECT_FALSE(mate.HasApplicationFrom(mate.RoleId()));
    ASSERT_TRUE(mate.HasApplicationFrom(leader.RoleId()));
    ASSERT_TRUE(mate.Accept(leader.RoleId()));
    EXPECT_FALSE(mate.HasApplicationFrom(leader.RoleId()));

    gateproto::CreateTeamReq create;
    create.set_game_type(kTeamRoom);
    ASSERT_EQ(Result(leader.Raw(), gateproto::CMD_CREATE_TEAM_REQ, create), 0);
    gateproto::InviteFriendReq invite;
    invite.set_friend_id(mate.RoleId());
    invite.set_game_type(kTeamRoom);
    ASSERT_EQ(Result(leader.Raw(), gateproto::CMD_INVITE_FRIEND_REQ, invite), 0);
    auto invitation = mate.AwaitInvitation();
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->inviter_id(), leader.RoleId());
    mate.AcceptInvitation(*invitation);
    std::optional<Message> team;
    for (int list = 0; list < 3 && !(team && team->As<gateproto::TeamList>()->team_list_size() == 2); ++list)
        team = leader.Raw().gate.WaitFor(gateproto::CMD_TEAM_LIST);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->As<gateproto::TeamList>()->team_list_size(), 2);

    auto matched = MatchRaw(leader.Raw(), kTeamRoom);
    ASSERT_TRUE(matched);
    EXPECT_EQ(matched->header.mRetCode, 0);
    for (SecondPlayer* member : {&leader, &mate}) {
        EXPECT_TRUE(member->Raw().gate.WaitFor(gateproto::CMD_MATCH_BEGIN));
        EXPECT_TRUE(member->Raw().gate.WaitFor(gateproto::NTF_READY_IN));
    }
}

TEST_F(LobbyScreensTest, TheGuestRenamesAndPicksAHeadIcon)
{
    if (const std::string gaps = Gaps(kRenameWindows); !gaps.empty())
        GTEST_SKIP() << gaps;
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    walk->Picture("Lobby_MainUI");
    ASSERT_NO_FATAL_FAILURE(Rename("晴天小鸟"));
    walk->Picture("Lobby_MainUI_Renamed");
}

TEST_F(LobbyScreensTest, TheGuestBuysABalloonAndWearsIt)
{
    if (const std::string gaps = Gaps(kShopWindows); !gaps.empty())
        GTEST_SKIP() << gaps;
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    const auto balloon = CSV_b_skin_template::FindData(kStarBalloon);
    ASSERT_TRUE(balloon);
    ASSERT_EQ(DataCenter::MetaData().GoldCoin(), kStartCoins);

    ASSERT_TRUE(walk->Tap("MainUI", "OnExteriorButtonClicked"));
    ASSERT_NE(walk->AwaitWindow("ExteriorShopUI"), nullptr);
    ASSERT_TRUE(walk->TapTab("ExteriorShopUI", "OnExteriorPageSelected", PbCommon::E_Balloon));
    auto entry = [&] { return EntryShowing(*Shown("ExteriorShopUI").gameObject(), "GUI_ExteriorShopItem", balloon->Name); };
    ASSERT_TRUE(walk->Await([&] { return entry() != nullptr; })) << "the balloon tab does not show " << balloon->Name;
    walk->Picture("Lobby_ExteriorShopUI");

    ASSERT_TRUE(walk->TapIn(*entry(), "OnBuyButtonClicked", balloon->Name));
    ASSERT_NE(walk->AwaitWindow("GUI_MessageBox"), nullptr);
    walk->Picture("Lobby_ExteriorShopUI_Buy");
    ASSERT_TRUE(walk->ConfirmBox());
    ASSERT_TRUE(walk->Await([&] { return DataCenter::ExteriorData().HasExterior(kStarBalloon); }))
        << "the balloon was not bought";
    const std::uint32_t left = kStartCoins - static_cast<std::uint32_t>(balloon->Cost);
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), left);
    EXPECT_TRUE(ShowsText(*Shown("ExteriorShopUI").gameObject(), std::to_string(left)));
    EXPECT_TRUE(ShowsText(*Shown("MainUI").gameObject(), std::to_string(left)));

    ASSERT_TRUE(walk->TapIn(*entry(), "OnSelectedButtonClicked", balloon->Name));
    ASSERT_TRUE(walk->Await([] { return DataCenter::MetaData().DressingExterior(PbCommon::E_Balloon, kStarBalloon); }))
        << "the balloon is not worn";
    // Worn: the entry offers no wear button any more.
    ASSERT_TRUE(walk->Await([&] { return uidriver::FindBound(*entry(), "OnSelectedButtonClicked") == nullptr; }));
    walk->Picture("Lobby_ExteriorShopUI_Worn");
}

TEST_F(LobbyScreensTest, TheGuestAddsAFriendWhoAccepts)
{
    if (const std::string gaps = Gaps(kFriendWindows); !gaps.empty())
        GTEST_SKIP() << gaps;
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    auto other = Companion("e2e-lobby-friend", "小红");
    ASSERT_TRUE(other);
    ASSERT_NO_FATAL_FAILURE(AddFriend(*other));
}

TEST_F(LobbyScreensTest, TheGuestLeadsATeamWithAnInvitedFriendIntoABattle)
{
    std::vector<WindowUse> uses = kFriendWindows;
    uses.insert(uses.end(), kTeamWindows.begin(), kTeamWindows.end());
    if (const std::string gaps = Gaps(uses); !gaps.empty())
        GTEST_SKIP() << gaps;
    ASSERT_NO_FATAL_FAILURE(EnterLobby(kTeamLevel));
    ASSERT_GE(DataCenter::MetaData().Level(), kTeamLevel);
    auto other = Companion("e2e-lobby-mate", "小蓝", kTeamLevel);
    ASSERT_TRUE(other);
    ASSERT_NO_FATAL_FAILURE(AddFriend(*other));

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
    ASSERT_NE(walk->AwaitWindow("ModeGuideUI"), nullptr);
    walk->Picture("Lobby_ModeGuideUI");
    for (int page = 0; page < 10 && LobbyWalk::Window("ModeGuideUI") != nullptr; ++page) {
        Engine::GameObject& guide = *Shown("ModeGuideUI").gameObject();
        if (Engine::Button* end = uidriver::FindBound(guide, "EndBrowse"); end != nullptr && OnScreen(*end)) {
            ASSERT_TRUE(walk->TapControl(end, "the guide's end"));
        } else {
            ASSERT_TRUE(walk->TapControl(OnScreenBound(guide, "OnRightButtonClicked"), "the guide's next page"));
        }
        walk->Idle(std::chrono::milliseconds(500));
    }
    ASSERT_TRUE(walk->AwaitClosed("ModeGuideUI"));

    // The team list of the new team opens the matching window.
    ASSERT_NE(walk->AwaitWindow("MatchingUI"), nullptr);
    Engine::GameObject* row = nullptr;
    ASSERT_TRUE(walk->Await([&] {
        row = EntryShowing(*Shown("MatchingUI").gameObject(), "MatchingFriendItem", other->Name());
        return row != nullptr && row->GetComponentInChildren<Engine::Button>() != nullptr;
    })) << "the matching window offers no invitation of "
        << other->Name();
    walk->Picture("Lobby_MatchingUI");
    ASSERT_TRUE(walk->TapControl(row->GetComponentInChildren<Engine::Button>(), "the invite button"));

    std::optional<gateproto::InviteFriendNotify> invitation;
    ASSERT_TRUE(walk->Await([&] {
        invitation = other->AwaitInvitation(std::chrono::milliseconds(1));
        return invitation.has_value();
    })) << "the friend got no invitation";
    EXPECT_EQ(invitation->inviter_id(), DataCenter::MetaData().RoleId);
    EXPECT_EQ(invitation->game_type(), kTeamRoom);
    other->AcceptInvitation(*invitation);
    // The team list shows both.
    ASSERT_TRUE(walk->Await([&] { return TeamSlotsShow(Shown("MatchingUI"), other->Name()); }))
        << "the team does not show " << other->Name();
    walk->Picture("Lobby_MatchingUI_Team");

    ASSERT_TRUE(walk->TapControl(StartButton(Shown("MatchingUI")), "the start button"));
    ASSERT_NE(walk->AwaitWindow("NetworkBusyUI"), nullptr);
    walk->Picture("Lobby_NetworkBusyUI");
    const std::string map = "Map_WindValley";
    ASSERT_TRUE(walk->Await([&] { return std::find(scenes.begin(), scenes.end(), map) != scenes.end(); }))
        << "the battle scene did not load";
    EXPECT_EQ(LobbyWalk::Window("MainUI"), nullptr);
    EXPECT_EQ(LobbyWalk::Window("NetworkBusyUI"), nullptr);
    EXPECT_TRUE(other->Raw().gate.WaitFor(gateproto::NTF_READY_IN)) << "the friend's battle did not begin";
}

} // namespace
} // namespace E2e
