// The guest login of the client against the real loopback server.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "app/HeadlessClient.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_skin_template.h"
#include "data/config/TextLocalization.h"
#include "gateproto/gateproto.pb.h"
#include "login/LoginHelper.h"
#include "login/LoginHelperHooks.h"
#include "network/NetworkManager.h"

namespace E2e {
namespace {

using Network::NetworkManager;

using LoginTest = ClientTest;

TEST_F(LoginTest, NewGuestGetsARoleAndComesBackToIt)
{
    auto server = StartServer();
    ASSERT_TRUE(server);

    // LogIn returns an optional. An empty one equals neither true nor false, so a login that never
    // finishes fails this check as well.
    ASSERT_EQ(LogIn(*server), true);
    // Verify, role creation, logon, gate login, player data.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    // Copied out now, because the second login writes the stored player data again and must arrive
    // at the same id.
    const std::uint32_t roleId = DataCenter::MetaData().RoleId;
    EXPECT_NE(roleId, 0u);
    EXPECT_EQ(DataCenter::MetaData().NikeName, "Newbie");
    // A new player: the first character and balloon of the skin table,
    // division 1, level 1, the tutorial still to do.
    EXPECT_EQ(DataCenter::MetaData().GetExterior(PbCommon::E_Character),
              static_cast<std::uint32_t>(CSV_b_skin_template::GetFirstCharactor()->Id));
    EXPECT_EQ(DataCenter::MetaData().GetExterior(PbCommon::E_Balloon),
              static_cast<std::uint32_t>(CSV_b_skin_template::GetFirstBalloon()->Id));
    EXPECT_EQ(DataCenter::divisionData().csvId, 1);
    EXPECT_EQ(DataCenter::MetaData().Level(), 1u);
    EXPECT_FALSE(DataCenter::StatisticsData().FinishGreenerGuide);
    EXPECT_NE(DataCenter::serverTime(), 0u);

    // The same device again: the account has its role, so no creation.
    progress.clear();
    ASSERT_EQ(LogIn(*server), true);
    // The 0.4 of role creation is missing, and the other steps keep their values. Without the
    // clear above, the first login's six values would still stand in front.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.2f, 0.6f, 0.8f, 1.0f}));
    EXPECT_EQ(DataCenter::MetaData().RoleId, roleId);
    // This list is not cleared between the logins, so it holds one success for each.
    EXPECT_EQ(finished, (std::vector<bool>{true, true}));
}

TEST_F(LoginTest, TutorialFlagOfNewPlayersIsConfigured)
{
    auto server = StartServer({"--new-player-guide-end", "1"});
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    // The opposite of what a server started without the option gives, as the first test checks.
    EXPECT_TRUE(DataCenter::StatisticsData().FinishGreenerGuide);
}

TEST_F(LoginTest, FriendListArrivesAfterTheLogin)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    // The list is asked for once the login has finished: empty for a new player.
    ASSERT_TRUE(
        HeadlessClient::RunUntil([] { return DataCenter::SocialData().CurrentFriendList().has_value(); }, kPatience));
    // An empty optional means that no list has arrived, an empty list that the player has no
    // friends. The wait above covers the first, this line the second.
    EXPECT_TRUE(DataCenter::SocialData().CurrentFriendList()->empty());

    // A second player asks to become a friend and is accepted.
    auto other = LogInRaw(*server, "e2e-other-device", "Otter");
    ASSERT_TRUE(other);
    auto apply = std::make_shared<gateproto::ApplyAddFriendReq>();
    apply->set_session_id(DataCenter::sessionId);
    apply->set_role_id(other->roleId);
    NetworkManager::SendRequest(DataCenter::protocolDataType, apply, true);
    // The notice shows that the server has handled the application. Without this wait the
    // agreement, sent over another connection, could overtake it and find nothing to accept.
    ASSERT_TRUE(other->gate.WaitFor(gateproto::NTF_NEW_MESSAGE_NUM));
    gateproto::AgreeFriendApplyReq agree;
    agree.set_role_id(DataCenter::MetaData().RoleId);
    EXPECT_EQ(Result(*other, gateproto::CMD_AGREE_FRIEND_APPLY_REQ, agree), 0);

