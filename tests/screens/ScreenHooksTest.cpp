// What the screens register with the lower layers' hooks, once each, and
// what Uninstall puts back.
#include "OverlaySupport.h"

#include "login/LoginHelperHooks.h"
#include "network/NetworkHooks.h"

#include <cstdint>
#include <vector>

namespace {

using overlaytest::OverlayFixture;

class ScreenHooksTest : public OverlayFixture {};

TEST_F(ScreenHooksTest, TheWaitingAndQueueHooksOpenTheWindowsAndUninstallPutsBackWhatWasThere)
{
    // A second install replaces its own hooks again; Uninstall still finds
    // what was there before the first.
    ScreenHooks::Install();
    Network::NetworkHooks::WaitingAdd();
    LoginHelperHooks::ShowLoginQueue(3);
    Frame();
    EXPECT_EQ(WaitingUI::count, 1);
    EXPECT_NE(Overlay(), nullptr);
    EXPECT_NE(Shown(LoginQueneUI::WindowName), nullptr);
    Network::NetworkHooks::WaitingForceRemove();
    LoginHelperHooks::CloseLoginQueue();
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Shown(LoginQueneUI::WindowName), nullptr);

    ScreenHooks::Uninstall();
    int added = 0;
    std::vector<std::uint32_t> queued;
    Network::NetworkHooks::WaitingAdd = [&added] { ++added; };
    LoginHelperHooks::ShowLoginQueue = [&queued](std::uint32_t count) { queued.push_back(count); };
    ScreenHooks::Install();
    ScreenHooks::Uninstall();
    Network::NetworkHooks::WaitingAdd();
    LoginHelperHooks::ShowLoginQueue(9);
    Frame();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(queued, std::vector<std::uint32_t>{9});
    EXPECT_EQ(WaitingUI::count, 0);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{});
    LoginHelperHooks::ResetToDefaults();
    Network::NetworkHooks::ResetToDefaults();
}

TEST_F(ScreenHooksTest, AFaultOfAWindowIsLoggedAndEndsOnlyThatCall)
{
    // A defaults value of the wrong syntax makes the overlay's delay throw
    // before its first frame; the engine logs it and the count goes on.
    WriteTable("Configs/Csv/b_csv/b_default_config",
               "Name,Value,Description\n名称,值,说明\nWaitingUIDelay,半秒,等待遮罩出现延迟(秒)\n");
    Network::NetworkHooks::WaitingAdd();
    Frame(2);
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(WaitingUI::count, 1);
    Network::NetworkHooks::WaitingRemove();
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
}

} // namespace
