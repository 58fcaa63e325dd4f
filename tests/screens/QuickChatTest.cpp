// The quick-chat panel of team rooms: which buttons a team sees, what a
// click sends and its cooldown, and which messages of the frames show in
// the bubble, for how long.
#include "HudSupport.h"

#include "data/config/CSV_c_battle_broadcast.h"
#include "screens/battle/BattleUIBdButton.h"
#include "screens/battle/BroadcastMsgUI.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace hudtest;

class QuickChatTest : public HudFixture {
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        DataCenter::UIBlackBoard().SetSelectedRoomId(TeamRoom);
    }

    // The panel's buttons by code.
    static std::map<int, BattleUIBdButton*> Buttons(const BattleUI& screen)
    {
        std::map<int, BattleUIBdButton*> buttons;
        for (BattleUIBdButton* button : screen.broadcast->gameObject()->GetComponentsInChildren<BattleUIBdButton>(true))
            buttons[static_cast<int>(button->broadcastId)] = button;
        return buttons;
    }
    static std::string Bubble(const BattleUI& screen)
    {
        return Shows(screen.broadcast->msgObj.Get()) ? screen.broadcast->msgTxt->GetText() : std::string();
    }
};

// A player of each colour does not see the attack button on its own team
// (the row's TeamContsee is the colour plus one); the others show.
TEST_F(QuickChatTest, ATeamDoesNotSeeTheButtonToAttackItself)
{
    struct Case {
        int teamId; // 1 red, 2 blue, 3 yellow
        int hidden;
    };
    for (const Case c : {Case{1, 203}, Case{2, 204}, Case{3, 205}}) {
        BattleUI* screen = OpenWithLocal(c.teamId);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(Shows(screen->broadcast.Get())) << c.teamId;
        for (auto [code, button] : Buttons(*screen))
            EXPECT_EQ(Shows(button), code != c.hidden) << c.teamId << " " << code;
        Windows().HideWindowWithName("BattleUI");
        Frame();
        roster->RemovePlayer(roster->localPlayer);
    }
}

// A click sends the code itself through the input handle and starts the
// button's cooldown: not interactable, the overlay full and emptying, then
// usable again. Other buttons keep theirs.
TEST_F(QuickChatTest, AClickSendsTheCodeAndCoolsTheButtonDown)
{
    BattleUI* screen = OpenWithLocal(2);
    ASSERT_NE(screen, nullptr);
    const float cd = screen->broadcast->bntCdtime;
    ASSERT_GT(cd, 1.0f);
    BattleUIBdButton* guard = Buttons(*screen).at(201);
    BattleUIBdButton* praise = Buttons(*screen).at(202);
    EXPECT_FLOAT_EQ(guard->m_cd, cd);
    EXPECT_FALSE(Shows(guard->m_cdImg.Get()));

    ASSERT_TRUE(uidriver::Tap(guard->m_bnt.Get()));
    EXPECT_EQ(codes, std::vector<int>{201});
    EXPECT_FALSE(guard->m_bnt->Interactable());
    EXPECT_TRUE(Shows(guard->m_cdImg.Get()));
    EXPECT_TRUE(praise->m_bnt->Interactable());
    Seconds(cd / 2);
    const float half = guard->m_cdImg->FillAmount();
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    uidriver::Tap(guard->m_bnt.Get()); // cooling: sends nothing
    EXPECT_EQ(codes, std::vector<int>{201});
    Seconds(cd / 2 + 0.1);
    EXPECT_TRUE(guard->m_bnt->Interactable());
    EXPECT_FALSE(Shows(guard->m_cdImg.Get()));
    EXPECT_FLOAT_EQ(guard->m_cdImg->FillAmount(), 0.0f);
    // Sending shows no bubble by itself.
    EXPECT_EQ(Bubble(*screen), "");
}

