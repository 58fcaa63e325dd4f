// A guest's battles through the battle windows against the real server, only
// through what a person does on the screen: the solo mode button of the main
// window and the room's guide, the keys A, D, J and K and a finger on a
// direction button of the battle screen, its menu button, and the buttons of
// the result, division and settlement windows on the way back to the lobby.
// Pictures of the windows along the way go to the picture folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../support/UiDriver.h"
#include "E2eSupport.h"
#include "LobbyScreensSupport.h"
#include "app/HeadlessClient.h"
#include "battle/BattleBlackboard.h"
#include "battle/BattleManager.h"
#include "battle/GameTimer.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/DataCenter.h"
#include "data/DivisionChangeInfo.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/DefaultConfig.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Presentation.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "screens/battle/BattleUI.h"
#include "screens/battle/DivisionChangesUI.h"
#include "screens/battle/GameSettlementUI.h"
#include "ui/GUI_Window.h"

namespace E2e {
namespace {

constexpr std::uint32_t kSoloRoom = 1001;
// Long enough to steer the character through every key before the end.
constexpr int kShortRoomSeconds = 10;
// Longer than any walk that leaves the room before its end.
constexpr int kLongRoomSeconds = 120;

// The windows the walks go through and the methods they tap that the
// templates bind (the battle screen's, division window's and settlement's
// buttons are bound in code).
const std::vector<std::pair<std::string, std::vector<std::string>>> kBattleWindows = {
    {"MainUI", {"OnP2PButtonClicked"}}, {"ModeGuideUI", {"EndBrowse"}}, {"BattleUI", {}},
    {"GameResultUI", {"Continue"}},     {"DivisionChangesUI", {}},      {"GameSettlementUI", {}},
};

float X(const Player& player) { return static_cast<float>(player.comRef.movement->position().x); }
float Y(const Player& player) { return static_cast<float>(player.comRef.movement->position().y); }
float VelocityX(const Player& player) { return static_cast<float>(player.comRef.movement->velocity().x); }
float VelocityY(const Player& player) { return static_cast<float>(player.comRef.movement->velocity().y); }

class BattleScreensTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        backend = InstallPictureBackend();
        ASSERT_TRUE(backend->Ok());
        walk = std::make_unique<LobbyWalk>(backend.get());
        resultToken = DataCenter::OnDivisionChange.Add([this](const DivisionChangeInfo& info) { result = info; });
    }

    void TearDown() override
    {
        for (Engine::KeyCode key : {Engine::KeyCode::A, Engine::KeyCode::D, Engine::KeyCode::J, Engine::KeyCode::K})
            Engine::Input::QueueKey(key, false);
        DataCenter::OnDivisionChange.Remove(resultToken);
        ClientTest::TearDown();
        walk.reset();
        backend.reset();
    }

    // Starts the server (tutorial done, rooms of that length) and the
    // client, whose start scene logs the guest in and loads the lobby.
    void EnterLobby(int roomSeconds)
    {
        for (const auto& [window, methods] : kBattleWindows)
            ASSERT_EQ(WindowGap(window, methods), "");
        roomTime = roomSeconds;
        server = StartServer({"--new-player-guide-end", "1", "--room-time", std::to_string(roomSeconds)});
        ASSERT_TRUE(server);
        ASSERT_EQ(LogIn(*server), true);
        ASSERT_NE(walk->AwaitWindow("MainUI"), nullptr);
    }

