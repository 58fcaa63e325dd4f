// The lobby's main window: its music, the mode buttons with the
// unfinished-battle check, the ready notice, the player summary, the
// tutorial redirect, the team and invitation notices, the season banner,
// the settings panel and the loading run's mode button, and pictures of it.
#include "MainSupport.h"

#include "../ui/OffscreenPicture.h"

#include "core/SceneId.h"
#include "data/config/CSV_b_player_levels.h"
#include "data/config/TextLocalization.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "screens/lobby/ModeGuideUI.h"
#include "screens/lobby/SettingUI.h"
#include "shell/AudioManager.h"
#include "shell/PL_AsyncSceneLoader.h"
#include "shell/PL_Manager.h"
#include "shell/ShellHooks.h"
#include "shell/TimeFormater.h"

#include <chrono>
#include <map>
#include <optional>

namespace {

using screentest::MainFixture;
using uidriver::TapBound;

using GUI_MainUITest = MainFixture;

TEST_F(GUI_MainUITest, TheMainMusicPlaysWhileTheWindowIsShownAndStopsWhenItIsHidden)
{
    // The manager has to exist before the window is shown; the next test covers showing the window
    // without one.
    AudioManager* audio = AudioManager::CreateInstance();
    auto* window = Windows().ShowWindowWithName<GUI_MainUI>("MainUI");
    ASSERT_NE(window, nullptr);
    Frame();
    // The whole list is compared, so a second start, or another clip started along with this one,
    // would be noticed too.
    EXPECT_EQ(Heard(Engine::AudioCall::Kind::Play), std::vector<std::string>{"Audio/Music_Lobby"});
    // The source sits on the manager's object, not on the window, so this pointer can still be
    // read after the window is hidden.
    Engine::AudioSource* music = audio->gameObject()->GetComponent<Engine::AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());

    Windows().HideWindowWithName("MainUI");
    Frame();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(Heard(Engine::AudioCall::Kind::Stop), std::vector<std::string>{"Audio/Music_Lobby"});
}

