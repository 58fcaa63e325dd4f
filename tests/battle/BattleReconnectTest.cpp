// The battle manager keeps a battle alive across a lost connection: one
// login at a time, the rejoin from the last server frame received, and
// after the end only the result report again.
#include "BattleSceneSupport.h"

#include "PbLogin/PbLogin.pb.h"
#include "data/config/TextLocalization.h"
#include "login/PlatformInterface.h"

namespace battletest {
namespace {

class BattleReconnectTest : public BattleSceneTest {
protected:
    void SetUp() override
    {
        BattleSceneTest::SetUp();
        Platform::PlatformInterface::Setup();
    }
    void TearDown() override
    {
        Platform::PlatformInterface::Teardown();
        BattleSceneTest::TearDown();
    }

    void LoseConnection() { Network::NetworkManager::OnNetworkError.Invoke(Network::ProtocolDataType::Udp); }
    void LoseRequests(std::vector<std::uint32_t> commands)
    {
        Network::NetworkManager::OnSendProtocolError.Invoke(commands);
    }
    static std::string Box(const std::string& textId, int type)
    {
        return "ShowMessage " + TextLocalization::GetLocalizationText(textId) + " " + std::to_string(type);
    }
    int Logins() const { return SentOf<PbLogin::VerifyReq>(); }
    void Answer(std::uint32_t command, std::uint16_t result = 0)
    {
        Network::DispatchData data;
        data.responseCommand = command;
        data.result = result;
        if (result == 0)
            data.response = std::make_shared<gateproto::SendGameResultRsp>();
        if (result != 0)
            Network::NetworkManager::OnProtocolResultError.Invoke(command, result);
        Network::NetworkManager::Dispatch(data);
    }
    // Ends the battle in its next step.
    void EndBattle(BattleManager* manager)
    {
        manager->blackboard.remainFrame = 1;
        Send(1);
        Frame(0.06);
        ASSERT_TRUE(manager->battleEnd());
    }
};

TEST_F(BattleReconnectTest, ALostConnectionLogsInOnceAndRejoinsFromTheLastServerFrame)
{
    Ready();
    BattleManager* manager = Enter();
    Send(12, {{31, 5}});
    Frame(1.0);
    ASSERT_EQ(driver->ReceivedFrame(), 12);
    const std::int32_t frames = GameTimer::Instance().frameCount;

    LoseConnection();
    EXPECT_FALSE(manager->lockstepHeart->Running());
    EXPECT_EQ(manager->reconnectReason, BattleManager::ReconnectReason::DisconnectMid);
    EXPECT_TRUE(DataCenter::BattleReconnection().ReconnectInBattle);
    EXPECT_EQ(waitingAdded, 1);
    EXPECT_EQ(Logins(), 1);
    // A second loss and an undelivered request of another kind while logging in.
    LoseConnection();
    LoseRequests({521});
    // The lost input ended the login sequence with it: the one login starts again.
    EXPECT_EQ(Logins(), 2);
    EXPECT_EQ(waitingAdded, 1);
    EXPECT_TRUE(manager->Reconnecting());

    LoginHelper::RaiseOnFinished(true);
    const auto* rejoin = LastSent<gateproto::PlayerMatchReq>();
    ASSERT_NE(rejoin, nullptr);
    EXPECT_EQ(rejoin->frame_id(), 12u / 5u); // 12 frames at FramesNum 5: server frame 2
    EXPECT_EQ(rejoin->room_id(), 1001u);
    EXPECT_EQ(waitingCleared, 1);

    // The heart stands still until the ready notice: frames that arrive wait.
    Send(3);
    Frame(1.0);
    EXPECT_EQ(GameTimer::Instance().frameCount, frames);
    DataCenter::RaiseOnReadyIn();
    EXPECT_FALSE(DataCenter::BattleReconnection().ReconnectInBattle);
    EXPECT_TRUE(manager->lockstepHeart->Running());
    EXPECT_FALSE(manager->Reconnecting());
    Frame(1.0);
    EXPECT_GT(GameTimer::Instance().frameCount, frames);
    EXPECT_EQ(SentOf<gateproto::SendGameResultReq>(), 0);
}

TEST_F(BattleReconnectTest, AFailedLoginAsksAndTriesAgainWithTheSameReason)
{
    Ready();
    Enter();
    LoseConnection();
    LoginHelper::RaiseOnFinished(false);
    ASSERT_NE(std::find(calls.begin(), calls.end(), Box("ReconnectFail", 1)), calls.end());
    // A loss while the question is open starts nothing.
    LoseConnection();
    EXPECT_EQ(Logins(), 1);
    ASSERT_TRUE(confirm);
    confirm();
    EXPECT_EQ(Logins(), 2);
    EXPECT_EQ(waitingAdded, 2);
    ASSERT_TRUE(cancel);
    cancel();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "LoadScene 0"), calls.end());
}

