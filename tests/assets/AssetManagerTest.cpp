/*
 * Writes a one-file asset tree to the temporary directory and checks how AssetManager finds text
 * in it. SetUp points the engine's resource root at the tree, so the tests pass paths relative to
 * it, and TearDown puts the previous root back. A load gives the stored bytes, or a null pointer
 * when nothing may be found.
 */
#include "assets/AssetManager.h"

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
        // Binary mode keeps the line end as the two bytes the test compares. The unnamed stream
        // closes at the end of the statement, so the text is on disk before a load.
        std::ofstream(root / "Configs" / "Csv" / "B_csv" / "b_head_icon.csv", std::ios::binary) << "id,Icon\r\n";
        Engine::Resources::SetRoot(root);
        Engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override
    {
        Engine::Resources::SetRoot(previousRoot);
        Engine::Debug::SetEchoToStderr(true);
        fs::remove_all(root);
    }
    fs::path previousRoot;
    fs::path root;
};

TEST_F(AssetManagerTest, LoadsTextByPathWithoutExtensionInAnyLetterCase)
{
    auto asset = AssetManager::Load<Engine::TextAsset>("configs/csv/b_CSV/b_head_icon");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Text(), "id,Icon\r\n"); // bytes as stored
    EXPECT_NE(std::dynamic_pointer_cast<Engine::TextAsset>(AssetManager::Load("Configs/Csv/B_csv/b_head_icon")),
              nullptr);
}

TEST_F(AssetManagerTest, MissingOrEscapingPathsGiveNone)
{
    EXPECT_EQ(nullptr, AssetManager::Load<Engine::TextAsset>("Configs/Csv/B_csv/b_missing"));
    EXPECT_EQ(nullptr, AssetManager::Load<Engine::TextAsset>("../etc/passwd"));
    EXPECT_EQ(nullptr, AssetManager::Load<Engine::TextAsset>("/etc/passwd"));
}

} // namespace