    // The next login brings the friend, online, with its name.
    ASSERT_EQ(LogIn(*server), true);
    // Waits for a filled list and not just for a present one: the empty list of the first login
    // may still be stored and would end the wait too early.
    ASSERT_TRUE(HeadlessClient::RunUntil(
        [] {
            const auto& list = DataCenter::SocialData().CurrentFriendList();
            return list && !list->empty();
        },
        kPatience));
    const auto& friends = *DataCenter::SocialData().CurrentFriendList();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].role_id(), other->roleId);
    EXPECT_EQ(friends[0].game_name(), "Otter");
    EXPECT_EQ(friends[0].online(), 1u);
}

TEST_F(LoginTest, LoginQueueCountsDownThenLetsThePlayerIn)
{
    auto server = StartServer({"--login-queue", "3", "--queue-step", "100"});
    ASSERT_TRUE(server);
    std::vector<std::uint32_t> shown;
    int closed = 0;
    // Both hooks write to locals of this test through references, so they may only be called while
    // its body runs.
    LoginHelperHooks::ShowLoginQueue = [&](std::uint32_t count) { shown.push_back(count); };
    LoginHelperHooks::CloseLoginQueue = [&] { ++closed; };

    ASSERT_EQ(LogIn(*server), true);
    // A queue of 3 is shown once for each place, down to 1. Zero is never shown; the queue is
    // closed instead.
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{3, 2, 1}));
    EXPECT_EQ(closed, 1);
    // The queued logon answer raised 0.6 once, the later one again.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 0.6f), 2);
    // The logon is answered more than once here, yet the login reports its end a single time.
    EXPECT_EQ(finished, (std::vector<bool>{true}));
}

struct QuitAnswerCase {
    const char* name;
    std::vector<std::string> serverArgs;
    const char* textId;
    // GoogleTest finds this function through the argument's type and prints the case by name, not
    // as raw bytes.
    friend void PrintTo(const QuitAnswerCase& c, std::ostream* os) { *os << c.name; }
};

// ClientTest carries no parameter of its own, so the interface is mixed in beside it to provide
// GetParam.
class QuitAnswerTest : public ClientTest, public ::testing::WithParamInterface<QuitAnswerCase> {};

TEST_P(QuitAnswerTest, ShowsTheQuitBoxAndNeverFinishes)
{
    auto server = StartServer(GetParam().serverArgs);
    ASSERT_TRUE(server);
    std::vector<std::string> boxes;
    LoginHelperHooks::ShowQuitMessageBox = [&](const std::string& text) { boxes.push_back(text); };

    // The first limit, 5000, lies beyond the 3000 milliseconds waited here, so a time-out cannot
    // finish the login with false before the check for no result.
    std::optional<bool> result = LogIn(*server, 5000, std::chrono::milliseconds(3000));
    EXPECT_FALSE(result.has_value());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], TextLocalization::GetLocalizationText(GetParam().textId));
    // If a text id had no entry and gave an empty text, the comparison above would hold with both
    // sides empty. This line rules that out.
    EXPECT_FALSE(boxes[0].empty());
    // The login stops at the verify answer: neither role creation nor logon is reached.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.2f}));
    EXPECT_TRUE(finished.empty());
}