TEST_F(GUI_MainUITest, WithoutAnAudioManagerTheWindowShowsAndHidesSilently)
{
    ASSERT_NE(Windows().ShowWindowWithName("MainUI"), nullptr);
    Frame();
    Windows().HideWindowWithName("MainUI");
    Frame();
    // The list covers both halves of the test: neither a play on showing nor a stop on hiding may
    // reach the presentation.
    EXPECT_TRUE(Engine::Presentation::Null().AudioCalls().empty());
    EXPECT_EQ(Windows().FindWindowWithName("MainUI"), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each mode button asks whether a battle is unfinished; an answer without
// one leads on to the mode: solo and practice take the first room of their
// type and (after its guide, if any) ask for a match; team opens the team
// rooms.
TEST_F(GUI_MainUITest, EachModeButtonChecksFirstAndThenLeadsToItsMode)
{
    struct Case {
        const char* method;
        int roomType;
        int room;               // the selected room afterwards
        bool guide;             // its guide opens first
        const char* openWindow; // or a window opens instead of a match
    };
    // Solo picks 1001 and has to pass its guide, practice picks 3001 and asks for its match at
    // once, and team leaves the selection at the 0 set below while its own window opens.
    for (const Case& c :
         {Case{"OnP2PButtonClicked", 1, 1001, true, nullptr}, Case{"OnPracticeButtonClicked", 3, 3001, false, nullptr},
          Case{"OnTeamButtonClicked", 2, 0, false, "TeamCombatUI"}}) {
        SCOPED_TRACE(c.method);
        // The list of sent messages is shared by the rounds, so it is emptied to make the counts
        // below belong to this press alone.
        sent.clear();
        DataCenter::UIBlackBoard().SetSelectedRoomId(0);
        GUI_MainUI* main = ShowMain();
        ASSERT_NE(main, nullptr);
        // Showing the window sends nothing here. Tests that want the check made at start-up set
        // NotFinishChecked to false before they show it.
        EXPECT_TRUE(sent.empty());
        ASSERT_TRUE(TapBound(*main->gameObject(), c.method));
        // The room type is set by the press itself, while the answer is still outstanding; the
        // room is looked at only after the answer.
        EXPECT_EQ(main->SelectedRoomType(), c.roomType);
        ASSERT_EQ(SentNames(), std::vector<std::string>{"gateproto.CheckRoomReq"});
        EXPECT_EQ(Sent<gateproto::CheckRoomReq>()[0].session_id(), "session-main");
        EXPECT_TRUE(sent[0].needResponse);

        // Room 0 in the answer stands for no unfinished battle, so the pressed mode may go on.
        AnswerCheck(0);
        Frame();
        EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), c.room);
        // Presence is compared with the flag instead of being required, so the practice and team
        // rounds also prove that no guide opens for them.
        EXPECT_EQ(Shown("ModeGuideUI") != nullptr, c.guide);
        if (c.openWindow != nullptr) {
            EXPECT_NE(Shown(c.openWindow), nullptr);
        }
        if (auto* guide = Shown<ModeGuideUI>("ModeGuideUI")) {
            // The guide holds the match request back: nothing has been sent while it is open, and
            // exactly one request must exist after EndBrowse.
            EXPECT_EQ(Sent<gateproto::PlayerMatchReq>().size(), 0u);
            guide->EndBrowse();
            Frame();
        }
        const auto matches = Sent<gateproto::PlayerMatchReq>();
        if (c.openWindow == nullptr) {
            ASSERT_EQ(matches.size(), 1u);
            EXPECT_EQ(matches[0].room_id(), static_cast<std::uint32_t>(c.room));
            EXPECT_EQ(matches[0].frame_id(), 0u);
            EXPECT_EQ(matches[0].session_id(), "session-main");
            // A new match waits for its answer, unlike the rejoin in the start-up test below,
            // which sends the same message without waiting.
            EXPECT_TRUE(sent.back().needResponse);
        } else {
            EXPECT_TRUE(matches.empty());
        }
        // Closes whatever the mode opened as well, such as the team window, so the next round
        // starts from an empty screen.
        Windows().HideAllWindow();
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The first main window after start-up checks by itself; an answer naming
// a solo or team room offers the way back at once, and the rejoin asks for
// that room from frame 0 without waiting for an answer. The ready notice
// that follows selects the rejoined room and hides the window.
TEST_F(GUI_MainUITest, AStartUpAnswerNamingABattleRoomOffersTheRejoinFromFrameZero)
{
    // 1001 is a solo room and 2002 a team room, the two types for which a rejoin is offered;
    // practice has its own test below.
    for (std::uint32_t room : {1001u, 2002u}) {
        SCOPED_TRACE(room);
        sent.clear();
        // The check at start-up runs only while this flag is false, and showing the window sets
        // it. Clearing it lets both rounds act as the first showing.
        DataCenter::UIBlackBoard().NotFinishChecked = false;
        // A different room is selected on purpose, so the check after the ready notice proves that
        // the rejoined room really took its place.
        DataCenter::UIBlackBoard().SetSelectedRoomId(3001);
        GUI_MainUI* main = ShowMain();
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(DataCenter::UIBlackBoard().NotFinishChecked);
        ASSERT_EQ(SentNames(), std::vector<std::string>{"gateproto.CheckRoomReq"});

        AnswerCheck(room);
        Frame();
        EXPECT_EQ(BoxText(), TextLocalization::GetLocalizationText("StillInBattleRemind"));
        // The answered room is kept in the reconnection state while the box waits for the player,
        // and the confirmed request then names this room.
        EXPECT_EQ(DataCenter::BattleReconnection().NotFinishBattle_RoomId, static_cast<std::int32_t>(room));
        ASSERT_TRUE(TapBound(*Shown("GUI_MessageBox")->gameObject(), "Confirm"));
        Frame();
        const auto matches = Sent<gateproto::PlayerMatchReq>();
        ASSERT_EQ(matches.size(), 1u);
        EXPECT_EQ(matches[0].room_id(), room);
        EXPECT_EQ(matches[0].frame_id(), 0u);
        EXPECT_FALSE(sent.back().needResponse);
        // The flag spans the time between the confirmed box and the ready notice: it is set here,
        // and the notice below clears it again.
        EXPECT_TRUE(DataCenter::BattleReconnection().NotFinishBattle_Reconnecting);

        // During a rejoin the notice also moves the selection from 3001 to the rejoined room.
        // Without one it leaves the selection alone, as the map loading test shows.
        DataCenter::RaiseOnReadyIn();
        Frame();
        EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), static_cast<std::int32_t>(room));
        EXPECT_FALSE(DataCenter::BattleReconnection().NotFinishBattle_Reconnecting);
        EXPECT_EQ(Shown("MainUI"), nullptr);
        Windows().HideAllWindow();
        Frame();
    }
}