    // Main window -> solo mode button -> the room's guide to its end -> the
    // battle screen over the map, the guest's character alive in a battle
    // that steps.
    void EnterSoloBattle()
    {
        ASSERT_TRUE(walk->Tap("MainUI", "OnP2PButtonClicked"));
        ASSERT_TRUE(walk->BrowseModeGuide("Battle_ModeGuideUI"));
        ASSERT_TRUE(walk->Await([] { return BattleManager::Valid() && BattleManager::Instance()->lockstepHeart; }))
            << "the battle did not begin";
        ShortenTheBattle();
        ASSERT_NE(walk->AwaitWindow("BattleUI"), nullptr);
        EXPECT_EQ(LobbyWalk::Window("MainUI"), nullptr);
        EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), static_cast<int>(kSoloRoom));
        const int stepsBefore = GameTimer::Instance().frameCount;
        ASSERT_TRUE(walk->Await([&] {
            return BattleManager::Valid() && BattleManager::Instance()->lockstepHeart && Local() != nullptr &&
                   !Local()->isDead && GameTimer::Instance().frameCount > stepsBefore + 10;
        })) << "the battle does not step with the guest's character alive in it";
        EXPECT_GT(PlayerManager::Instance()->GetAllPlayers().size(), 1u) << "the room's bots did not join";
        ASSERT_NE(BattleUI::Instance(), nullptr);
        EXPECT_NE(BattleUI::Instance()->handler(), nullptr) << "the battle screen does not know the local player";
    }

    // The server's rooms are shortened, the client's battle takes its length
    // from the room table: it is made as long as the server's room, as if
    // it had been so from its first step.
    void ShortenTheBattle()
    {
        BattleBlackboard& board = BattleManager::Instance()->blackboard;
        board.Initialize(roomTime, DefaultConfig::GetInt("FramesInterval"));
        for (int step = 0; step < GameTimer::Instance().frameCount; ++step)
            board.UpdateRemainTime(GameTimer::Instance().deltaTime);
    }

    static Player* Local()
    {
        PlayerManager* roster = PlayerManager::Instance();
        return roster != nullptr ? roster->localPlayer : nullptr;
    }

    // Holds the keys down until the condition holds, then lets them go;
    // whether it held.
    bool WhileHolding(std::initializer_list<Engine::KeyCode> keys, const std::function<bool()>& condition)
    {
        for (Engine::KeyCode key : keys)
            Engine::Input::QueueKey(key, true);
        const bool held = walk->Await(condition, std::chrono::seconds(3));
        for (Engine::KeyCode key : keys)
            Engine::Input::QueueKey(key, false);
        // A few frames for the releases to reach the simulation.
        walk->Idle(std::chrono::milliseconds(200));
        return held;
    }

    // Steers the guest's character with the keys: J lifts it, J with D
    // takes it to the right, J with A to the left, K (in the air) dives.
    void SteerWithTheKeys()
    {
        Player* me = Local();
        ASSERT_NE(me, nullptr);
        const float y0 = Y(*me);
        EXPECT_TRUE(WhileHolding({Engine::KeyCode::J}, [&] { return VelocityY(*me) > 0 && Y(*me) > y0; }))
            << "J does not lift the character";
        const float x0 = X(*me);
        EXPECT_TRUE(WhileHolding({Engine::KeyCode::J, Engine::KeyCode::D}, [&] {
            return VelocityX(*me) > 0 && X(*me) != x0;
        })) << "D does not take the character to the right";
        const float x1 = X(*me);
        EXPECT_TRUE(WhileHolding({Engine::KeyCode::J, Engine::KeyCode::A}, [&] {
            return VelocityX(*me) < 0 && X(*me) != x1;
        })) << "A does not take the character to the left";
        // Up in the air again (with some energy by now), then the dive.
        EXPECT_TRUE(WhileHolding({Engine::KeyCode::J}, [&] { return !me->isOnGround && VelocityY(*me) > 0; }));
        EXPECT_TRUE(WhileHolding({Engine::KeyCode::K}, [&] { return me->IsInDashState(); }))
            << "K does not make the character dive";
    }

    // A finger held on the screen's up button lifts the character; lifting
    // the finger lets it fall again.
    void SteerWithTheUpButton()
    {
        Player* me = Local();
        ASSERT_NE(me, nullptr);
        InputButton* up = BattleUI::Instance()->UpBnt.Get();
        ASSERT_NE(up, nullptr);
        ASSERT_TRUE(OnScreen(*up)) << "the up button lies off the screen";
        // Falling first, so that a rise shows the press.
        ASSERT_TRUE(walk->Await([&] { return VelocityY(*me) < 0 || me->isOnGround; }, std::chrono::seconds(3)));
        const Engine::Vector2 at = uidriver::CentreOf(*up);
        Engine::Input::QueuePointerDown(0, at);
        EXPECT_TRUE(walk->Await([&] { return VelocityY(*me) > 0; }, std::chrono::seconds(3)))
            << "a finger on the up button does not lift the character";
        EXPECT_TRUE(up->isOn());
        walk->Picture("Battle_BattleUI_UpHeld");
        Engine::Input::QueuePointerUp(0, at);
        EXPECT_TRUE(walk->Await([&] { return VelocityY(*me) < 0; }, std::chrono::seconds(3)))
            << "the character still rises after the finger left the up button";
        EXPECT_FALSE(up->isOn());
    }

    std::unique_ptr<Engine::SdlBackend> backend;
    std::unique_ptr<LobbyWalk> walk;
    std::unique_ptr<ServerProcess> server;
    std::optional<DivisionChangeInfo> result;
    int roomTime = 0;

