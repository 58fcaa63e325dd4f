/*
 * Checks what the player data and login answers leave in the store: division and stars, coins,
 * skins, seasons, reminders, the server clock, identifiers, session, token and saved settings.
 * FullPlayerData builds one complete answer to command 508, which tests dispatch as it is or
 * change in a few fields first, so most expected numbers trace back to it. Requests the store
 * sends end up in the fixture's sent list through RecordingSend. Several tests dispatch two
 * answers in a row to see what the second replaces, keeps or adds to.
 */
#include "StoreTestSupport.h"

#include "PbLogin/PbLogin.pb.h"
#include "gateproto/gateproto.pb.h"

#include "engine/Clock.h"
#include "engine/FrameLoop.h"

#include <chrono>

namespace {

using storetest::StoreTest;

// Keeps every request the store sends.
class RecordingSend : public ISendProtocol {
public:
    // The network manager owns the sender, so the sender refers to a list of the fixture, which
    // the tests can read without access to the sender.
    explicit RecordingSend(std::vector<Network::NetworkReqData>& into) : sent(into) {}
    // Stores a copy and forwards nothing, so a request can be inspected after the call that sent
    // it has returned.
    void SendRequest(const Network::NetworkReqData& reqData) override { sent.push_back(reqData); }
    std::vector<Network::NetworkReqData>& sent;
};

class PlayerDataTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Installed after the base SetUp, so that nothing set up there can replace the recorder.
        Network::NetworkManager::sendProtocol = std::make_unique<RecordingSend>(sent);
    }

    static std::shared_ptr<gateproto::PlayerDataRsp> FullPlayerData()
    {
        auto rsp = std::make_shared<gateproto::PlayerDataRsp>();
        // The server's time in whole seconds, from which the store's clock counts on.
        rsp->set_server_time(1000);
        quorveldb::PlayerData* data = rsp->mutable_player_data();
        data->set_division(4);
        data->set_star_num(15);
        data->set_level(12);
        data->set_icon(7);
        data->set_coin(1000);
        data->set_name("Dee");
        data->set_exp(55);
        data->set_character_id(1002);
        data->set_balloon_id(2001);
        data->set_fly_id(3001);
        data->set_dash_id(4001);
        data->mutable_skin_list()->add_skin_id(1001);
        data->mutable_skin_list()->add_skin_id(1002);
        // Unlocked but not owned: the skin must not appear as locked, and HasExterior must still
        // be false for it.
        data->mutable_unlock_skin_list()->add_skin_id(2001);
        data->set_guide_end(1);
        // Season 5 is running and its best award is not drawn, which leads to the award reminder.
        // Season 7 has not begun and must not become the current one.
        quorveldb::Season* running = data->mutable_season_list()->add_season();
        running->set_season_id(5);
        running->set_state(PbCommon::E_Season_Not_End);
        running->set_best_drawn(false);
        quorveldb::Season* next = data->mutable_season_list()->add_season();
        next->set_season_id(7);
        next->set_state(PbCommon::E_Season_Not_Begin);
        quorveldb::NewMessage* message = data->mutable_new_message_list()->add_new_message();
        message->set_type(PbCommon::E_Message_Friend_Apply);
        message->set_num(3);
        return rsp;
    }

    std::vector<Network::NetworkReqData> sent;
};