TEST_F(GUI_MainUITest, APracticeRoomInTheAnswerNeverOffersTheRejoin)
{
    // At start-up nothing follows; after a mode button the mode goes on.
    DataCenter::UIBlackBoard().NotFinishChecked = false;
    GUI_MainUI* main = ShowMain();
    ASSERT_NE(main, nullptr);
    AnswerCheck(3001);
    Frame();
    // The list still holds only the request made at start-up, so the answer naming practice room
    // 3001 led to no further message.
    EXPECT_EQ(SentNames(), std::vector<std::string>{"gateproto.CheckRoomReq"});
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"MainUI"});

    ASSERT_TRUE(TapBound(*main->gameObject(), "OnPracticeButtonClicked"));
    // The same answer now arrives after a button press, so it is treated like an answer without a
    // battle and the practice mode continues.
    AnswerCheck(3001);
    Frame();
    EXPECT_EQ(BoxText(), "");
    ASSERT_EQ(Sent<gateproto::PlayerMatchReq>().size(), 1u);
    EXPECT_EQ(Sent<gateproto::PlayerMatchReq>()[0].room_id(), 3001u);
    // The match is for the same room id as the answer, so this flag is what tells a new practice
    // match from a rejoin.
    EXPECT_FALSE(DataCenter::BattleReconnection().NotFinishBattle_Reconnecting);
}

// A cancelled rejoin box and a check answer with an error code leave the
// lobby unchanged, and the mode button asks again.
TEST_F(GUI_MainUITest, ACancelledRejoinOrAFailedCheckChangesNothingAndTheButtonAsksAgain)
{
    struct Case {
        const char* name;
        bool cancelBox; // else the answer carries an error code
    };
    for (const Case& c : {Case{"cancelled box", true}, Case{"error answer", false}}) {
        SCOPED_TRACE(c.name);
        // Each round ends with a check that nobody answers, so the next one has to begin without
        // that request.
        ForgetRequests();
        // 3001 serves as a marker: if the solo mode went on in spite of the cancel or the error,
        // the selection would change to 1001.
        DataCenter::UIBlackBoard().SetSelectedRoomId(3001);
        GUI_MainUI* main = ShowMain();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(TapBound(*main->gameObject(), "OnP2PButtonClicked"));
        if (c.cancelBox) {
            // The rejoin is offered after a mode button too, not only at start-up; 1002 is a solo
            // room, so the box appears.
            AnswerCheck(1002);
            Frame();
            ASSERT_NE(Shown("GUI_MessageBox"), nullptr);
            ASSERT_TRUE(TapBound(*Shown("GUI_MessageBox")->gameObject(), "Cancel"));
        } else {
            // The message itself is empty; the 3 beside it is the error code. With it neither the
            // box nor the guide may open.
            Dispatch(gateproto::CMD_CHECK_ROOM_RSP, std::make_shared<gateproto::CheckRoomRsp>(), nullptr, 3);
        }
        Frame();
        // One check and nothing else: a match request after the cancel or the error would appear
        // in this list.
        EXPECT_EQ(SentNames(), std::vector<std::string>{"gateproto.CheckRoomReq"});
        EXPECT_EQ(Shown("GUI_MessageBox"), nullptr);
        EXPECT_EQ(Shown("ModeGuideUI"), nullptr);
        EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), 3001);
        EXPECT_NE(Shown("MainUI"), nullptr);

        // The window is still the one from the first press, so a waiting state left behind by the
        // cancel or the error would keep this second check from being sent.
        ASSERT_TRUE(TapBound(*main->gameObject(), "OnP2PButtonClicked"));
        EXPECT_EQ(SentNames(), (std::vector<std::string>{"gateproto.CheckRoomReq", "gateproto.CheckRoomReq"}));
        Windows().HideAllWindow();
        Frame();
    }
}

