// The whole login run again by its owner, one at a time, ending once, and
// not ended by the loss of somebody else's request.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PbLogin/PbLogin.pb.h"
#include "data/DataCenter.h"
#include "engine/FrameLoop.h"
#include "engine/PlayerPrefs.h"
#include "gateproto/gateproto.pb.h"
#include "login/LoginHelper.h"
#include "login/LoginRestart.h"
#include "login/PlatformInterface.h"
#include "network/ISendProtocol.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"

namespace {

using Network::NetworkManager;

class CountingSend final : public ISendProtocol {
public:
    explicit CountingSend(int& verifies) : verifies_(verifies) {}
    void SendRequest(const Network::NetworkReqData& reqData) override
    {
        if (dynamic_cast<const PbLogin::VerifyReq*>(reqData.Request.get()) != nullptr)
            ++verifies_;
    }

private:
    int& verifies_;
};

class LoginRestartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::FrameLoop::Reset();
        prefs =
            std::filesystem::temp_directory_path() / ("quorvel-restart-test-" + std::to_string(::getpid()) + ".json");
        Engine::PlayerPrefs::SetStorePath(prefs);
        DataCenter::ClearStore();
        LoginHelper::RegisterHandler();
        Platform::PlatformInterface::Setup();
        NetworkManager::sendProtocol = std::make_unique<CountingSend>(verifies);
        Network::NetworkHooks::WaitingAdd = [] {};
        Network::NetworkHooks::WaitingRemove = [] {};
        Network::NetworkHooks::WaitingForceRemove = [] {};
    }
    void TearDown() override
    {
        LoginHelper::UnregisterHandler();
        Platform::PlatformInterface::Teardown();
        NetworkManager::sendProtocol.reset();
        Network::NetworkHooks::ResetToDefaults();
        DataCenter::ClearStore();
        Engine::FrameLoop::Reset();
        std::error_code ec;
        std::filesystem::remove(prefs, ec);
    }

    std::filesystem::path prefs;
    int verifies = 0;
    std::vector<bool> ends;
};

TEST_F(LoginRestartTest, OneLoginAtATimeEndingOnce)
{
    LoginRestart restart;
    EXPECT_TRUE(restart.Start([this](bool ok) { ends.push_back(ok); }));
    EXPECT_FALSE(restart.Start([this](bool ok) { ends.push_back(!ok); }));
    EXPECT_EQ(verifies, 1);
    EXPECT_TRUE(restart.Running());
    LoginHelper::RaiseOnFinished(true);
    LoginHelper::RaiseOnFinished(false); // a later end is somebody else's
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(restart.Running());
    // A new one may start now.
    EXPECT_TRUE(restart.Start([this](bool ok) { ends.push_back(ok); }));
    EXPECT_EQ(verifies, 2);
}

struct Lost {
    std::vector<std::uint32_t> commands;
    bool endsTheLogin;
};

class LostRequestTest : public LoginRestartTest, public ::testing::WithParamInterface<Lost> {};

TEST_P(LostRequestTest, OnlyTheLossOfTheLoginsOwnRequestEndsIt)
{
    LoginRestart restart;
    restart.Start([this](bool ok) { ends.push_back(ok); });
    NetworkManager::OnSendProtocolError.Invoke(GetParam().commands);
    EXPECT_EQ(ends, GetParam().endsTheLogin ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(restart.Running(), !GetParam().endsTheLogin);
    // Another's loss ended the sequence with it: it runs again, and its end counts.
    EXPECT_EQ(verifies, GetParam().endsTheLogin ? 1 : 2);
    EXPECT_EQ(LoginHelper::IsAwaiting(PbLogin::CMD_VERIFY_RSP), !GetParam().endsTheLogin);
}

INSTANTIATE_TEST_SUITE_P(Commands, LostRequestTest,
                         ::testing::Values(Lost{{532}, false}, Lost{{521, 547}, false}, Lost{{401}, true},
                                           Lost{{532, 405}, true}, Lost{{507}, true}, Lost{{501}, true},
                                           Lost{{407}, true}),
                         [](const ::testing::TestParamInfo<Lost>& lost) {
                             std::string name;
                             for (std::uint32_t command : lost.param.commands)
                                 name += (name.empty() ? "" : "_") + std::to_string(command);
                             return name;
                         });

TEST_F(LoginRestartTest, AFailedAnswerEndsItAndCancelForgetsIt)
{
    LoginRestart restart;
    restart.Start([this](bool ok) { ends.push_back(ok); });
    LoginHelper::RaiseOnFinished(false);
    EXPECT_EQ(ends, std::vector<bool>{false});
    restart.Start([this](bool ok) { ends.push_back(ok); });
    restart.Cancel();
    LoginHelper::RaiseOnFinished(true);
    EXPECT_EQ(ends, std::vector<bool>{false});
}

} // namespace
