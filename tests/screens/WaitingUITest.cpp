// The waiting overlay: its count over requests and answers, the delay before
// it is drawn, its text and place, scene changes, and the hooks through which
// the network layer, the data store and the battle reach it.
#include "OverlaySupport.h"

#include "data/config/DefaultConfig.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"

#include "gateproto/gateproto.pb.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using overlaytest::OverlayFixture;

// Drives the waiting overlay through its static calls and through the network hooks, then checks
// the count and the object on screen separately. The count changes with the call itself, while the
// tests run a frame before they expect the overlay to have opened or gone. Time is stepped by
// hand, so the delay before drawing is read from the alpha: 0 while it runs, 1 once it is over.
// The count and the current overlay are static and outlive a single case, so loops over several
// cases reset them first.
class WaitingUITest : public OverlayFixture {};

struct CountCase {
    const char* name;
    std::string calls; // a: Add, r: Remove, f: ForeceRemove
    int count;
    bool open;
};

TEST_F(WaitingUITest, OneOverlayFollowsTheCountOfWaitingRequests)
{
    // Each string is played from left to right with one frame per letter. In "arra" the count goes
    // 1, 0, 0, 1: the second r finds it at zero and must leave it there, since at -1 the last a
    // would only bring it back to 0 and no overlay would open.
    const std::vector<CountCase> cases = {
        {"two requests, one answer", "aar", 1, true},
        {"two requests, two answers", "aarr", 0, false},
        {"an answer without a request", "r", 0, false},
        {"more answers than requests, then a request", "arra", 1, true},
        {"cleared with requests still waiting", "aaaf", 0, false},
        {"cleared, then a late answer", "aafr", 0, false},
        {"cleared without an overlay", "f", 0, false},
    };
    for (const CountCase& c : cases) {
        ForgetOverlays();
        for (char call : c.calls) {
            if (call == 'a')
                WaitingUI::Add();
            else if (call == 'r')
                WaitingUI::Remove();
            else
                WaitingUI::ForeceRemove();
            Frame();
        }
        // The count, the window found on screen and the static reference are compared one by one,
        // so a count without a window, or a reference to an overlay that is gone, fails under its
        // own line.
        EXPECT_EQ(WaitingUI::count, c.count) << c.name;
        EXPECT_EQ(WaitingUI::InWaiting(), c.count > 0) << c.name;
        EXPECT_EQ(Overlay() != nullptr, c.open) << c.name;
        EXPECT_EQ(static_cast<bool>(WaitingUI::curWaitingUI), c.open) << c.name;
        // Overlay() yields a single pointer and would hide a second window opened on top of the
        // first; counting the names catches that.
        std::vector<std::string> overlays;
        for (const std::string& name : ShownNames())
            if (name == WaitingUI::WindowName)
                overlays.push_back(name);
        EXPECT_LE(overlays.size(), 1u) << c.name;
        WaitingUI::ForeceRemove();
        Frame();
    }
    // The part after << is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WaitingUITest, AnAnswerWithinTheDelayShowsNothing)
{
    // The 0.4 s below lies within the delay only while the default is 0.5 s; a changed default
    // stops the test here.
    ASSERT_FLOAT_EQ(DefaultConfig::GetFloat(WaitingUI::DelayKey), 0.5f);
    WaitingUI::Add();
    Frame();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
    WaitingUI::Remove();
    // Runs past the 0.5 s mark, so a delay that was still pending after the answer would have had
    // time to draw.
    Seconds(1.0);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(WaitingUI::InWaiting());
}

TEST_F(WaitingUITest, ALongerWaitIsDrawnAfterTheDelayUntilTheLastAnswer)
{
    // Raises the delay to 2 s before the first Add, so it is in force when the overlay opens. The
    // steps then end at 1.9 s and 2.1 s, close on either side of it.
    WriteTable("Configs/Csv/b_csv/b_default_config",
               "Name,Value,Description\n名称,值,说明\nWaitingUIDelay,2,等待遮罩出现延迟(秒)\n");
    WaitingUI::Add();
    WaitingUI::Add();
    Seconds(1.9);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f);
    // The first of two answers takes the count from 2 to 1, so the overlay must stay fully drawn.
    WaitingUI::Remove();
    Frame();
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f);
    WaitingUI::Remove();
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(WaitingUITest, TheTextIsTheFirstRequestsAndCanBeChanged)
{
    WaitingUI::Add("正在重新连接");
    WaitingUI::Add("另一条");
    Frame();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->text->GetText(), "正在重新连接");
    WaitingUI::ChangeCurText("正在进入房间");
    EXPECT_EQ(Overlay()->text->GetText(), "正在进入房间");
    WaitingUI::ForeceRemove();
    Frame();
    // An Add without a text must show an empty one and not the text changed during the wait
    // before.
    WaitingUI::Add();
    Frame();
    EXPECT_EQ(Overlay()->text->GetText(), "");
    // Without an overlay there is nothing to change.
    WaitingUI::ForeceRemove();
    WaitingUI::ChangeCurText("无处显示");
    WaitingUI::SetLast();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WaitingUITest, SetLastDrawsTheOverlayAboveItsSiblings)
{
    WaitingUI::Add();
    Frame();
    Engine::Transform* parent = Overlay()->transform()->Parent();
    auto* later = Engine::GameObject::Create("LaterSibling");
    later->transform()->SetParent(parent, false);
    // Confirms that the new sibling really is last; otherwise SetLast could do nothing and the
    // check after it would still pass.
    ASSERT_EQ(parent->Children().back(), later->transform());
    WaitingUI::SetLast();
    EXPECT_EQ(parent->Children().back(), Overlay()->transform());
    Engine::Destroy(later);
}