// Without a room of the pressed type the match is asked for the room
// selected before.
TEST_F(GUI_MainUITest, WithoutARoomOfThePressedTypeTheMatchIsForThePreviousRoom)
{
    // Room 2001 of type 2 is the only data row below the two heading lines, so neither the solo
    // button (type 1) nor the practice button (type 3) finds a room.
    WriteTable(
        "Configs/Csv/B_csv/b_room_template",
        "RoomID,RoomType,PlayerCount,RoomTime,TimeCanEnter,RoomTask,OpenLevel,MapsID,Showtype,InitAI,AIMax,"
        "AIModel,RommDes,Name,TeamText,Image,TaskDescription,BaseExp,KillExpBonus,AttackExpBonus,"
        "StarExpBonus,KillMaxCount,AttackMaxCount,StarMaxCount\n"
        "id,type,count,time,enter,task,open,map,show,ai,aimax,model,des,name,team,image,task,exp,k,a,s,km,am,sm\n"
        "2001,2,12,240,150,1,5,3,2,0,11,2,组队,团队积分赛,组队,Mode_Team_Score,描述,80,1,0.5,0,20,40,0\n");
    // With no room found this selection is left standing, and it is the one both requests must
    // name.
    DataCenter::UIBlackBoard().SetSelectedRoomId(2001);
    GUI_MainUI* main = ShowMain();
    ASSERT_NE(main, nullptr);
    for (const char* button : {"OnP2PButtonClicked", "OnPracticeButtonClicked"}) {
        SCOPED_TRACE(button);
        sent.clear();
        // The key ends in the id of the room that the match falls back to. With it set no guide
        // opens for 2001, so the request follows the answer without an EndBrowse.
        Engine::PlayerPrefs::SetInt("GuideUI_NotShowAgain_2001", 1);
        ASSERT_TRUE(TapBound(*main->gameObject(), button));
        AnswerCheck(0);
        Frame();
        const auto matches = Sent<gateproto::PlayerMatchReq>();
        ASSERT_EQ(matches.size(), 1u);
        EXPECT_EQ(matches[0].room_id(), 2001u);
    }
    // A type without a room counts as an ordinary case and must not be reported as an error.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_MainUITest, TheReadyNoticeHidesTheWindowAndLoadsTheMapWithTheFastForwardStep)
{
    // The loader has to exist before the ready notice is raised, because the notice hands its
    // steps to it.
    auto* loaderObject = Engine::GameObject::Create("PL_Manager");
    auto* loading = loaderObject->AddComponent<ProgressLoading::PL_Manager>();
    ASSERT_NE(ShowMain(), nullptr);
    DataCenter::UIBlackBoard().MapName = "Map_Grassland";
    DataCenter::UIBlackBoard().SetSelectedRoomId(1002);
    DataCenter::RaiseOnReadyIn();
    EXPECT_EQ(Shown("MainUI"), nullptr);
    // The order matters as well as the number: the scene is loaded first, and the fast-forward
    // step comes second.
    ASSERT_EQ(loading->Processors().size(), 2u);
    EXPECT_EQ(dynamic_cast<IGameFastprocess*>(loading->Processors()[1].get()), DataCenter::gameFastprocess.get());
    // If the cast and the shared pointer were both null, the comparison above would still hold;
    // this line rules that out.
    EXPECT_NE(DataCenter::gameFastprocess, nullptr);
    auto* scene = dynamic_cast<ProgressLoading::PL_AsyncSceneLoader*>(loading->Processors()[0].get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneName, "Map_Grassland");
    EXPECT_TRUE(loading->IsLoading());
    // No rejoin is running, so the notice must leave the selected room as it is.
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), 1002);
    // The loader's object is not one of the lobby's windows, so the test that made it also removes
    // it.
    Engine::Destroy(loaderObject);
    Frame();
}

