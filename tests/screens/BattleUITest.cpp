// The battle screen: its buttons and keys drive the local player's input
// while that player lives, its clock and warning, what shows in which room,
// the button layouts, the menu's leave request and the leave answer, the
// result window, the team bar and the tutorial's tips.
#include "HudSupport.h"

#include "engine/Animator.h"
#include "engine/KeyCode.h"
#include "engine/RectTransform.h"
#include "screens/battle/DownButton.h"

#include <any>
#include <string>
#include <vector>

namespace {

using namespace hudtest;

class BattleUITest : public HudFixture {
protected:
    // The window table of the copy with the window of that name made from
    // a template of the class (its template "GUI/UIPrefab/<class>").
    void UseWindowClass(const std::string& windowName, const std::string& className)
    {
        std::ifstream in(AssetRoot() / "Configs/Csv/C_csv/c_gui_windows.csv");
        std::string table;
        for (std::string line; std::getline(in, line);)
            if (line.rfind(windowName + ",", 0) != 0)
                table += line + "\n";
        in.close();
        WriteTable("Configs/Csv/C_csv/c_gui_windows", table + windowName + "," + className + "," + className + "\n");
        Engine::Resources::UnloadUnusedAssets(); // the text read before goes too
        Windows().Init();
    }
};

std::vector<int> Digits(const BattleUI& screen)
{
    std::vector<int> shown;
    for (const auto& text : screen.TipTxt)
        shown.push_back(std::stoi(text->GetText()));
    return shown;
}

// A finger pressed on Left and slid onto Right releases Left before it
// presses Right; lifting it over Right releases Right.
TEST_F(BattleUITest, AFingerSlidingFromLeftToRightReleasesLeftThenPressesRight)
{
    BattleUI* screen = OpenWithLocal();
    ASSERT_NE(screen, nullptr);
    const Engine::Vector2 left = uidriver::CentreOf(*screen->LeftBnt.Get());
    const Engine::Vector2 right = uidriver::CentreOf(*screen->RightBnt.Get());

    Engine::Input::QueuePointerDown(0, left);
    Frame();
    EXPECT_EQ(codes, (std::vector<int>{0}));
    EXPECT_TRUE(screen->LeftBnt->isOn());
    EXPECT_EQ(SpriteName(screen->LeftBnt->BtnImage.Get()), "Btn_Press");

    Engine::Input::QueuePointerMove(0, right);
    Frame();
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(screen->LeftBnt->isOn());
    EXPECT_EQ(SpriteName(screen->LeftBnt->BtnImage.Get()), "Btn_Normal");
    EXPECT_TRUE(screen->RightBnt->isOn());

    Engine::Input::QueuePointerUp(0, right);
    Frame();
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(screen->RightBnt->isOn());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Entries and exits are not paired: each entry presses, each exit
// releases, whatever the button showed.
TEST_F(BattleUITest, EveryEntryPressesAndEveryExitReleases)
{
    BattleUI* screen = OpenWithLocal();
    ASSERT_NE(screen, nullptr);
    const Engine::PointerEventData event;
    screen->UpBnt->OnPointerEnter(event);
    screen->UpBnt->OnPointerEnter(event);
    screen->DownBnt->OnPointerExit(event);
    screen->DownBnt->OnPointerExit(event);
    EXPECT_EQ(codes, (std::vector<int>{4, 4, 7, 7}));
}

// The keys A, D, J and K, read every rendered frame.
TEST_F(BattleUITest, KeysSendTheirDirectionsThroughTheInputHandle)
{
    using K = Engine::KeyCode;
    struct Case {
        const char* label;
        std::vector<std::pair<K, bool>> frame1, frame2;
        std::vector<int> codes1, codes2;
    };
    const Case cases[] = {
        {"K down, then up in a later frame", {{K::K, true}}, {{K::K, false}}, {6}, {7}},
        {"A and J in one frame, in key order", {{K::J, true}, {K::A, true}}, {{K::J, false}}, {0, 4}, {5}},
        {"D", {{K::D, true}}, {{K::D, false}}, {2}, {3}},
        {"another key", {{K::W, true}}, {{K::W, false}}, {}, {}},
    };
    ASSERT_NE(OpenWithLocal(), nullptr);
    for (const Case& c : cases) {
        codes.clear();
        for (auto [key, down] : c.frame1)
            Engine::Input::QueueKey(key, down);
        Frame();
        EXPECT_EQ(codes, c.codes1) << c.label;
        codes.clear();
        for (auto [key, down] : c.frame2)
            Engine::Input::QueueKey(key, down);
        Frame();
        EXPECT_EQ(codes, c.codes2) << c.label;
    }
}

// A dead local player's buttons and keys send nothing; the next reset gives
// them back.
TEST_F(BattleUITest, WithoutALivingLocalPlayerNothingIsSent)
{
    BattleUI* screen = OpenWithLocal();
    ASSERT_NE(screen, nullptr);
    Player* local = roster->localPlayer;
    screen->ClearOwnPlayer(*local);
    EXPECT_EQ(screen->handler(), nullptr);
    Engine::Input::QueueKey(Engine::KeyCode::K, true);
    Frame();
    screen->LeftBnt->OnPointerEnter({});
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(screen->LeftBnt->isOn()); // the button still shows the finger

    screen->SetOwnPlayer(*local);
    Engine::Input::QueueKey(Engine::KeyCode::K, false);
    Frame();
    EXPECT_EQ(codes, (std::vector<int>{7}));
}

// The clock's digits and its warning ("RemainTimeWarning" 30: strictly
// below starts it, and it is never switched off).
TEST_F(BattleUITest, TheClockShowsMinutesAndSecondsAndWarnsBelowTheWarningTime)
{
    SetDefault("RemainTimeWarning", "30");
    BattleUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->TipAnimator.size(), 4u);
    for (const auto& animator : screen->TipAnimator)
        EXPECT_FALSE(animator->Enabled());

    struct Case {
        float remaining;
        std::vector<int> digits;
        bool warning;
    };
    const Case cases[] = {
        {30.0f, {0, 0, 3, 0}, false}, {754.9f, {1, 2, 3, 4}, false}, {6000.0f, {0, 0, 0, 0}, false},
        {29.99f, {0, 0, 2, 9}, true}, {45.0f, {0, 0, 4, 5}, true},   {0.4f, {0, 0, 0, 0}, true},
        {-3.0f, {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        Messenger::Broadcast<float>(MessengerType::BattleRemainTimeChange, c.remaining);
        EXPECT_EQ(Digits(*screen), c.digits) << c.remaining;
        EXPECT_EQ(screen->showTimeWarning, c.warning) << c.remaining;
        for (const auto& animator : screen->TipAnimator)
            EXPECT_EQ(animator->Enabled(), c.warning) << c.remaining;
    }
}

// What shows in which room: the team bar and the quick-chat panel only in
// team rooms outside the tutorial, the clock everywhere but the tutorial.
TEST_F(BattleUITest, TheTeamBarAndQuickChatShowInTeamRoomsAndTheTutorialHidesTheClock)
{
    struct Case {
        const char* label;
        std::int32_t room;
        LevelMode mode;
        bool team, chat, clock;
    };
    const Case cases[] = {
        {"solo room", SoloRoom, LevelMode::Normal, false, false, true},
        {"team room", TeamRoom, LevelMode::Normal, true, true, true},
        {"tutorial in a team room", TeamRoom, LevelMode::Guide, false, false, false},
    };
    for (const Case& c : cases) {
        DataCenter::UIBlackBoard().SetSelectedRoomId(c.room);
        DataCenter::UIBlackBoard().BattleMode = c.mode;
        BattleUI* screen = Open();
        ASSERT_NE(screen, nullptr) << c.label;
        EXPECT_EQ(Shows(screen->TeamSlider.Get()), c.team) << c.label;
        EXPECT_EQ(Shows(screen->broadcast.Get()), c.chat) << c.label;
        EXPECT_EQ(Shows(screen->TimeBG.Get()), c.clock) << c.label;
        EXPECT_TRUE(Shows(screen->UpBnt.Get())) << c.label;
        Windows().HideWindowWithName("BattleUI");
        Frame();
        EXPECT_EQ(BattleUI::Instance(), nullptr) << c.label;
    }
}

// "OperationHabits" not 0 takes the left-hand layout: up and down on the
// left, left and right on the right.
TEST_F(BattleUITest, TheOperationHabitChoosesTheButtonLayout)
{
    for (int habit : {0, 1}) {
        DataCenter::_operationHabits = habit;
        BattleUI* screen = Open();
        ASSERT_NE(screen, nullptr);
        const ButtonPos& layout = habit != 0 ? screen->LeftHandle : screen->RightHandle;
        const Engine::Vector3 up = screen->UpBnt->transform()->LocalPosition();
        const Engine::Vector3 left = screen->LeftBnt->transform()->LocalPosition();
        EXPECT_EQ(up.x, layout.UpBntPos.x) << habit;
        EXPECT_EQ(up.y, layout.UpBntPos.y) << habit;
        EXPECT_EQ(left.x, layout.LeftBntPos.x) << habit;
        EXPECT_EQ(screen->DownBnt->transform()->LocalPosition().x, layout.DownBntPos.x) << habit;
        EXPECT_EQ(screen->RightBnt->transform()->LocalPosition().x, layout.RightBntPos.x) << habit;
        EXPECT_EQ(up.x < 0, habit != 0) << "up is on the left exactly in the left-hand layout";
        EXPECT_EQ(left.x > 0, habit != 0);
        Windows().HideWindowWithName("BattleUI");
        Frame();
    }
}

// The down button's ring follows the local player's dash energy.
TEST_F(BattleUITest, TheDownButtonShowsTheDashEnergy)
{
    BattleUI* screen = OpenWithLocal();
    ASSERT_NE(screen, nullptr);
    auto* down = dynamic_cast<DownButton*>(screen->DownBnt.Get());
    ASSERT_NE(down, nullptr);
    Player* local = roster->localPlayer;
    local->dashState.maxEnergy = DFloat(20);
    for (int energy : {20, 5, 0}) {
        local->dashState.currentEnergy = DFloat(energy);
        Frame();
        EXPECT_FLOAT_EQ(down->progress->FillAmount(), static_cast<float>(energy) / 20.0f) << energy;
    }
}

// The menu asks the gate server to leave the room, without waiting.
TEST_F(BattleUITest, TheMenuSendsALeaveRequestWithoutWaiting)
{
    BattleUI* screen = OpenWithLocal();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(uidriver::Tap(screen->MenuBnt.Get()));
    const auto leaves = Sent<gateproto::LeaveRoomReq>();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].session_id(), "session-9");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].needResponse);
    EXPECT_FALSE(WaitingUI::InWaiting());
    EXPECT_NE(Shown("BattleUI"), nullptr);
}

