// The team combat window: its cards of the team rooms, their locks, and a
// selection that creates the team (after the room's guide, when it has one).
#include "MainSupport.h"

#include "../ui/OffscreenPicture.h"

#include "engine/PlayerPrefs.h"
#include "screens/lobby/GUI_TeamCombatModeItem.h"
#include "screens/lobby/GUI_TeamCombatUI.h"
#include "screens/lobby/ModeGuideUI.h"

namespace {

using screentest::MainFixture;

constexpr const char* RoomTable = "Configs/Csv/B_csv/b_room_template";
// Two heading rows come before the data, the column names and a row of short labels, with 24
// columns in each. Room below must write its values in this order, and a column added here needs a
// value there too.
constexpr const char* RoomHeader =
    "RoomID,RoomType,PlayerCount,RoomTime,TimeCanEnter,RoomTask,OpenLevel,MapsID,Showtype,InitAI,AIMax,AIModel,"
    "RommDes,Name,TeamText,Image,TaskDescription,BaseExp,KillExpBonus,AttackExpBonus,StarExpBonus,KillMaxCount,"
    "AttackMaxCount,StarMaxCount\n"
    "id,type,count,time,enter,task,open,map,show,ai,aimax,model,des,name,team,image,task,exp,k,a,s,km,am,sm\n";

// Builds one data row. In the row the description comes before the name, the other way round from
// the parameters. Nothing is quoted, so a comma in any of the texts would shift the columns after
// it.
std::string Room(int id, int type, int openLevel, const std::string& name, const std::string& description = "三队对抗",
                 const std::string& image = "Mode_Team_Score")
{
    return std::to_string(id) + "," + std::to_string(type) + ",12,240,150,1," + std::to_string(openLevel) +
           ",3,2,0,11,2," + description + "," + name + ",组队," + image + ",描述,80,1,0.5,0,20,40,0\n";
}

class GUI_TeamCombatUITest : public MainFixture {
protected:
    // The frames run before the window is returned, so callers can read the cards at once. The
    // result may be null, and the tests assert on it before use.
    GUI_TeamCombatUI* ShowTeamCombat()
    {
        auto* window = Windows().ShowWindowWithName<GUI_TeamCombatUI>("TeamCombatUI");
        Frame(3);
        return window;
    }
    // The cards shown, in grid order.
    static std::vector<GUI_TeamCombatModeItem*> Cards(GUI_TeamCombatUI& window)
    {
        // A slot whose logic object is not a team card is skipped, so the result can be shorter
        // than the list of slots, but it keeps their order.
        std::vector<GUI_TeamCombatModeItem*> cards;
        for (GUI_ScrollItem* slot : window.GridLayoutHelper->ScrollItems())
            if (auto* card = dynamic_cast<GUI_TeamCombatModeItem*>(slot->LogicObject()))
                cards.push_back(card);
        return cards;
    }
};

TEST_F(GUI_TeamCombatUITest, ACardIsLockedBelowItsOpeningLevelAndNeverWithoutOne)
{
    // The room of type 1 must not get a card, which leaves two: 2001 with opening level -1, and
    // 2002 that opens at 10.
    WriteTable(RoomTable, std::string(RoomHeader) + Room(1001, 1, 0, "个人") + Room(2001, 2, -1, "随时") +
                              Room(2002, 2, 10, "十级"));
    struct Case {
        std::uint32_t level;
        bool secondLocked;
    };
    // Levels 9 and 10 sit on both sides of the limit: a card is locked below its opening level and
    // open when the level equals it. Level 0 shows that the room with -1 stays open even for the
    // lowest level.
    for (const Case& c : {Case{9, true}, Case{10, false}, Case{0, true}}) {
        SCOPED_TRACE(c.level);
        DataCenter::MetaData().SetLevel(c.level);
        GUI_TeamCombatUI* window = ShowTeamCombat();
        ASSERT_NE(window, nullptr);
        const auto cards = Cards(*window);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0]->CombatRoom()->RoomID, 2001);
        EXPECT_FALSE(cards[0]->RoomLocked());
        EXPECT_FALSE(cards[0]->LockObject->ActiveSelf());
        EXPECT_EQ(cards[1]->RoomLocked(), c.secondLocked);
        EXPECT_EQ(cards[1]->LockObject->ActiveSelf(), c.secondLocked);
        // The unlock text is filled in whether or not the card is locked; LockObject is what shows
        // or hides the lock.
        EXPECT_EQ(cards[1]->UnlockText->GetText(), "10级解锁");
        EXPECT_EQ(cards[1]->ModeName->GetText(), "十级");
        // The window is closed so that the next pass opens it anew with the level set there.
        Windows().HideAllWindow();
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_TeamCombatUITest, ARoomTableWithoutTeamRoomsShowsAnEmptyWindow)
{
    // The table has rows, but of types 1 and 3, so it is the filter on the type that leaves the
    // grid empty.
    WriteTable(RoomTable, std::string(RoomHeader) + Room(1001, 1, 0, "个人") + Room(3001, 3, 0, "练习"));
    GUI_TeamCombatUI* window = ShowTeamCombat();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GridLayoutHelper->ItemCount(), 0);
    EXPECT_TRUE(Cards(*window).empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A card of a room whose guide is switched off creates the team at once and
// closes the window; with the guide the team is created when it is left.
TEST_F(GUI_TeamCombatUITest, SelectingAnOpenCardCreatesTheTeamAfterTheGuide)
{
    for (bool guideOff : {true, false}) {
        SCOPED_TRACE(guideOff);
        // Requests of the first pass must go, or the count of one below would fail in the second.
        sent.clear();
        // The choice is stored per room, under a key made from the room id, and any value left by
        // the first pass is overwritten here.
        Engine::PlayerPrefs::SetInt(ModeGuideUI::NotShowAgainKey(2001), guideOff ? 1 : 0);
        GUI_TeamCombatUI* window = ShowTeamCombat();
        ASSERT_NE(window, nullptr);
        const auto cards = Cards(*window);
        ASSERT_EQ(cards.size(), 2u);
        ASSERT_TRUE(uidriver::Tap(cards[0]));
        // The room is noted at the tap itself, before any guide is left, in both passes.
        EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), 2001);
        if (!guideOff) {
            // While the guide is open nothing may have been sent; EndBrowse is the step that lets
            // the request go out.
            EXPECT_TRUE(Sent<gateproto::CreateTeamReq>().empty());
            auto* guide = Shown<ModeGuideUI>("ModeGuideUI");
            ASSERT_NE(guide, nullptr);
            guide->EndBrowse();
        }
        Frame();
        const auto requests = Sent<gateproto::CreateTeamReq>();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].game_type(), 2001u);
        EXPECT_EQ(requests[0].session_id(), "session-main");
        EXPECT_FALSE(sent.back().needResponse);
        EXPECT_EQ(Shown("TeamCombatUI"), nullptr);
        EXPECT_EQ(Shown("ModeGuideUI"), nullptr);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_TeamCombatUITest, ALockedCardIgnoresTheSelection)
{
    DataCenter::MetaData().SetLevel(2); // the team rooms open at 5
    GUI_TeamCombatUI* window = ShowTeamCombat();
    ASSERT_NE(window, nullptr);
    const auto cards = Cards(*window);
    ASSERT_FALSE(cards.empty());
    // The first card must be locked to begin with, otherwise the silence checked below would prove
    // nothing about locks.
    ASSERT_TRUE(cards[0]->RoomLocked());
    // The tap has to land: a locked card still receives it, and the refusal comes after that. No
    // request, no guide and the window still open are the three signs of it.
    ASSERT_TRUE(uidriver::Tap(cards[0]));
    Frame();
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(Shown("TeamCombatUI"), nullptr);
    EXPECT_EQ(Shown("ModeGuideUI"), nullptr);
}

using TeamCombatPicture = uitest::OffscreenPicture<GUI_TeamCombatUITest>;

TEST_F(TeamCombatPicture, OneOpenAndOneLockedTeamRoom)
{
    // The game's two team rooms with their own texts; the second opens later.
    WriteTable(RoomTable, std::string(RoomHeader) +
                              Room(2001, 2, 5, "团队积分赛", "三支队伍各四人，团队积分高者获胜", "Mode_Team_Score") +
                              Room(2002, 2, 10, "团队皇冠赛", "三支队伍各四人，团队皇冠多者获胜", "Mode_Team_Crown"));
    // Level 6 lies between the two opening levels, 5 and 10, so the picture shows one open and one
    // locked card.
    DataCenter::MetaData().SetLevel(6);
    // The main window is opened first, so the team window is drawn with it already there.
    ASSERT_NE(ShowMain(), nullptr);
    ASSERT_NE(ShowTeamCombat(), nullptr);
    Frame();
    // Only the writing of the file is checked; the picture is not compared with a stored one.
    EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/TeamCombatUI.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