// The rejoin's box can still be answered after the main window went away;
// then nothing is asked for.
TEST_F(GUI_MainUITest, ARejoinConfirmedAfterTheWindowWentAwayAsksForNothing)
{
    DataCenter::UIBlackBoard().NotFinishChecked = false;
    ASSERT_NE(ShowMain(), nullptr);
    AnswerCheck(1001);
    Frame();
    ASSERT_NE(Shown("GUI_MessageBox"), nullptr);
    // Only the main window is hidden. The box stays open, and its Confirm button can still be
    // tapped without the window that asked for it.
    Windows().HideWindowWithName("MainUI");
    Frame();
    ASSERT_TRUE(TapBound(*Shown("GUI_MessageBox")->gameObject(), "Confirm"));
    Frame();
    EXPECT_TRUE(Sent<gateproto::PlayerMatchReq>().empty());
    // The flag must stay clear too; otherwise a later ready notice would be taken for the end of a
    // rejoin that was never requested.
    EXPECT_FALSE(DataCenter::BattleReconnection().NotFinishBattle_Reconnecting);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_MainUITest, TheLevelBarFillsByTheExperienceWithinTheLevelAndIsFullAtTheTopLevel)
{
    // The fill is the share of the way from the level's own start to the start of the next level.
    // At level 2, 170 lies halfway, while 50 is not past the level's start and gives an empty bar.
    struct Case {
        std::uint32_t level;
        std::uint32_t experience;
        float fill;
    };
    // MaxLevel is filled in when the level map is built, so the map has to be requested before the
    // value is read.
    CSV_b_player_levels::GetFastList();
    const auto top = static_cast<std::uint32_t>(CSV_b_player_levels::MaxLevel);
    // The last case lies five levels above the table: the bar is full there as well, while the
    // text still shows the player's real level.
    for (const Case& c :
         {Case{2, 170, 0.5f}, Case{2, 50, 0.0f}, Case{1, 0, 0.0f}, Case{top, 0, 1.0f}, Case{top + 5, 0, 1.0f}}) {
        SCOPED_TRACE(c.level);
        DataCenter::MetaData().SetLevel(c.level);
        DataCenter::MetaData().Experience = c.experience;
        GUI_MainUI* main = ShowMain();
        ASSERT_NE(main, nullptr);
        EXPECT_FLOAT_EQ(main->HeadIconExpSlider->FillAmount(), c.fill);
        EXPECT_EQ(main->PlayerMetaInfo.Level->GetText(), std::to_string(c.level));
        Windows().HideAllWindow();
        Frame();
    }
}