TEST_F(WaitingUITest, TheOverlaySurvivesASceneChange)
{
    WaitingUI::Add();
    Frame();
    WaitingUI* before = Overlay();
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(before->isDontDestroyOnLoad);
    Engine::SceneManager::LoadScene(1);
    // Both the scene load and the window clean-up come before the next frame. Comparing the
    // pointer afterwards, and not just its presence, shows that the overlay was kept and not
    // opened anew.
    Windows().ClearOnUnload();
    Frame(3);
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
    EXPECT_EQ(Overlay(), before);
    WaitingUI::Remove();
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(WaitingUITest, AMissingTemplateIsLoggedAndTheCountStillWorks)
{
    // The replacement has the right name but nothing else in it, so no overlay can be built. Add
    // must still count to 1 and Remove back to 0.
    WriteAsset("GUI/UIPrefab/WaitingUI.json", "{\"format\": 1, \"object\": {\"name\": \"WaitingUI\"}}");
    WaitingUI::Add();
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(WaitingUI::InWaiting());
    WaitingUI::Remove();
    EXPECT_FALSE(WaitingUI::InWaiting());
}

TEST_F(WaitingUITest, RequestsAndAnswersReachTheOverlayThroughTheNetworkHooks)
{
    auto match = std::make_shared<gateproto::PlayerMatchReq>();
    // The last argument decides whether a request is waited for: of these two only the match
    // request passes true, so the count is 1.
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, match, true);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::make_shared<gateproto::FriendListReq>(),
                                         false);
    Frame();
    EXPECT_EQ(WaitingUI::count, 1);
    ASSERT_NE(Overlay(), nullptr);
    // The data store takes a failed match answer off the overlay itself.
    Dispatch(510, nullptr, match, 1);
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(WaitingUI::InWaiting());

    // Two adds and one remove leave the count at 1, so there is still an overlay for the forced
    // removal to clear.
    Network::NetworkHooks::WaitingAdd();
    Network::NetworkHooks::WaitingAdd();
    Network::NetworkHooks::WaitingRemove();
    Frame();
    EXPECT_NE(Overlay(), nullptr);
    Network::NetworkHooks::WaitingForceRemove();
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(WaitingUI::count, 0);
}

TEST_F(WaitingUITest, ARequestSentByTheLastAnswersHandlerGetsAnOverlayThatShows)
{
    // The overlay that hides and the one that opens meet in one frame.
    for (bool shownBefore : {true, false}) {
        ForgetOverlays();
        WaitingUI::Add();
        Frame();
        if (shownBefore)
            Seconds(1.0);
        // No frame runs between the two calls. The count goes 1, 0, 1 and the new overlay opens
        // while the old one is still on its way out.
        WaitingUI::Remove();
        WaitingUI::Add();
        Frame();
        ASSERT_NE(Overlay(), nullptr) << shownBefore;
        // The static reference must name the new overlay and not the one that is leaving.
        EXPECT_EQ(WaitingUI::curWaitingUI.Get(), Overlay()) << shownBefore;
        // The new wait starts its own delay from zero, even where the overlay before it was
        // already fully drawn.
        EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f) << shownBefore;
        Seconds(1.0);
        EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f) << shownBefore;
        WaitingUI::Remove();
        Frame();
        EXPECT_EQ(Overlay(), nullptr) << shownBefore;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