// A stand-in of the revive window: it takes the leave answer itself.
class StandInRevive : public GUI_Window {};

// A living player who left through the menu leaves the battle view on the
// answer; with the revive window shown that window handles the answer; a
// refused leave changes nothing.
TEST_F(BattleUITest, TheLeaveAnswerTakesALivingPlayerToTheLobby)
{
    Engine::ClassRegistry::Register<StandInRevive>("StandInRevive").Inherit<GUI_Window>();
    WriteAsset("GUI/UIPrefab/StandInRevive.json", R"({"format": 1, "object": {"name": "StandInRevive",
        "components": [{"class": "RectTransform"}, {"class": "StandInRevive"}]}})");
    UseWindowClass("ResurrectionUI", "StandInRevive");

    struct Case {
        const char* label;
        bool reviveShown;
        std::uint16_t result;
        bool leaves;
    };
    // The confirmed leave comes last: loading the lobby ends the battle scene.
    const Case cases[] = {
        {"alive, leave refused", false, 5, false},
        {"revive window shown", true, 0, false},
        {"alive, leave confirmed", false, 0, true},
    };
    Player* local = MakeLocal();
    for (const Case& c : cases) {
        loadedScenes.clear();
        BattleUI* screen = Open();
        ASSERT_NE(screen, nullptr) << c.label;
        screen->SetOwnPlayer(*local);
        if (c.reviveShown) {
            ASSERT_NE(Windows().ShowWindowWithName("ResurrectionUI"), nullptr) << c.label;
        }
        Dispatch(LeaveRoomRspCommand, std::make_shared<gateproto::LeaveRoomRsp>(), nullptr, c.result);
        Frame();
        EXPECT_EQ(Shown("BattleUI") == nullptr, c.leaves) << c.label;
        EXPECT_EQ(loadedScenes, c.leaves ? std::vector<int>{1} : std::vector<int>{}) << c.label;
        Windows().HideAllWindow();
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A stand-in of the result window, recording what it is given.
class StandInResult : public GUI_Window {
public:
    void Init(const DivisionChangeInfo& info) { given.push_back(info.starChange); }
    static inline std::vector<int> given;
};

// The local player's result opens the result window over the battle
// screen, which stays open under it.
TEST_F(BattleUITest, TheResultOpensTheResultWindowOverTheScreen)
{
    Engine::ClassRegistry::Register<StandInResult>("StandInResult")
        .Inherit<GUI_Window>()
        .Method("Init", &StandInResult::Init);
    WriteAsset("GUI/UIPrefab/StandInResult.json", R"({"format": 1, "object": {"name": "StandInResult",
        "components": [{"class": "RectTransform"}, {"class": "StandInResult"}]}})");
    UseWindowClass("GameResultUI", "StandInResult");
    StandInResult::given.clear();

    ASSERT_NE(OpenWithLocal(), nullptr);
    DivisionChangeInfo info;
    info.starChange = -2;
    DataCenter::RaiseOnDivisionChange(info);
    Frame();
    EXPECT_NE(Shown("GameResultUI"), nullptr);
    EXPECT_NE(Shown("BattleUI"), nullptr);
    EXPECT_EQ(StandInResult::given, std::vector<int>{-2});
}

