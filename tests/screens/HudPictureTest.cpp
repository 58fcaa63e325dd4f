// Pictures of the battle screen over a sky-coloured stand-in of the map: a
// team room with the team bar, a quick-chat bubble, a cooling chat button,
// a pressed direction button and the clock; a solo room in the left-hand
// layout; the tutorial with a tip and no clock.
#include "HudSupport.h"

#include "../ui/OffscreenPicture.h"

#include "engine/RectTransform.h"
#include "screens/battle/BattleUIBdButton.h"

#include <string>

namespace {

using namespace hudtest;

class HudPictureTest : public uitest::OffscreenPicture<HudFixture> {
protected:
    void SetUp() override
    {
        OffscreenPicture<HudFixture>::SetUp();
        Engine::GameObject* sky = Engine::GameObject::Create("Sky", uiRoot->transform());
        sky->SetLayer(5);
        auto* rect = sky->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* image = sky->AddComponent<Engine::Image>();
        image->SetColor({0.45f, 0.7f, 0.9f, 1.0f});
        image->RaycastTarget = false;
        sky_ = sky;
    }
    // The window manager orders the windows first among the root's
    // children: the sky goes below them just before the picture.
    void Save(const std::string& name)
    {
        sky_->transform()->SetAsFirstSibling();
        Frame(2);
        EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
    }

private:
    Engine::GameObject* sky_ = nullptr;
};

TEST_F(HudPictureTest, ATeamRoomShowsTheTeamBarQuickChatAndClock)
{
    DataCenter::UIBlackBoard().SetSelectedRoomId(TeamRoom);
    BattleUI* screen = OpenWithLocal(2);
    ASSERT_NE(screen, nullptr);
    Make(2, "阿红", 1);
    Player* mate = Make(3, "一二三四五六七八九十一二三四", 2);
    Make(4, "阿黄", 3);
    roster->AdjustUITeamList();
    roster->FindTeam(1)->score = 120;
    roster->FindTeam(2)->score = 80;
    roster->FindTeam(3)->score = 45;
    roster->OnTeamInitializeFinish.Invoke();
    Messenger::Broadcast<float>(MessengerType::BattleRemainTimeChange, 83.4f);
    BattleHooks::BattleUIHandleMessage(*mate, 205);
    for (BattleUIBdButton* button : screen->broadcast->gameObject()->GetComponentsInChildren<BattleUIBdButton>())
        if (button->broadcastId == InputType::BD_Praise)
            button->Click();
    Frame(40);
    Engine::Input::QueuePointerDown(0, uidriver::CentreOf(*screen->UpBnt.Get()));
    Save("BattleUI_team");
    EXPECT_TRUE(screen->UpBnt->isOn());
    Engine::Input::QueuePointerUp(0, uidriver::CentreOf(*screen->UpBnt.Get()));
    Frame();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HudPictureTest, ASoloRoomInTheLeftHandLayoutNearTheEnd)
{
    SetDefault("RemainTimeWarning", "30");
    DataCenter::_operationHabits = 1;
    BattleUI* screen = OpenWithLocal();
    ASSERT_NE(screen, nullptr);
    Messenger::Broadcast<float>(MessengerType::BattleRemainTimeChange, 9.5f);
    Dash& dash = roster->localPlayer->dashState;
    dash.currentEnergy = dash.maxEnergy * DFloat(0.4f);
    Save("BattleUI_solo_lefthand");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HudPictureTest, TheTutorialShowsItsTipWithoutAClock)
{
    DataCenter::UIBlackBoard().BattleMode = LevelMode::Guide;
    ASSERT_NE(OpenWithLocal(), nullptr);
    BattleHooks::SetUIObjectActive("GuideTip_Move", true);
    Save("BattleUI_tutorial");
    BattleHooks::SetUIObjectActive("GuideTip_Move", false);
    BattleHooks::SetUIObjectActive("GuideTip_Complete", true);
    Save("BattleUI_tutorial_complete");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