TEST_F(PlayerDataTest, PlayerDataFillsTheBlocks)
{
    int coinChanges = 0;
    // The type is stored as an int, so that the expected pairs can be written as plain numbers.
    std::vector<std::pair<int, std::uint32_t>> reminders;
    DataCenter::MetaData().OnCoinChange.Add([&] { ++coinChanges; });
    DataCenter::ReminderData().OnReminderDataChange.Add(
        [&](PbCommon::ENewMessageType type, std::uint32_t count) { reminders.emplace_back(type, count); });

    Dispatch(508, FullPlayerData());

    const DivisionInfo& division = DataCenter::divisionData();
    ASSERT_NE(division.csv, nullptr);
    EXPECT_EQ(division.csvId, 4);
    EXPECT_EQ(division.division, 2);
    EXPECT_EQ(division.grade, 1);
    EXPECT_EQ(division.star, 15 - 9); // stars above those of division 3
    EXPECT_EQ(DataCenter::totalStar, 15);

    const PlayerMetaData& meta = DataCenter::MetaData();
    EXPECT_EQ(meta.Level(), 12u);
    EXPECT_EQ(meta.HeadIconId, 7u);
    EXPECT_EQ(meta.GoldCoin(), 1000u);
    // The whole answer changes the coins once, so listeners hear of it a single time.
    EXPECT_EQ(coinChanges, 1);
    EXPECT_EQ(meta.NikeName, "Dee");
    EXPECT_EQ(meta.Experience, 55u);
    EXPECT_EQ(meta.GetExterior(PbCommon::E_Character), 1002u);
    EXPECT_EQ(meta.GetExterior(PbCommon::E_Balloon), 2001u);
    EXPECT_EQ(meta.GetExterior(PbCommon::E_Fly), 3001u);
    EXPECT_EQ(meta.GetExterior(PbCommon::E_Dash), 4001u);
    // The id worn is 1002, the character set in the answer.
    EXPECT_TRUE(meta.DressingExterior(PbCommon::E_Character, 1002));

    const PlayerExteriorData& skins = DataCenter::ExteriorData();
    EXPECT_TRUE(skins.HasExterior(1001));
    EXPECT_TRUE(skins.HasExterior(1002));
    EXPECT_FALSE(skins.HasExterior(2001));
    // Listed as unlocked, or unlocked by their rule at level 12 in division 4;
    // 1004 has a rule nobody meets.
    for (std::uint32_t id : {2001u, 1001u, 1002u, 1003u, 3001u, 4001u})
        EXPECT_FALSE(skins.ExteriorLocked(id)) << id;
    EXPECT_TRUE(skins.ExteriorLocked(1004));

    EXPECT_TRUE(DataCenter::StatisticsData().FinishGreenerGuide);
    ASSERT_NE(DataCenter::CompetitionSeason().CurrentSeason(), nullptr);
    // Season 7 is in the list too, but its state keeps it from being current.
    EXPECT_EQ(DataCenter::CompetitionSeason().CurrentSeason()->season_id(), 5u);
    // Friend applications, then the season award: season 5 asks for
    // division 3 and its best award is not drawn.
    EXPECT_EQ(reminders, (std::vector<std::pair<int, std::uint32_t>>{{1, 3}, {3, 1}}));
}

TEST_F(PlayerDataTest, AnUnknownDivisionOnlyClearsTheRow)
{
    // The first answer leaves a valid division, so that the second has something to keep or clear.
    Dispatch(508, FullPlayerData());
    auto rsp = FullPlayerData();
    // No row exists for division 99. The row pointer is cleared, while csvId and star stay at 4
    // and 6 from the first answer. The total is taken over all the same. Code that needs the row
    // must therefore test csv, as csvId does not tell whether a row is present.
    rsp->mutable_player_data()->set_division(99);
    rsp->mutable_player_data()->set_star_num(40);
    Dispatch(508, rsp);
    const DivisionInfo& division = DataCenter::divisionData();
    EXPECT_EQ(division.csv, nullptr);
    EXPECT_EQ(division.csvId, 4);
    EXPECT_EQ(division.star, 6);
    EXPECT_EQ(DataCenter::totalStar, 40);
    // A second answer adds its seasons again; the lowest id stays current.
    EXPECT_EQ(DataCenter::CompetitionSeason().GetSeasonList(PbCommon::E_Season_Not_End).size(), 2u);
}