// The team bar: the teams' sprites by colour, the local player's team
// first, and their scores as the stages' shares.
TEST_F(BattleUITest, TheTeamBarShowsTheTeamsByColourAndScore)
{
    DataCenter::UIBlackBoard().SetSelectedRoomId(TeamRoom);
    MakeLocal(3); // yellow
    Make(2, "阿红", 1);
    Make(3, "阿蓝", 2);
    roster->AdjustUITeamList();
    BattleUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    roster->FindTeam(1)->score = 30;
    roster->FindTeam(2)->score = 10;
    roster->FindTeam(3)->score = 20;
    roster->OnTeamInitializeFinish.Invoke();
    GUI_MultipleStageSlider* bar = screen->TeamSlider.Get();
    ASSERT_EQ(bar->StageImage.size(), 3u);
    std::vector<std::string> sprites;
    for (const auto& stage : bar->StageImage)
        sprites.push_back(SpriteName(stage.Get()));
    const auto& teams = roster->GetUITeamList();
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0]->GetTeamId(), 3);
    std::vector<std::string> expected;
    for (const Team* team : teams)
        expected.push_back(team->teamColor == TeamColor::Red    ? "TeamBar_Red"
                           : team->teamColor == TeamColor::Blue ? "TeamBar_Blue"
                                                                : "TeamBar_Yellow");
    EXPECT_EQ(sprites, expected);
    // The widths follow the scores of the teams in the bar's order.
    std::vector<float> widths;
    for (const auto& stage : bar->StageImage)
        widths.push_back(stage->rectTransform()->GetRect().width);
    for (std::size_t i = 0; i + 1 < teams.size(); ++i)
        EXPECT_EQ(widths[i] > widths[i + 1], teams[i]->score > teams[i + 1]->score) << i;
    EXPECT_EQ(bar->StageProgressText.at(0)->GetText(), "20");

    // Fewer sprites than colours: no sprite for the missing ones.
    screen->TeamSliderTex.resize(1);
    EXPECT_NE(screen->GetTeamTex(TeamColor::Red), nullptr);
    EXPECT_EQ(screen->GetTeamTex(TeamColor::Blue), nullptr);
    EXPECT_EQ(screen->GetTeamTex(static_cast<TeamColor>(7)), nullptr);
}

