/*
 * Checks that text assets are found below a root folder by a path without extension, and that
 * paths which lead nowhere or out of the root give no asset. The fixture builds a small folder
 * tree for each test and points the static resource root at it.
 */
#include "shell/assets/AssetManager.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AssetManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        previousRoot = Engine::Resources::Root();
        root = fs::temp_directory_path() / ("quorvel_assets_" + std::to_string(::getpid()));
        fs::create_directories(root / "Configs" / "Csv" / "B_csv");
        // Written in binary mode so that the line ending reaches the disk unchanged.
        std::ofstream(root / "Configs" / "Csv" / "B_csv" / "b_head_icon.csv", std::ios::binary) << "id,Icon\r\n";
        Engine::Resources::SetRoot(root);
        Engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override
    {
        // Put back before the folder is deleted, so the root never names a folder that is gone.
        Engine::Resources::SetRoot(previousRoot);
        Engine::Debug::SetEchoToStderr(true);
        fs::remove_all(root);
    }
    fs::path previousRoot;
    fs::path root;
};

TEST_F(AssetManagerTest, LoadsTextByPathWithoutExtensionInAnyLetterCase)
{
    auto asset = AssetManager::Load<TextAsset>("configs/csv/b_CSV/b_head_icon");
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->bytes(), "id,Icon\r\n"); // bytes as stored
}

TEST_F(AssetManagerTest, MissingOrEscapingPathsGiveNone)
{
    // One missing file, one path that climbs above the root and one absolute path.
    EXPECT_FALSE(AssetManager::Load<TextAsset>("Configs/Csv/B_csv/b_missing").has_value());
    EXPECT_FALSE(AssetManager::Load<TextAsset>("../etc/passwd").has_value());
    EXPECT_FALSE(AssetManager::Load<TextAsset>("/etc/passwd").has_value());
}

} // namespace
