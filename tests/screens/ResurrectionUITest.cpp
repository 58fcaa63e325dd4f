// The revive window: what it shows of the life that ended, the clock, the
// revive and leave requests, and the events that close it.
#include "RankSupport.h"

#include "battle/BattleHooks.h"
#include "core/SceneId.h"
#include "engine/Text.h"
#include "screens/battle/ResurrectionUI.h"

#include "gateproto/gateproto.pb.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using ranktest::RankFixture;

// Drives the revive window from outside, through the battle hooks, bus messages, button taps and
// dispatched answers, and checks its texts, the requests recorded in sent and the scenes loaded.
// Open shows the window and then fills it, in that order, since filling does nothing while no
// window is open. Window looks the window up without creating it, so a null result means it is
// hidden. Most checks follow a Frame, which lets the window show or hide first.
class ResurrectionUITest : public RankFixture {
protected:
    void SetUp() override
    {
        RankFixture::SetUp();
        // The battle screen belongs to another group: a stand-in window of
        // its name, so that leaving can be seen to hide it.
        std::ifstream in(AssetRoot() / "Configs/Csv/C_csv/c_gui_windows.csv", std::ios::binary);
        // The whole table is read before WriteTable, which truncates this same file. Only a line
        // starting with "BattleUI," is swapped; the others are copied as they are, with the
        // newline that getline removed put back.
        std::string table;
        std::string line;
        while (std::getline(in, line))
            table += (line.rfind("BattleUI,", 0) == 0 ? "BattleUI,GUI_DevelopingUI,DevelopingUI" : line) + "\n";
        WriteTable("Configs/Csv/C_csv/c_gui_windows", table);
        Engine::Resources::UnloadUnusedAssets();
        Windows().Refresh();
    }

    // What a vanishing local character does: open the window, then fill it.
    ResurrectionUI* Open(Player& owner, Player* killer)
    {
        BattleHooks::ShowWindowWithName(ResurrectionUI::WindowName);
        BattleHooks::ResurrectionUISetInfo(owner, killer);
        Frame();
        return Window();
    }
    static ResurrectionUI* Window() { return Shown<ResurrectionUI>(ResurrectionUI::WindowName); }
    // Joins the digit texts in order without a separator, so 2 minutes 5 seconds reads "0205".
    static std::string Clock(const ResurrectionUI& window)
    {
        std::string digits;
        for (const auto& digit : window.RemainingTime)
            digits += digit->GetText();
        return digits;
    }
};

TEST_F(ResurrectionUITest, ShowsHowTheLifeEndedAndWhatItGained)
{
    struct Case {
        const char* name;
        int task;
        int killer; // 0 none, 1 the owner itself, 2 another player
        const char* kill;
        const char* label;
        int value;
        const char* shownValue;
    };
    const Case cases[] = {
        {"a hazard in a score room", 1, 0, "你被场上的机关淘汰了！", "积分", 35, "35"},
        {"the owner as its own killer", 1, 1, "你被场上的机关淘汰了！", "积分", 20, "20"},
        {"another player in a crown room", 2, 2, "你被 小红帽 戳破了最后一个气球！", "皇冠", 4, "4"},
    };
    std::uint32_t id = 100;
    // The room task is selected before the players are made, and each round hides its window so
    // that the next one opens and fills it afresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectRoomTask(c.task);
        // The counter advances by two per case instead of restarting, as nothing here removes the
        // players of earlier cases.
        Player* owner = Make(ranktest::kLocalId + id++, "我");
        Player* other = Make(id++, "小红帽");
        // Only the field matching the room's task is set, so a window reading the other one would
        // not show the expected value.
        if (c.task == 1)
            owner->lifeScore = c.value;
        else
            owner->lifeCrown = c.value;
        owner->lifeBreakCount = 6;
        // The raw value has 16 fractional bits: 60000 / 65536 is about 0.92, so rounding to
        // nearest would give 74 where "73s" is expected.
        owner->lifeAliveTime = DFloat::FromRaw((73 << 16) + 60000); // 73.9 s shows whole seconds
        // Passing the owner as its own killer must give the same hazard text as passing null.
        Player* killer = c.killer == 0 ? nullptr : (c.killer == 1 ? owner : other);

        ResurrectionUI* window = Open(*owner, killer);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->KillInformation->GetText(), c.kill);
        EXPECT_EQ(window->scoreLabel->GetText(), c.label);
        EXPECT_EQ(window->CurrentScore.text->GetText(), c.shownValue);
        EXPECT_EQ(window->CurrentBreak.text->GetText(), "6");
        EXPECT_EQ(window->AliveTime.text->GetText(), "73s");
        window->HideWindow();
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ResurrectionUITest, TheClockShowsMinutesAndSecondsOfTheBattleTimeLeft)
{
    ResurrectionUI* window = Open(*Make(ranktest::kLocalId, "我"), nullptr);
    ASSERT_NE(window, nullptr);
    // 125.9 drops its fraction and becomes 2 minutes 5 seconds. Less than one second and negative
    // times both show zeros. 6000 seconds is 100 minutes, too many for two minute digits, and also
    // shows zeros; 600 comes after it to show that the clock recovers.
    const std::pair<float, const char*> cases[] = {{125.9f, "0205"}, {59.0f, "0059"},   {0.4f, "0000"},
                                                   {-3.0f, "0000"},  {6000.0f, "0000"}, {600.0f, "1000"}};
    for (const auto& [remaining, shown] : cases) {
        Messenger::Broadcast<float>(MessengerType::BattleRemainTimeChange, remaining);
        EXPECT_EQ(Clock(*window), shown) << remaining;
    }
}

