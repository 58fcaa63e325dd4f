#include <gtest/gtest.h>

#include "NetworkTestSupport.h"
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "network/NetworkManager.h"
#include "network/NetworkUpdate.h"

namespace NetworkTest {
namespace {

using Network::NetworkManager;

class NetworkUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::FrameLoop::Reset();
        NetworkManager::Options options;
        options.connecters = FakeUdpOnly(transport);
        NetworkManager::Initialize(options); // with the pump object
    }
    void TearDown() override
    {
        NetworkManager::ThreadAbort();
        Engine::FrameLoop::Reset();
        NetworkManager::UnregisterHandler(524, token);
    }

    FakeConnecter* transport = nullptr;
    NetworkManager::HandlerToken token{};
};

TEST_F(NetworkUpdateTest, PumpObjectDispatchesAnswersInTheFrameLoopAndStopsTheLayerOnQuit)
{
    Engine::GameObject* pump = Engine::GameObject::Find("NetworkUpdate");
    ASSERT_NE(pump, nullptr);
    ASSERT_NE(pump->GetComponent<Network::NetworkUpdate>(), nullptr);
    EXPECT_EQ(pump->GetScene().name, "DontDestroyOnLoad");

    int handled = 0;
    token = NetworkManager::RegisterHandler(524, [&](auto, auto&, auto&) { ++handled; });
    Network::NetworkRspData notice;
    notice.responseCommand = 524;
    notice.responseData.emplace();
    NetworkManager::GetNetworkThread()->PutResponseData(notice);
    ASSERT_TRUE(WaitUntil([&] { return handled == 1; }, [] { Engine::FrameLoop::Step(1.0 / 60); }));

    Engine::Application::Quitting().Invoke();
    EXPECT_EQ(NetworkManager::GetNetworkThread(), nullptr);
}

} // namespace
} // namespace NetworkTest