// The tutorial finds its tips by name below the window root, shows and
// hides them; they go with the screen.
TEST_F(BattleUITest, TheTutorialFindsShowsAndHidesItsTips)
{
    DataCenter::UIBlackBoard().BattleMode = LevelMode::Guide;
    ASSERT_NE(Open(), nullptr);
    for (const char* tip : BattleUI::GuideTips) {
        ASSERT_TRUE(BattleHooks::UIObjectExists(tip)) << tip;
        Engine::GameObject* object = GUI_Root::Instance()->Find(tip);
        EXPECT_FALSE(Shows(object)) << tip;
        BattleHooks::SetUIObjectActive(tip, true);
        EXPECT_TRUE(Shows(object)) << tip;
        BattleHooks::SetUIObjectActive(tip, false);
        EXPECT_FALSE(Shows(object)) << tip;
    }
    Windows().HideWindowWithName("BattleUI");
    Frame();
    for (const char* tip : BattleUI::GuideTips)
        EXPECT_FALSE(BattleHooks::UIObjectExists(tip)) << tip;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The battle's hooks reach the open screen, and nothing without one.
TEST_F(BattleUITest, TheBattleHooksReachTheOpenScreen)
{
    Player* local = MakeLocal();
    EXPECT_FALSE(BattleHooks::BattleUIExists());
    BattleHooks::BattleUISetOwnPlayer(*local); // no screen: nothing
    BattleUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(BattleHooks::BattleUIExists());
    EXPECT_EQ(screen->handler(), nullptr);
    BattleHooks::BattleUISetOwnPlayer(*local);
    EXPECT_EQ(screen->handler(), local->comRef.inputHandle.get());
    BattleHooks::BattleUIClearOwnPlayer(*local);
    EXPECT_EQ(screen->handler(), nullptr);
}

} // namespace
