#include "app/HeadlessClient.h"

#include "data/config/Constants.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextId.h"
#include "data/config/TextLocalization.h"
#include "network/NetworkHooks.h"

#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

TEST(HeadlessClientTest, StartUpReadsTheConstantsAndLocalisesTheNetworkTips)
{
    const auto prefs =
        std::filesystem::temp_directory_path() / ("quorvel-app-test-" + std::to_string(::getpid()) + ".json");
    Engine::PlayerPrefs::SetStorePath(prefs);
    Constants::PlayerMaxHp = -1;
    Constants::NameMaxNum = -1;
    Network::NetworkHooks::ResetToDefaults();
    HeadlessClient::StartUp();
    EXPECT_EQ(Constants::PlayerMaxHp, DefaultConfig::GetInt("PlayerMaxHp"));
    EXPECT_EQ(Constants::NameMaxNum, DefaultConfig::GetInt("NameMaxNum"));
    // The failure tip shows the text table's text, not its id.
    const std::string tip = Network::NetworkHooks::LocalizedText(TextId::CommunicationFailure);
    EXPECT_EQ(tip, TextLocalization::GetLocalizationText(TextId::CommunicationFailure));
    EXPECT_FALSE(tip.empty());
    EXPECT_NE(tip, TextId::CommunicationFailure);
    HeadlessClient::ShutDown();
    Network::NetworkHooks::ResetToDefaults();
    std::error_code ignored;
    std::filesystem::remove(prefs, ignored);
}

} // namespace