TEST_F(PlayerDataTest, ServerClockCountsWholeSecondsFromTheAnswer)
{
    Engine::TestClock clock;
    // The loop runs on the test's own clock, so time moves by the steps below and not by the
    // machine's speed.
    Engine::FrameLoop::Reset(&clock);
    // Time has already passed before the answer arrives. A clock that added the loop's time
    // instead of the time since the answer would read 1012.
    Engine::FrameLoop::Step(12.5);
    Dispatch(508, FullPlayerData());
    // In the frame of the answer the clock reads the server's time itself.
    EXPECT_EQ(DataCenter::serverTime(), 1000u);
    // 2.5 seconds after the answer count as 2 whole ones.
    Engine::FrameLoop::Step(2.5);
    EXPECT_EQ(DataCenter::serverTime(), 1002u);
    // 2.999 seconds have passed: the time is cut off, not rounded.
    Engine::FrameLoop::Step(0.499);
    EXPECT_EQ(DataCenter::serverTime(), 1002u);
    // 3.509 seconds have passed, so the third second now counts.
    Engine::FrameLoop::Step(0.51);
    EXPECT_EQ(DataCenter::serverTime(), 1003u);
    // The clock is a local variable, so the loop is reset before it goes out of scope.
    Engine::FrameLoop::Reset();
}

TEST_F(PlayerDataTest, LoginAnswersKeepIdentifiersSessionAndToken)
{
    auto verify = std::make_shared<PbLogin::VerifyRsp>();
    verify->set_account("acc");
    verify->set_session_id("login-session");
    // Without a role in the answer, account and session are kept and the role id stays 0.
    Dispatch(402, verify);
    EXPECT_EQ(DataCenter::account, "acc");
    EXPECT_EQ(DataCenter::sessionId, "login-session");
    EXPECT_EQ(DataCenter::MetaData().RoleId, 0u);

    onlineproto::AccountInfo* role = verify->add_roles();
    role->set_roleid(31);
    // A role's account takes precedence: "role-acc" replaces the "acc" that the answer itself
    // still carries.
    role->set_account("role-acc");
    role->set_name("Eve");
    role->set_aid(2);
    role->set_sid(3);
    role->set_gid(77);
    Dispatch(402, verify);
    EXPECT_EQ(DataCenter::MetaData().RoleId, 31u);
    EXPECT_EQ(DataCenter::account, "role-acc");
    EXPECT_EQ(DataCenter::MetaData().NikeName, "Eve");
    EXPECT_EQ(DataCenter::aid, 2);
    EXPECT_EQ(DataCenter::sid, 3);
    EXPECT_EQ(DataCenter::gid, 77u);

    int created = 0;
    Listen(DataCenter::OnCreatRole, [&] { ++created; });
    auto create = std::make_shared<PbLogin::CreateRsp>();
    create->set_roleid(32);
    create->set_account("new-acc");
    // Name, aid and sid are set in the request and not in the answer, so the handler has to
    // combine the two. The negative aid shows that the sign is kept.
    auto createReq = std::make_shared<PbLogin::CreateReq>();
    createReq->set_role_name("Fay");
    createReq->set_aid(-4);
    createReq->set_sid(5);
    Dispatch(408, create, createReq);
    EXPECT_EQ(DataCenter::MetaData().RoleId, 32u);
    EXPECT_EQ(DataCenter::MetaData().NikeName, "Fay");
    EXPECT_EQ(DataCenter::aid, -4);
    EXPECT_EQ(created, 1);
    // The transport's last request may be of another class: its fields are not read.
    create->set_roleid(33);
    Dispatch(408, create, std::make_shared<PbLogin::VerifyReq>());
    EXPECT_EQ(DataCenter::MetaData().RoleId, 33u);
    EXPECT_EQ(DataCenter::MetaData().NikeName, "Fay");
    // The event is raised again even though the request was of no use, as the role itself was
    // created.
    EXPECT_EQ(created, 2);

    auto logon = std::make_shared<PbLogin::LogonRsp>();
    // The key begins with a zero byte, so its length is given explicitly. Handling it as a C
    // string anywhere on the way would leave an empty token.
    logon->set_key(std::string("\x00\x01key", 5));
    Dispatch(406, logon);
    EXPECT_EQ(DataCenter::userToken, std::string("\x00\x01key", 5));

    std::vector<std::uint32_t> waiting;
    Listen(DataCenter::OnWaitPlayerCountChange, [&](std::uint32_t count) { waiting.push_back(count); });
    auto queue = std::make_shared<PbLogin::WaitPlayerCount>();
    queue->set_player_count(12);
    Dispatch(409, queue);
    // With an error code the count is ignored, so the list below still has one value.
    Dispatch(409, queue, nullptr, 10401);
    EXPECT_EQ(waiting, std::vector<std::uint32_t>{12});
}