// A level without a row for itself or the next level leaves the bar as it
// was; the level text still follows.
TEST_F(GUI_MainUITest, AMissingLevelRowLeavesTheLevelBarAsItWas)
{
    WriteTable("Configs/Csv/B_csv/b_player_levels",
               "player_level,need_exp,coin_bonus,friend_bonus\nlevel,exp,coin,friend\n1,0,0,0\n2,100,0,0\n4,300,0,0\n");
    // The level map is built once per process: build it from this table,
    // and give the process its own map back afterwards.
    struct LevelMapSwap {
        // The two member initialisers run before the constructor's body, so the list and the
        // maximum are saved before they are emptied there.
        std::optional<std::map<int, CSV_b_player_levels::RowPtr>> list = CSV_b_player_levels::LevelFastList;
        int max = CSV_b_player_levels::MaxLevel;
        LevelMapSwap()
        {
            // An empty optional makes the next look-up build the map again, this time from the
            // table without level 3.
            CSV_b_player_levels::LevelFastList.reset();
            CSV_b_player_levels::MaxLevel = 0;
        }
        // The destructor also runs when an ASSERT leaves the test early, so the reduced map does
        // not reach the tests that follow.
        ~LevelMapSwap()
        {
            CSV_b_player_levels::LevelFastList = list;
            CSV_b_player_levels::MaxLevel = max;
        }
    } swap;

    DataCenter::MetaData().SetLevel(1);
    DataCenter::MetaData().Experience = 50;
    GUI_MainUI* main = ShowMain();
    ASSERT_NE(main, nullptr);
    // Level 1 starts at 0 and level 2 at 100, so 50 gives (50 - 0) / (100 - 0) = 0.5, the value
    // that has to survive below.
    EXPECT_FLOAT_EQ(main->HeadIconExpSlider->FillAmount(), 0.5f);
    // Level 2 has a row but its next level does not; level 3 has no row itself, although level 4
    // does.
    for (std::uint32_t level : {2u, 3u}) {
        SCOPED_TRACE(level);
        DataCenter::MetaData().SetLevel(level);
        // If the gap were skipped, level 2 would be measured against level 4 as (250 - 100) / (300
        // - 100) = 0.75, which differs clearly from the 0.5 that must stay.
        DataCenter::MetaData().Experience = 250;
        // The event refreshes the window while it is open. Showing it again would start with a new
        // bar and lose the old fill.
        DataCenter::MetaData().OnChangeNikeName.Invoke();
        EXPECT_FLOAT_EQ(main->HeadIconExpSlider->FillAmount(), 0.5f);
        EXPECT_EQ(main->PlayerMetaInfo.Level->GetText(), std::to_string(level));
    }

    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_MainUITest, AnUnfinishedTutorialSendsThePlayerToItOnEveryShowing)
{
    DataCenter::StatisticsData().FinishGreenerGuide = false;
    for (int showing = 1; showing <= 2; ++showing) {
        ASSERT_NE(ShowMain(), nullptr);
        // The round brackets build a list of as many equal entries as there were showings: one
        // Guide scene after the first and two after the second.
        EXPECT_EQ(loadedScenes, std::vector<int>(static_cast<std::size_t>(showing), static_cast<int>(SceneId::Guide)));
        EXPECT_EQ(DataCenter::UIBlackBoard().BattleMode, LevelMode::Guide);
        Windows().HideWindowWithName("MainUI");
        Frame();
    }
}

TEST_F(GUI_MainUITest, ATeamWithMembersOpensTheMatchingWindowOnce)
{
    StandInFor({"MatchingUI", "ExteriorShopUI"});
    ASSERT_NE(ShowMain(), nullptr);
    // Another window is opened on top, so that the arrival of the team can be seen to close it.
    ASSERT_NE(Windows().ShowWindowWithName("ExteriorShopUI"), nullptr);
    auto empty = std::make_shared<gateproto::TeamList>();
    // A leader without any member in the list does not count as a team, so no window may open.
    empty->set_team_leader(7);
    Dispatch(gateproto::CMD_TEAM_LIST, empty);
    Frame();
    EXPECT_EQ(ShownCount("MatchingUI"), 0);

    auto team = std::make_shared<gateproto::TeamList>();
    team->set_team_leader(7);
    auto* member = team->add_team_list();
    member->set_mem_id(7);
    member->set_mem_name("队长");
    Dispatch(gateproto::CMD_TEAM_LIST, team);
    Frame();
    EXPECT_EQ(ShownCount("MatchingUI"), 1);
    EXPECT_EQ(ShownCount("ExteriorShopUI"), 0);
    // The same list arrives again while the matching window is open; it must not open a second
    // one.
    Dispatch(gateproto::CMD_TEAM_LIST, team);
    Frame();
    EXPECT_EQ(ShownCount("MatchingUI"), 1);
    EXPECT_NE(Shown("MainUI"), nullptr);
}

TEST_F(GUI_MainUITest, TwoInvitationsGoToOnePrompt)
{
    StandInFor({"InvitedTipUI"});
    ASSERT_NE(ShowMain(), nullptr);
    for (int i = 0; i < 2; ++i) {
        // The second round delivers its invitation while the prompt of the first is still open, so
        // the count tells whether that prompt is used again.
        auto invitation = std::make_shared<gateproto::InviteFriendNotify>();
        Dispatch(gateproto::CMD_INVITE_FRIEND_NTF, invitation);
        Frame();
    }
    EXPECT_EQ(ShownCount("InvitedTipUI"), 1);
}