// Which messages show: a team message (201) only to the sender's team, the
// praise (202) to everyone; sender's name, ":" and the row's text.
TEST_F(QuickChatTest, TeamMessagesShowOnlyToTheSendersTeam)
{
    BattleUI* screen = OpenWithLocal(1);
    ASSERT_NE(screen, nullptr);
    Player* mate = Make(2, "阿红", 1);
    Player* foe = Make(3, "阿蓝", 2);
    Player* me = roster->localPlayer;
    struct Case {
        const char* label;
        Player* sender;
        std::uint32_t code;
        std::string shown;
    };
    const Case cases[] = {
        {"a foe's team message", foe, 201, ""},
        {"a teammate's team message", mate, 201, "阿红:守住我们的皇冠！"},
        {"my own team message", me, 203, "小蓝:一起进攻红队！"},
        {"a foe's praise", foe, 202, "阿蓝:干得漂亮！"},
        {"a code without a row", mate, 206, ""},
    };
    for (const Case& c : cases) {
        BattleHooks::BattleUIHandleMessage(*c.sender, c.code);
        EXPECT_EQ(Bubble(*screen), c.shown) << c.label;
        if (!c.shown.empty()) {
            EXPECT_EQ(SpriteName(screen->broadcast->msgIconImg.Get()),
                      CSV_c_battle_broadcast::FindData(static_cast<int>(c.code))->MsgIcon)
                << c.label;
        }
        screen->broadcast->HideMessage();
    }
}

// One bubble at a time: a message while one shows is dropped, not queued;
// the bubble goes after msgShowTime seconds.
TEST_F(QuickChatTest, OneBubbleShowsAtATimeForItsTime)
{
    BattleUI* screen = OpenWithLocal(1);
    ASSERT_NE(screen, nullptr);
    Player* mate = Make(2, "阿红", 1);
    const float showTime = screen->broadcast->msgShowTime;
    BattleHooks::BattleUIHandleMessage(*mate, 201);
    BattleHooks::BattleUIHandleMessage(*mate, 202);
    EXPECT_EQ(Bubble(*screen), "阿红:守住我们的皇冠！");
    Seconds(showTime - 0.2);
    EXPECT_EQ(Bubble(*screen), "阿红:守住我们的皇冠！");
    Seconds(0.3);
    EXPECT_EQ(Bubble(*screen), "");
    BattleHooks::BattleUIHandleMessage(*mate, 202);
    EXPECT_EQ(Bubble(*screen), "阿红:干得漂亮！");
}

// In a solo room the panel stays hidden when the local player is reset; a
// dead player's panel hides and its clicks send nothing.
TEST_F(QuickChatTest, ThePanelFollowsTheRoomAndTheLocalPlayersLife)
{
    DataCenter::UIBlackBoard().SetSelectedRoomId(SoloRoom);
    BattleUI* solo = OpenWithLocal();
    ASSERT_NE(solo, nullptr);
    EXPECT_FALSE(Shows(solo->broadcast.Get()));
    EXPECT_FALSE(solo->broadcast->m_inInited);
    Windows().HideWindowWithName("BattleUI");
    Frame();
    roster->RemovePlayer(roster->localPlayer);

    DataCenter::UIBlackBoard().SetSelectedRoomId(TeamRoom);
    BattleUI* screen = OpenWithLocal(1);
    ASSERT_NE(screen, nullptr);
    BattleUIBdButton* praise = Buttons(*screen).at(202);
    screen->ClearOwnPlayer(*roster->localPlayer);
    EXPECT_FALSE(Shows(screen->broadcast.Get()));
    praise->Click();
    EXPECT_TRUE(codes.empty());
    // Revived: the panel shows again, its buttons set up once only.
    screen->SetOwnPlayer(*roster->localPlayer);
    EXPECT_TRUE(Shows(screen->broadcast.Get()));
    Seconds(screen->broadcast->bntCdtime + 0.2);
    praise->Click();
    EXPECT_EQ(codes, std::vector<int>{202});
}

} // namespace
