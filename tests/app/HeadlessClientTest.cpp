/*
 * Checks that starting the client fills the static settings from the default configuration and
 * installs the localised network texts. The settings are first given a marker value, so that a
 * value left from earlier cannot pass for one that was read. Preferences go to a temporary file,
 * and the hooks are reset before and after because they are shared by the whole process.
 */
#include "app/HeadlessClient.h"

#include "battle/collision/PlayerCollision.h"
#include "battle/movement/Movement.h"

#include "data/config/Constants.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextId.h"
#include "data/config/TextLocalization.h"
#include "network/NetworkHooks.h"

#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

TEST(HeadlessClientTest, StartUpReadsTheConstantsAndLocalisesTheNetworkTips)
{
    // The process id in the name keeps test processes running at the same time from sharing a
    // store.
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
    // With an error code passed, a failed removal cannot throw and fail the test.
    std::error_code ignored;
    std::filesystem::remove(prefs, ignored);
}

TEST(HeadlessClientTest, StartUpReadsTheMovementAndCollisionSettingsAndBattleScenesReadTheCollisionAgain)
{
    const auto prefs =
        std::filesystem::temp_directory_path() / ("quorvel-app-test-m-" + std::to_string(::getpid()) + ".json");
    Engine::PlayerPrefs::SetStorePath(prefs);
    // These statics outlive the test, so they are saved here and put back at the end. The checks
    // between are EXPECT, which carry on after a failure, so the restoring lines are still
    // reached.
    const DFloat gravity = Movement::Gravity;
    const DFloat elasticity = PlayerCollision::Elasticity;
    Movement::Gravity = DFloat(-1);
    PlayerCollision::Elasticity = DFloat(-1);
    Network::NetworkHooks::ResetToDefaults();
    HeadlessClient::StartUp();
    EXPECT_EQ(Movement::Gravity, DFloat(DefaultConfig::GetInt("Gravity")));
    EXPECT_EQ(Movement::SPReleaseTime, DFloat(DefaultConfig::GetFloat("SPReleaseTime")));
    // The configuration holds elasticity as a whole percentage; 50, for example, would become 0.5.
    EXPECT_EQ(PlayerCollision::Elasticity, DFloat(DefaultConfig::GetInt("Elasticity")) / DFloat(100));

    // The start and main scenes leave the collision settings alone; the
    // tutorial and the battle maps read them again.
    auto loaded = [](int buildIndex) {
        Engine::Scene scene;
        scene.handle = 1;
        scene.buildIndex = buildIndex;
        Engine::SceneManager::SceneLoaded().Invoke(scene, Engine::LoadSceneMode::Single);
    };
    for (int index : {0, 1}) {
        // The marker is set again for each scene, so a value read for the one before cannot hide a
        // missing read.
        PlayerCollision::Elasticity = DFloat(-1);
        loaded(index);
        EXPECT_EQ(PlayerCollision::Elasticity, DFloat(-1)) << "scene " << index;
    }
    for (int index : {2, 3}) {
        PlayerCollision::Elasticity = DFloat(-1);
        loaded(index);
        EXPECT_EQ(PlayerCollision::Elasticity, DFloat(DefaultConfig::GetInt("Elasticity")) / DFloat(100))
            << "scene " << index;
    }
    HeadlessClient::ShutDown();
    Network::NetworkHooks::ResetToDefaults();
    Movement::Gravity = gravity;
    PlayerCollision::Elasticity = elasticity;
    std::error_code ignored;
    std::filesystem::remove(prefs, ignored);
}

} // namespace
