// The lobby's windows handing over to each other, all real: the main window
// opens the invitation prompt, the matching window and the season-end award
// window, and the matching window the busy message.
#include "MainSupport.h"

#include "data/config/CSV_b_season_template.h"
#include "screens/lobby/GUI_NetworkBusyUI.h"
#include "screens/lobby/GUI_SeasonAwardAlertUI.h"
#include "screens/lobby/InvitedTipUI.h"
#include "screens/lobby/MatchingUI.h"

#include <memory>
#include <string>

namespace {

using namespace screentest;

class LobbyFlowTest : public MainFixture {
protected:
    static std::shared_ptr<gateproto::InviteFriendNotify> Invitation(std::uint32_t inviter, const std::string& name)
    {
        auto notify = std::make_shared<gateproto::InviteFriendNotify>();
        notify->set_inviter_id(inviter);
        notify->set_name(name);
        notify->set_game_type(2002);
        return notify;
    }
    static std::shared_ptr<gateproto::TeamList> TeamOf(std::uint32_t leader, const std::string& leaderName,
                                                       std::uint32_t member, const std::string& memberName)
    {
        auto team = std::make_shared<gateproto::TeamList>();
        team->set_team_leader(leader);
        team->set_game_type(2002);
        for (auto [id, name] : {std::pair{leader, leaderName}, std::pair{member, memberName}}) {
            auto* entry = team->add_team_list();
            entry->set_mem_id(id);
            entry->set_mem_name(name);
        }
        return team;
    }
};

// Two invitations in a row reach one prompt, which shows the first inviter;
// refusing it shows the second.
TEST_F(LobbyFlowTest, TwoInvitationsQueueInOnePromptOldestFirst)
{
    ASSERT_NE(ShowMain(), nullptr);
    Dispatch(gateproto::CMD_INVITE_FRIEND_NTF, Invitation(31, "阿红"));
    Frame();
    Dispatch(gateproto::CMD_INVITE_FRIEND_NTF, Invitation(32, "阿绿"));
    Frame();
    EXPECT_EQ(ShownCount(InvitedTipUI::WindowName), 1);
    auto* prompt = Shown<InvitedTipUI>(InvitedTipUI::WindowName);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->NameTxt->GetText(), "阿红");

    ASSERT_TRUE(uidriver::Tap(prompt->RefuseBnt.Get()));
    Frame();
    ASSERT_EQ(Sent<gateproto::InviteFriendReply>().size(), 1u);
    EXPECT_EQ(Sent<gateproto::InviteFriendReply>()[0].inviter_id(), 31u);
    EXPECT_EQ(Sent<gateproto::InviteFriendReply>()[0].result(), 0u);
    EXPECT_EQ(prompt->NameTxt->GetText(), "阿绿");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A team list with members opens the matching window with those members;
// the match's start opens the busy message that counts the wait.
TEST_F(LobbyFlowTest, ATeamOpensTheMatchingWindowAndTheMatchsStartTheBusyMessage)
{
    ASSERT_NE(ShowMain(), nullptr);
    Dispatch(gateproto::CMD_TEAM_LIST, TeamOf(7, "队长", 9, "队员"));
    Frame(2);
    auto* matching = Shown<MatchingUI>("MatchingUI");
    ASSERT_NE(matching, nullptr);
    ASSERT_GE(matching->m_TeamPlayers().size(), 2u);
    EXPECT_EQ(matching->m_TeamPlayers()[0].nameTxt->GetText(), "队长");
    EXPECT_EQ(matching->m_TeamPlayers()[1].nameTxt->GetText(), "队员");

    Dispatch(gateproto::CMD_MATCH_BEGIN, std::make_shared<gateproto::MatchBegin>());
    Frame();
    auto* busy = Shown<GUI_NetworkBusyUI>(GUI_NetworkBusyUI::WindowName);
    ASSERT_NE(busy, nullptr);
    Seconds(2.0);
    EXPECT_EQ(busy->BusyText->GetText(), TextLocalization::GetLocalizationText("Matching") + "2s");
    EXPECT_NE(Shown("MatchingUI"), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// An ended season opens the award window with that season when the main
// window starts.
TEST_F(LobbyFlowTest, AnEndedSeasonOpensItsAwardWindow)
{
    quorveldb::Season ended;
    ended.set_season_id(1);
    ended.set_state(PbCommon::E_Season_End);
    DataCenter::CompetitionSeason().GetSeasonList(PbCommon::E_Season_End).push_back(ended);
    ASSERT_NE(ShowMain(), nullptr);
    auto* alert = Shown<GUI_SeasonAwardAlertUI>("SeasonAwardAlertUI");
    ASSERT_NE(alert, nullptr);
    const auto row = CSV_b_season_template::FindData(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(alert->PreSeasonId->GetText(), row->SeasonUIName);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