TEST_F(GUI_MainUITest, AnEndedSeasonOpensTheAwardWindowWhenTheWindowStarts)
{
    StandInFor({"SeasonAwardAlertUI"});
    // A first showing without an ended season is the counterpart: the award window must come from
    // the season added below.
    ASSERT_NE(ShowMain(), nullptr);
    EXPECT_EQ(ShownCount("SeasonAwardAlertUI"), 0);
    Windows().HideAllWindow();
    Frame();

    quorveldb::Season ended;
    ended.set_season_id(7);
    ended.set_state(PbCommon::E_Season_End);
    // GetSeasonList hands out the stored list itself, so adding to it changes what the next window
    // reads when it starts.
    DataCenter::CompetitionSeason().GetSeasonList(PbCommon::E_Season_End).push_back(ended);
    ASSERT_NE(ShowMain(), nullptr);
    EXPECT_EQ(ShownCount("SeasonAwardAlertUI"), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The banner shows the running season until its end and hides itself at
// the next refresh after the end, while the window stays open.
TEST_F(GUI_MainUITest, TheSeasonBannerHidesWithinTenSecondsAfterTheSeasonEnds)
{
    quorveldb::Season season;
    season.set_season_id(8); // ends 2026-12-31 23:59 local time
    season.set_state(PbCommon::E_Season_Not_End);
    DataCenter::CompetitionSeason().GetSeasonList(PbCommon::E_Season_Not_End).push_back(season);
    using namespace std::chrono;
    const local_seconds end = local_days{year{2026} / December / 31} + hours{23} + minutes{59};
    // The local time at second 0 is the zone's offset. In a zone eight hours ahead it reads 08:00,
    // or 28800 seconds, and taking that from the local end time gives the matching server time.
    const auto zoneAtStart = TimeFormater::GetDateTime(0).time_since_epoch();
    // The clock starts three seconds before the end, at 23:58:57 local time.
    DataCenter::SetServerTime(
        static_cast<std::uint32_t>((end - seconds{3}).time_since_epoch().count() - zoneAtStart.count()));

    GUI_MainUI* main = ShowMain();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->SeasonRoot->ActiveSelf());
    EXPECT_EQ(main->SeasonName->GetText(), "第8赛季");
    // One second of the season is left after this, so the banner has to be visible still.
    Seconds(2);
    EXPECT_TRUE(main->SeasonRoot->ActiveSelf());
    // The season has now been over for nine seconds, and ten seconds of frames are enough to
    // contain a refresh.
    Seconds(10);
    EXPECT_FALSE(main->SeasonRoot->ActiveSelf());
    EXPECT_NE(Shown("MainUI"), nullptr);

    // The schedule ends with the window.
    Windows().HideWindowWithName("MainUI");
    // Eleven seconds exceed one refresh period, so a schedule that outlived the window would run
    // here and could leave an error.
    Seconds(11);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_MainUITest, TheSettingsPanelShowsAndStoresTheMuteFlagsAndTheButtonSide)
{
    AudioManager::CreateInstance();
    // Stored before the panel opens, so the panel has to read the flag and not just begin with its
    // default.
    Engine::PlayerPrefs::SetInt("MusicMute", 1);
    GUI_MainUI* main = ShowMain();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->SettingPannel->ActiveSelf());
    ASSERT_TRUE(TapBound(*main->gameObject(), "OnSettingButtonClicked"));
    Frame();
    Engine::GameObject& panel = *main->SettingPannel;
    ASSERT_TRUE(panel.ActiveSelf());
    auto* setting = panel.GetComponent<SettingUI>();
    ASSERT_NE(setting, nullptr);
    // The toggles show sound as on while the stored flags mean mute, so the two are opposite:
    // MusicMute 1 gives a switched-off toggle, and the unset SoundMute a switched-on one.
    EXPECT_FALSE(setting->musicTog->IsOn());
    EXPECT_TRUE(setting->soundTog->IsOn());
    EXPECT_FALSE(setting->leftOrRight->IsOn());

    struct Step {
        Engine::Toggle* toggle;
        const char* key;
        int stored;
    };
    // Each tap flips one toggle: music goes on and stores 0, sound goes off and stores 1. The
    // button side and the sound are then tapped back, which covers both directions.
    for (const Step& s :
         {Step{setting->musicTog.Get(), "MusicMute", 0}, Step{setting->soundTog.Get(), "SoundMute", 1},
          Step{setting->leftOrRight.Get(), "OperationHabits", 1},
          Step{setting->leftOrRight.Get(), "OperationHabits", 0}, Step{setting->soundTog.Get(), "SoundMute", 0}}) {
        SCOPED_TRACE(s.key);
        ASSERT_TRUE(uidriver::Tap(s.toggle));
        // The default of -1 separates a key that was never written from a stored 0.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(s.key, -1), s.stored);
    }
    // The running game's value has to follow the last tap on the side toggle as well, not only the
    // stored preference.
    EXPECT_EQ(DataCenter::operationHabits(), 0);
    ASSERT_TRUE(uidriver::Tap(setting->closeBnt.Get()));
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A loading run that starts the same mode again presses the button of the
// selected room's type on the shown main window.
TEST_F(GUI_MainUITest, TheLoadingRunPressesTheModeButtonOfTheSelectedRoom)
{
    ShellHooks::PressModeButton("MainUI"); // no main window: nothing
    EXPECT_TRUE(sent.empty());
    GUI_MainUI* main = ShowMain();
    ASSERT_NE(main, nullptr);
    // The three rooms cover the types 3, 2 and 1, and the window stays open throughout. The
    // earlier checks remain unanswered, yet each press must send its own.
    for (auto [room, type] : {std::pair{3001, 3}, std::pair{2001, 2}, std::pair{1002, 1}}) {
        SCOPED_TRACE(room);
        sent.clear();
        DataCenter::UIBlackBoard().SetSelectedRoomId(room);
        ShellHooks::PressModeButton("MainUI");
        EXPECT_EQ(main->SelectedRoomType(), type);
        EXPECT_EQ(SentNames(), std::vector<std::string>{"gateproto.CheckRoomReq"});
    }
}

// Pictures: the home screen with a realistic player, and with the settings
// panel open.
using MainPicture = uitest::OffscreenPicture<MainFixture>;

TEST_F(MainPicture, TheHomeScreenAndItsSettingsPanel)
{
    DataCenter::divisionData().ReadFromCsv(4);
    DataCenter::divisionData().star = 2;
    DataCenter::MetaData().SetLevel(6);
    DataCenter::MetaData().Experience = 1000;
    quorveldb::Season season;
    season.set_season_id(8);
    season.set_state(PbCommon::E_Season_Not_End);
    DataCenter::CompetitionSeason().GetSeasonList(PbCommon::E_Season_Not_End).push_back(season);
    // This lies about nine days before season 8 ends, so the banner is part of the picture.
    DataCenter::SetServerTime(1798000000u); // December 2026

    GUI_MainUI* main = ShowMain();
    ASSERT_NE(main, nullptr);
    Frame();
    // Only the writing of the file is checked, not its contents; the values below confirm that the
    // window was filled.
    EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MainUI.png"));
    // The amount is not set in this test; it comes from the player that the fixture prepares.
    EXPECT_EQ(uidriver::TextOf(*main->gameObject(), "GoldCoinCount"), "1280");
    EXPECT_TRUE(main->SeasonRoot->ActiveSelf());

    ASSERT_TRUE(TapBound(*main->gameObject(), "OnSettingButtonClicked"));
    Frame(2);
    EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MainUI_Settings.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The widest texts: a name of the longest allowed length, a large coin
// count and a high level, without a running season.
TEST_F(MainPicture, TheHomeScreenWithTheWidestTexts)
{
    DataCenter::divisionData().ReadFromCsv(12);
    DataCenter::divisionData().star = 5;
    // As in the level bar test, the map must be built before MaxLevel is read below.
    CSV_b_player_levels::GetFastList();
    DataCenter::MetaData().NikeName = "星光闪耀的气球大冒险家之王者";
    DataCenter::MetaData().SetLevel(static_cast<std::uint32_t>(CSV_b_player_levels::MaxLevel));
    DataCenter::MetaData().SetGoldCoin(987654321);
    GUI_MainUI* main = ShowMain();
    ASSERT_NE(main, nullptr);
    Frame();
    // No season was added, so the banner has to be absent from this picture.
    EXPECT_FALSE(main->SeasonRoot->ActiveSelf());
    EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MainUI_Widest.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