TEST_F(ResurrectionUITest, TheReviveButtonSendsTheReviveInputAndHides)
{
    ResurrectionUI* window = Open(*Make(ranktest::kLocalId, "我"), nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "Continue"));
    Frame();
    const auto inputs = Sent<gateproto::SendInputReq>();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].session_id(), "session-9");
    EXPECT_EQ(inputs[0].input(), 100u);
    // No answer is awaited, which is why the window can be gone one frame after the tap. The size
    // assertion above guarantees that sent has a front.
    EXPECT_FALSE(sent.front().needResponse);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(ResurrectionUITest, AJoinerThatReachesTheLiveFrameRevivesAtOnce)
{
    ASSERT_NE(Open(*Make(ranktest::kLocalId, "我"), nullptr), nullptr);
    Messenger::Broadcast<>(MessengerType::BattleReachPassed);
    Frame();
    // The message alone, without a tap, sends the input. The count must stay at one after the
    // second broadcast, which shows that the closed window no longer listens.
    EXPECT_EQ(Sent<gateproto::SendInputReq>().size(), 1u);
    EXPECT_EQ(Window(), nullptr);
    // Gone, it hears the bus no more.
    Messenger::Broadcast<>(MessengerType::BattleReachPassed);
    EXPECT_EQ(Sent<gateproto::SendInputReq>().size(), 1u);
}

TEST_F(ResurrectionUITest, TheEndOfTheBattleHidesItWithoutARequest)
{
    ASSERT_NE(Open(*Make(ranktest::kLocalId, "我"), nullptr), nullptr);
    Messenger::Broadcast<>(MessengerType::BattleEnd);
    Frame();
    EXPECT_EQ(Window(), nullptr);
    // Neither a revive nor a leave request may go out, because the battle is already over.
    EXPECT_TRUE(sent.empty());
}

TEST_F(ResurrectionUITest, LeavingWaitsForTheAnswerThenReturnsToTheLobby)
{
    ASSERT_NE(Windows().ShowWindowWithName("BattleUI"), nullptr) << (errors.empty() ? "" : errors.back());
    ResurrectionUI* window = Open(*Make(ranktest::kLocalId, "我"), nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "Close"));
    Frame();
    const auto leaves = Sent<gateproto::LeaveRoomReq>();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].session_id(), "session-9");
    EXPECT_NE(Window(), nullptr) << "nothing happens until the answer";

    // A refusal changes nothing; the battle goes on.
    Dispatch(538, std::make_shared<gateproto::LeaveRoomRsp>(), nullptr, 7);
    // A nonzero result makes Dispatch drop the response, so the handlers get the code 7 and a null
    // message.
    Frame();
    EXPECT_NE(Window(), nullptr);
    EXPECT_NE(Shown<GUI_Window>("BattleUI"), nullptr);
    EXPECT_TRUE(loadedScenes.empty());

    // The same command with result 0 is the acceptance. Only now do both windows close, and
    // exactly one scene load, the lobby's, is recorded.
    Dispatch(538, std::make_shared<gateproto::LeaveRoomRsp>());
    Frame();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Shown<GUI_Window>("BattleUI"), nullptr);
    EXPECT_EQ(loadedScenes, std::vector<int>{static_cast<int>(SceneId::Main)});
}

TEST_F(ResurrectionUITest, AMissingTextLeavesItsFieldAsTheTemplateHasIt)
{
    // After the two header lines only the Score row remains, so the label resolves while the kill
    // text has no entry, even though a killer is passed.
    WriteTable("Configs/Csv/C_csv/c_text_config", "TextId,SimplifiedChinese\nid,text\nScore,积分\n");
    Player* owner = Make(ranktest::kLocalId, "我");
    Player* killer = Make(5, "小红帽");
    owner->lifeScore = 12;
    ResurrectionUI* window = Open(*owner, killer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->KillInformation->GetText(), "");
    EXPECT_EQ(window->scoreLabel->GetText(), "积分");
    EXPECT_EQ(window->CurrentScore.text->GetText(), "12");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ResurrectionUITest, UninstallingPutsBackTheFillHookThatWasThere)
{
    // The fixture's hooks come off first so that the counting hook is in place when Install runs
    // and is the one Uninstall has to restore.
    ScreenHooks::Uninstall();
    int calls = 0;
    auto before = BattleHooks::ResurrectionUISetInfo;
    BattleHooks::ResurrectionUISetInfo = [&calls](Player&, Player*) { ++calls; };
    ScreenHooks::Install();
    Player* owner = Make(ranktest::kLocalId, "我");
    ASSERT_NE(Open(*owner, nullptr), nullptr);
    // While installed, the screen's own fill hook replaces the counting one, so Open must not
    // reach it.
    EXPECT_EQ(calls, 0);
    ScreenHooks::Uninstall();
    BattleHooks::ResurrectionUISetInfo(*owner, nullptr);
    EXPECT_EQ(calls, 1);
    // The counting hook refers to the local calls, so it must not outlive the test. Installing
    // again leaves the hooks as the fixture's tear-down expects them.
    BattleHooks::ResurrectionUISetInfo = before;
    ScreenHooks::Install();
}

TEST_F(ResurrectionUITest, FillingWithoutAnOpenWindowDoesNothing)
{
    Player* owner = Make(ranktest::kLocalId, "我");
    // The hook is called without showing the window first; it must neither create one nor log an
    // error.
    BattleHooks::ResurrectionUISetInfo(*owner, nullptr);
    Frame();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