private:
    std::uint64_t resultToken = 0;
};

// Main window -> solo battle with bots, steered with the keys and a button
// -> the room ends -> result -> division change -> settlement -> back in
// the lobby, whose main window shows the level and division the battle gave.
TEST_F(BattleScreensTest, ASoloBattleSteeredWithTheKeysEndsThroughTheResultWindowsInTheLobby)
{
    ASSERT_NO_FATAL_FAILURE(EnterLobby(kShortRoomSeconds));
    walk->Picture("Battle_MainUI_Before");
    ASSERT_NO_FATAL_FAILURE(EnterSoloBattle());
    ASSERT_NO_FATAL_FAILURE(SteerWithTheKeys());
    walk->Picture("Battle_BattleUI");
    ASSERT_NO_FATAL_FAILURE(SteerWithTheUpButton());

    // The room ends; the server's result opens the result window over the
    // battle screen.
    ASSERT_TRUE(walk->Await([] { return BattleManager::Valid() && BattleManager::Instance()->battleEnd(); },
                            std::chrono::seconds(kShortRoomSeconds + 20)))
        << "the battle did not end";
    ASSERT_TRUE(walk->Await([&] { return result.has_value(); })) << "the server's result did not come";
    GUI_Window* resultWindow = walk->AwaitWindow("GameResultUI");
    ASSERT_NE(resultWindow, nullptr);
    EXPECT_NE(LobbyWalk::Window("BattleUI"), nullptr) << "the battle screen stays under the result";
    const auto& sorted = PlayerManager::Instance()->GetSortList();
    const auto place = std::find(sorted.begin(), sorted.end(), Local());
    ASSERT_NE(place, sorted.end());
    EXPECT_TRUE(ShowsText(*resultWindow->gameObject(), std::to_string(place - sorted.begin() + 1)))
        << "the result window does not show the guest's place";
    EXPECT_TRUE(ShowsText(*resultWindow->gameObject(), std::to_string(result->newInfo.addExp)));
    EXPECT_TRUE(ShowsText(*resultWindow->gameObject(), "x" + std::to_string(result->newInfo.addCoin)));
    // The level bar runs for a while.
    walk->Idle(std::chrono::milliseconds(1500));
    walk->Picture("Battle_GameResultUI");

    ASSERT_TRUE(walk->Tap("GameResultUI", "Continue"));
    ASSERT_TRUE(walk->AwaitClosed("GameResultUI"));
    GUI_Window* division = walk->AwaitWindow("DivisionChangesUI");
    ASSERT_NE(division, nullptr);
    if (const auto row = CSV_b_division_temlate::FindData(result->oldInfo.csvId)) {
        EXPECT_TRUE(ShowsText(*division->gameObject(), row->Name)) << "the division window does not show " << row->Name;
    }
    walk->Picture("Battle_DivisionChangesUI_Start");
    // The stars change one after the other.
    walk->Idle(std::chrono::milliseconds(2500));
    walk->Picture("Battle_DivisionChangesUI");
    if (const auto row = CSV_b_division_temlate::FindData(result->newInfo.csvId)) {
        EXPECT_TRUE(ShowsText(*division->gameObject(), row->Name))
            << "the division window does not end at " << row->Name;
    }
    ASSERT_TRUE(walk->TapControl(dynamic_cast<DivisionChangesUI&>(*division).continueBnt.Get(),
                                 "the division window's continue button"));
    ASSERT_TRUE(walk->AwaitClosed("DivisionChangesUI"));

    GUI_Window* settlement = walk->AwaitWindow("GameSettlementUI");
    ASSERT_NE(settlement, nullptr);
    EXPECT_TRUE(ShowsText(*settlement->gameObject(), DataCenter::MetaData().NikeName));
    for (const Player* player : PlayerManager::Instance()->GetSortList())
        EXPECT_TRUE(ShowsText(*settlement->gameObject(), player->nickname()))
            << "the settlement does not list " << player->nickname();
    walk->Picture("Battle_GameSettlementUI");
    ASSERT_TRUE(walk->TapControl(dynamic_cast<GameSettlementUI&>(*settlement).backlobbyBnt.Get(),
                                 "the settlement's back button"));

    // Back in the lobby: the main window with the battle's level and division.
    ASSERT_TRUE(walk->Await([] { return HeadlessClient::InLobby() && LobbyWalk::Window("MainUI") != nullptr; }))
        << "the lobby did not come back";
    GUI_Window* main = walk->AwaitWindow("MainUI");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(LobbyWalk::Window("BattleUI"), nullptr);
    EXPECT_EQ(LobbyWalk::Window("GameSettlementUI"), nullptr);
    EXPECT_EQ(DataCenter::MetaData().Level(), static_cast<std::uint32_t>(result->newInfo.level));
    EXPECT_EQ(DataCenter::divisionData().csvId, result->newInfo.csvId);
    EXPECT_EQ(DataCenter::divisionData().star, result->newInfo.star);
    EXPECT_TRUE(ShowsText(*main->gameObject(), std::to_string(result->newInfo.level)))
        << "the main window does not show level " << result->newInfo.level;
    if (const auto row = CSV_b_division_temlate::FindData(result->newInfo.csvId)) {
        EXPECT_TRUE(ShowsText(*main->gameObject(), row->Name));
    }
    walk->Picture("Battle_MainUI_After");
}

// The menu button during a battle: the server confirms the leave, the
// battle screen goes and the lobby's main window shows again.
TEST_F(BattleScreensTest, TheMenuButtonLeavesTheBattleForTheLobby)
{
    ASSERT_NO_FATAL_FAILURE(EnterLobby(kLongRoomSeconds));
    ASSERT_NO_FATAL_FAILURE(EnterSoloBattle());
    BattleUI* screen = BattleUI::Instance();
    ASSERT_TRUE(walk->TapControl(screen->MenuBnt.Get(), "the menu button"));
    ASSERT_TRUE(walk->AwaitClosed("BattleUI")) << "the battle screen stayed after the leave";
    ASSERT_TRUE(walk->Await([] { return HeadlessClient::InLobby() && LobbyWalk::Window("MainUI") != nullptr; }))
        << "the lobby did not come back after the leave";
    ASSERT_NE(walk->AwaitWindow("MainUI"), nullptr);
    EXPECT_EQ(BattleUI::Instance(), nullptr);
    EXPECT_FALSE(result) << "a left battle gave a result";
    walk->Picture("Battle_MainUI_AfterLeave");
}

} // namespace
} // namespace E2e