TEST_F(PlayerDataTest, StoreHandlersRunBeforeTheLoginSequences)
{
    // The login sequence registers after the store and reads what it kept.
    std::string seen;
    // Handlers of a command run in the order of their registration. If this one ran first, it
    // would see an empty session id.
    auto token = Network::NetworkManager::RegisterHandler(
        402,
        [&](std::uint16_t, const Network::MessagePtr&, const Network::MessagePtr&) { seen = DataCenter::sessionId; });
    auto verify = std::make_shared<PbLogin::VerifyRsp>();
    verify->set_session_id("s-1");
    Dispatch(402, verify);
    // The handler writes to a local of this test, so it must not stay registered beyond it.
    Network::NetworkManager::UnregisterHandler(402, token);
    EXPECT_EQ(seen, "s-1");
}

TEST_F(PlayerDataTest, GateLoginSendsTheConnectTimeWhateverTheResult)
{
    DataCenter::sessionId = "login-session";
    // Even a failed login without a message sends the connect time, with the session id left from
    // the earlier login.
    Dispatch(502, nullptr, nullptr, 10501);
    auto login = std::make_shared<gateproto::LoginRsp>();
    login->set_session_id("gate-session");
    // The new session id is stored before the request is built, so the second request already
    // names the gate session.
    Dispatch(502, login);

    ASSERT_EQ(sent.size(), 2u);
    std::vector<std::string> sessions;
    for (const auto& request : sent) {
        const auto* interval = Network::MessageAs<gateproto::SendTimeInterval>(request.Request);
        ASSERT_NE(interval, nullptr);
        // The report expects no answer and goes out over UDP.
        EXPECT_FALSE(request.needResponse);
        EXPECT_EQ(request.protocolType, Network::ProtocolDataType::Udp);
        // No transport measured a connection here.
        EXPECT_EQ(interval->time_interval(), 0u);
        sessions.push_back(interval->session_id());
    }
    EXPECT_EQ(sessions, (std::vector<std::string>{"login-session", "gate-session"}));
    EXPECT_EQ(DataCenter::sessionId, "gate-session");
}

TEST_F(PlayerDataTest, PreferenceBackedSettings)
{
    DataCenter::ReadStoreData();
    // Nothing has been saved yet, so reading gives the defaults: 0 and an empty text.
    EXPECT_EQ(DataCenter::operationHabits(), 0);
    EXPECT_EQ(DataCenter::latestInvitedFriend(), "");

    // The setters write through to the preferences at once, under the keys checked below.
    DataCenter::SetOperationHabits(1);
    DataCenter::SetLatestInvitedFriend("{\"list\":[4,5]}");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("OperationHabits"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LatestInvitedFriend"), "{\"list\":[4,5]}");

    // A new process reads them back.
    DataCenter::ClearStore();
    // Setting the path it already has stands in for a restart. The store was cleared just before,
    // so the values read next must come from the preferences.
    Engine::PlayerPrefs::SetStorePath(Engine::PlayerPrefs::StorePath());
    DataCenter::ReadStoreData();
    EXPECT_EQ(DataCenter::operationHabits(), 1);
    EXPECT_EQ(DataCenter::latestInvitedFriend(), "{\"list\":[4,5]}");
}

TEST_F(PlayerDataTest, AStarCountBeyondTheTablesIsClampedNotWrapped)
{
    storetest::LogCapture log;
    auto rsp = FullPlayerData();
    // 2147483648 is one more than INT32_MAX, and a plain conversion to a signed number would give
    // -2147483648.
    rsp->mutable_player_data()->set_star_num(0x80000000u);
    Dispatch(508, rsp);
    EXPECT_EQ(DataCenter::totalStar, INT32_MAX);
    EXPECT_EQ(DataCenter::divisionData().csvId, 4);
    EXPECT_EQ(DataCenter::divisionData().star, INT32_MAX - 9); // above the 9 stars of division 3
    // The warning quotes the number received, not the clamped one, so the bad value can be found
    // in the log.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "2147483648"), 1u);
}

} // namespace