// The last argument turns each case name into the end of the test name, as in ".../Version". Such
// names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LoginTest, QuitAnswerTest,
                         ::testing::Values(QuitAnswerCase{"Version", {"--min-version", "2"}, "NeedVersionUpdate"},
                                           QuitAnswerCase{"Maintenance", {"--maintenance", "on"}, "ServerMaintenance"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LoginTest, ConnectTimeOutFinishesTheLoginWithFailure)
{
    auto server = StartServer({"--refuse-connects", "login"});
    ASSERT_TRUE(server);
    // A steady clock, so a change of the system time during the wait cannot distort the measured
    // span.
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(LogIn(*server, 500), false);
    // The verify request was never answered: it failed on the connect wait.
    EXPECT_EQ(progress, (std::vector<float>{0.0f}));
    // The lower bound shows that the login sat out its 500 milliseconds and did not fail at once.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
}

TEST_F(LoginTest, GateRefusesAForgedToken)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    // Between the store's logon handler, which keeps the token, and the login
    // sequence's, which sends it to the gate server, the token is replaced.
    DataCenter::RegisterHandler();
    // The order of the three registrations is what makes the test work: the store saves the real
    // token, this handler overwrites it, and the login sequence then sends the overwritten one.
    auto forge =
        NetworkManager::RegisterHandler(406, [](std::uint16_t, const Network::MessagePtr&, const Network::MessagePtr&) {
            DataCenter::userToken = std::string(16, 'x');
        });
    LoginHelper::RegisterHandler();
    std::vector<std::pair<std::uint32_t, std::uint16_t>> errors;
    auto errorToken = NetworkManager::OnProtocolResultError.Add(
        [&](std::uint32_t command, std::uint16_t result) { errors.emplace_back(command, result); });

    EXPECT_EQ(LogIn(*server), false);
    // Exactly one error is expected, so the login must end at this refusal without sending
    // requests that would fail after it.
    EXPECT_EQ(errors, (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{502, gateproto::ERR_RESULT_FALSE}}));
    // The callback refers to the local errors list and has to go before that list does.
    NetworkManager::OnProtocolResultError.Remove(errorToken);
    // A handler left in place would overwrite the token of later logins in the same process.
    NetworkManager::UnregisterHandler(406, forge);
}

TEST_F(LoginTest, AnswerLateForItsTimeOutFailsTheLoginAfterItsSuccess)
{
    // The friend list is the one login request that waits for its answer.
    auto server = StartServer({"--delay-answer", "548:2500"});
    ASSERT_TRUE(server);
    // The answer to 548 is held back for 2500, far past the limit of 500 given here. The login
    // still succeeds first, since it does not wait for the friend list.
    ASSERT_EQ(LogIn(*server, 500), true);
    // The second entry is the late failure, which arrives only while the client keeps running, so
    // the test runs it until both are there.
    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return finished.size() == 2; }, kPatience));
    EXPECT_EQ(finished, (std::vector<bool>{true, false}));
}

TEST_F(LoginTest, ControlMessagesSwitchFaultsWhileTheServerRuns)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    std::vector<std::pair<std::uint32_t, std::uint16_t>> errors;
    auto errorToken = NetworkManager::OnProtocolResultError.Add(
        [&](std::uint32_t command, std::uint16_t result) { errors.emplace_back(command, result); });

    // The switch names the request, 507, and the code to answer it with, 10505. The client reports
    // the error under the answer's number, 508.
    ASSERT_TRUE(SetSwitch(*server, "fail-command=507:10505"));
    EXPECT_EQ(LogIn(*server), false);
    EXPECT_EQ(errors, (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{508, 10505}}));

    ASSERT_TRUE(SetSwitch(*server, "clear"));
    // The same server lets the player in again, so the fault ended with the clear and needed no
    // restart.
    EXPECT_EQ(LogIn(*server), true);
    // An unknown switch is reported as failed, which gives the successful calls above their
    // meaning.
    EXPECT_FALSE(SetSwitch(*server, "no-such-switch=1"));
    NetworkManager::OnProtocolResultError.Remove(errorToken);
}

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F in one suite, and
// this test needs no client fixture.
TEST(LoginTokenTest, ATokenServesOneGateLoginOnly)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    auto player = LogInRaw(*server, "e2e-token-device");
    ASSERT_TRUE(player);

    RawClient again;
    ASSERT_TRUE(again.Connect(server->GetPorts().gate));
    // LogInRaw has already spent this token on its own gate login, so the second connection
    // presents a used one.
    auto answer = Ask(again, gateproto::CMD_LOGIN_REQ, GateLoginRequest(*player, player->token));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->header.mRetCode, gateproto::ERR_RESULT_FALSE);
    // A refusal carries its code in the header alone, with no message behind it.
    EXPECT_TRUE(answer->body.empty());

    // A gate request under a session that is not the connection's own.
    gateproto::PlayerDataReq data;
    // The session is a real one but belongs to the first connection. The second was refused above
    // and has none, so knowing a valid id is not enough to read the data.
    data.set_session_id(player->session);
    EXPECT_EQ(AskResult(again, gateproto::CMD_DATA_REQ, data), gateproto::ERR_PLAYERNOTEXIST);
}

} // namespace
} // namespace E2e