TEST_F(BattleReconnectTest, AfterTheEndOnlyAnUnansweredResultIsReportedAgain)
{
    Ready();
    BattleManager* manager = Enter();
    Send(1, {{31, 5}});
    EndBattle(manager);
    ASSERT_EQ(SentOf<gateproto::SendGameResultReq>(), 1);

    // The connection goes and, during the login, the report is found undelivered.
    LoseConnection();
    EXPECT_FALSE(DataCenter::BattleReconnection().ReconnectInBattle);
    LoseRequests({532});
    // Still one reconnection: its login started again (the lost report ended
    // the sequence), without asking.
    EXPECT_EQ(Logins(), 2);
    EXPECT_TRUE(manager->ReconnectingFor(BattleManager::ReconnectReason::DisconnectMid));
    EXPECT_TRUE(manager->ReconnectingFor(BattleManager::ReconnectReason::SendResultError));
    // The login's own end still counts: the lost report was not its request.
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), Box("ReconnectFail", 1)) == calls.end());

    LoginHelper::RaiseOnFinished(true);
    EXPECT_EQ(SentOf<gateproto::SendGameResultReq>(), 2);
    EXPECT_EQ(SentOf<gateproto::PlayerMatchReq>(), 0); // nothing to rejoin
    EXPECT_FALSE(manager->Reconnecting());

    // A ready notice after the end restarts nothing.
    DataCenter::RaiseOnReadyIn();
    EXPECT_FALSE(manager->lockstepHeart->Running());

    // Answered: a later loss logs in again but reports nothing.
    Answer(533);
    LoseConnection();
    EXPECT_EQ(Logins(), 3);
    LoginHelper::RaiseOnFinished(true);
    EXPECT_EQ(SentOf<gateproto::SendGameResultReq>(), 2);
    EXPECT_EQ(SentOf<gateproto::PlayerMatchReq>(), 0);
}

TEST_F(BattleReconnectTest, AnUndeliveredReportLogsInAndReportsAgain)
{
    Ready();
    BattleManager* manager = Enter();
    Send(1, {{31, 5}});
    EndBattle(manager);
    LoseRequests({521, 532});
    EXPECT_EQ(manager->reconnectReason, BattleManager::ReconnectReason::SendResultError);
    EXPECT_EQ(Logins(), 1);
    EXPECT_EQ(waitingAdded, 2); // the report's own wait, and the reconnection's
    LoginHelper::RaiseOnFinished(true);
    EXPECT_EQ(SentOf<gateproto::SendGameResultReq>(), 2);
    // An error answer to the report goes back to the start scene.
    Answer(533, 10512);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "LoadScene 0"), calls.end());
    // A report lost after its answer came changes nothing.
    LoseRequests({532});
    EXPECT_EQ(Logins(), 1);
}

TEST_F(BattleReconnectTest, EnterBattleErrorAndTheEndNoticeLeaveTheMap)
{
    Ready();
    Enter();
    DataCenter::RaiseOnEnterBattleError();
    ASSERT_NE(std::find(calls.begin(), calls.end(), Box("EnterBattleFail", 0)), calls.end());
    confirm();
    DataCenter::RaiseOnEndGame();
    const std::vector<std::string> scenes(std::find(calls.begin(), calls.end(), "LoadScene 0"), calls.end());
    EXPECT_EQ(scenes, (std::vector<std::string>{"LoadScene 0", "LoadScene 1"}));
}

} // namespace
} // namespace battletest
