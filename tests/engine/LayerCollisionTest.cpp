/*
 * Checks the table of layer pairs that ignore each other, as filled from a settings file and as
 * changed at run time. The fixture points the resource root at a temporary directory, writes the
 * settings there and calls Reload, which rebuilds the table from the file. The table and the root
 * outlive a test, so TearDown puts both back.
 */
#include "engine/LayerCollision.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include "TempDirTest.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;
using Engine::LayerCollision;

namespace {

class LayerCollisionTest : public TempDirTest {
protected:
    void SetUp() override
    {
        // Has to be read before SetRoot replaces it, as TearDown restores this value.
        previousRoot_ = Engine::Resources::Root();
        TempDirTest::SetUp();
        Engine::Resources::SetRoot(dir_);
        token_ = Engine::Debug::AddLogHandler([this](const std::string&, const std::string&, Engine::LogType t) {
            errors_ += t == Engine::LogType::Error;
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is.
        Engine::Debug::RemoveLogHandler(token_);
        Engine::Resources::SetRoot(previousRoot_);
        TempDirTest::TearDown();
        // Runs after the old root is back, so that the table is rebuilt from there and not from
        // this test's directory.
        LayerCollision::Reload();
    }
    void LoadSettings(const std::string& text)
    {
        fs::create_directories(dir_ / "ProjectSettings");
        std::ofstream(dir_ / "ProjectSettings" / "LayerCollision.json") << text;
        LayerCollision::Reload();
    }
    int IgnoredPairs() const
    {
        int n = 0;
        // Starting b at a counts an unordered pair once and includes a layer paired with itself.
        for (int a = 0; a < LayerCollision::kLayerCount; ++a)
            for (int b = a; b < LayerCollision::kLayerCount; ++b)
                n += LayerCollision::GetIgnoreLayerCollision(a, b);
        return n;
    }

    fs::path previousRoot_;
    Engine::Debug::Token token_ = 0;
    int errors_ = 0;
};

TEST_F(LayerCollisionTest, WithoutSettingsNothingIsIgnored)
{
    LayerCollision::Reload();
    EXPECT_EQ(IgnoredPairs(), 0);
    EXPECT_EQ(errors_, 0);
}

TEST_F(LayerCollisionTest, SettingsFileListsIgnoredPairsBothWays)
{
    LoadSettings(R"({"ignore": [[8, 9], [31, 0], [5, 5]]})");
    // Asks for the pairs in the opposite order to the file. The count of 3 shows that [8, 9] and
    // [9, 8] are one entry.
    EXPECT_TRUE(LayerCollision::GetIgnoreLayerCollision(9, 8));
    EXPECT_TRUE(LayerCollision::GetIgnoreLayerCollision(0, 31));
    EXPECT_TRUE(LayerCollision::GetIgnoreLayerCollision(5, 5));
    EXPECT_EQ(IgnoredPairs(), 3);
    EXPECT_EQ(errors_, 0);
}

TEST_F(LayerCollisionTest, DamagedSettingsAreReportedAndBadPairsLeftOut)
{
    // Text that is cut short gives one error and no pairs, not even the complete [1, 2].
    LoadSettings("{\"ignore\": [[1, 2]");
    EXPECT_EQ(IgnoredPairs(), 0);
    EXPECT_EQ(errors_, 1);

    errors_ = 0;
    // Six of the eight entries are bad, each with its own error; [1, 2] and [6, 7] stay.
    // 4294967297 is 2^32 + 1 and would turn into layer 1 if it were cut to 32 bits.
    LoadSettings(R"({"ignore": [[1, 2], [3], [4, 32], [-1, 0], ["a", 1], [4294967297, 1], 7, [6, 7]]})");
    EXPECT_TRUE(LayerCollision::GetIgnoreLayerCollision(2, 1));
    EXPECT_TRUE(LayerCollision::GetIgnoreLayerCollision(7, 6));
    EXPECT_EQ(IgnoredPairs(), 2);
    EXPECT_EQ(errors_, 6);
}

TEST_F(LayerCollisionTest, RunTimeChangesAreSymmetricAndReloadForgetsThem)
{
    LoadSettings(R"({"ignore": [[1, 2]]})");
    LayerCollision::IgnoreLayerCollision(3, 4);
    EXPECT_TRUE(LayerCollision::GetIgnoreLayerCollision(4, 3));
    // Passing false clears a pair, here one that came from the file and is named in reverse. That
    // leaves 3-4 as the one ignored pair.
    LayerCollision::IgnoreLayerCollision(2, 1, false);
    EXPECT_FALSE(LayerCollision::GetIgnoreLayerCollision(1, 2));
    EXPECT_EQ(IgnoredPairs(), 1);

    LayerCollision::Reload();
    EXPECT_TRUE(LayerCollision::GetIgnoreLayerCollision(1, 2));
    EXPECT_FALSE(LayerCollision::GetIgnoreLayerCollision(3, 4));
}

TEST_F(LayerCollisionTest, LayersOutsideTheTableAreRefused)
{
    // Valid layers are 0 to 31, and a bad index throws in either position.
    EXPECT_THROW(LayerCollision::GetIgnoreLayerCollision(32, 0), std::out_of_range);
    EXPECT_THROW(LayerCollision::GetIgnoreLayerCollision(0, -1), std::out_of_range);
    EXPECT_THROW(LayerCollision::IgnoreLayerCollision(-1, 0), std::out_of_range);
}

} // namespace
