// The path helpers and the typed loads of the asset layer over a small
// resource root of its own.
#include "assets/AM_Manager.h"
#include "assets/AM_PathHelper.h"
#include "assets/AssetManager.h"

#include "engine/AudioClip.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <typeindex>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using AssetManage::AM_Manager;
using AssetManage::AM_PathHelper;

// The helpers only join a prefix and the name: an empty name gives the bare prefix, and a general
// resource path comes back unchanged.
TEST(AM_PathHelperTest, EachFamilyPrefixesTheName)
{
    struct Case {
        std::string path;
        const char* expected;
    };
    for (const Case& c :
         {Case{AM_PathHelper::GetUIPrefabFullPathByName("MainUI"), "GUI/UIPrefab/MainUI"},
          Case{AM_PathHelper::GetUIAtlasFullPathByName("Atlas_Player_Icon"), "GUI/UIAtlas/Atlas_Player_Icon"},
          Case{AM_PathHelper::GetElementFullPathByName("Crown"), "Elem/Crown"},
          Case{AM_PathHelper::GetResourcesFullPath("Player/Player"), "Player/Player"},
          Case{AM_PathHelper::GetUIPrefabFullPathByName(""), "GUI/UIPrefab/"}})
        EXPECT_EQ(c.path, c.expected);
}

// Gives each test a resource root with one sound and one table, and a frame loop driven by a test
// clock. The root, the loop and the echo setting are global, so TearDown puts them back.
class AM_ManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        previousRoot = Engine::Resources::Root();
        // The process id keeps test processes running side by side out of each other's directory.
        root = fs::temp_directory_path() / ("quorvel_am_" + std::to_string(::getpid()));
        fs::create_directories(root / "Audio");
        fs::create_directories(root / "Configs");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before anything loads it.
        std::ofstream(root / "Audio" / "Beep.json", std::ios::binary)
            << R"({"format": 1, "tones": [{"wave": "sine", "hz": 440, "seconds": 0.25}]})";
        std::ofstream(root / "Configs" / "table.csv", std::ios::binary) << "id,Name\n";
        Engine::Resources::SetRoot(root);
        Engine::FrameLoop::Reset(&clock);
    }
    void TearDown() override
    {
        // The loop was handed a pointer to this fixture's clock, so it is reset before the clock
        // is destroyed.
        Engine::FrameLoop::Reset();
        // The former root comes back before the directory is deleted, so the resource layer is not
        // left pointing at a missing one.
        Engine::Resources::SetRoot(previousRoot);
        Engine::Debug::SetEchoToStderr(true);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    Engine::TestClock clock;
    fs::path previousRoot;
    fs::path root;
};

TEST_F(AM_ManagerTest, LoadAssetSyncGivesTheResourceOnlyWhenItIsOfTheType)
{
    // The path is in lower case and has no extension, yet it finds Audio/Beep.json.
    auto clip = AM_Manager::LoadAssetSync<Engine::AudioClip>("audio/beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    // A text is no clip, a clip no template; nothing there is none.
    EXPECT_EQ(AM_Manager::LoadAssetSync<Engine::AudioClip>("Configs/table"), nullptr);
    EXPECT_EQ(AM_Manager::LoadAssetSync<Engine::Template>("Audio/Beep"), nullptr);
    EXPECT_EQ(AM_Manager::LoadAssetSync<Engine::AudioClip>("Audio/Missing"), nullptr);
    // A path that climbs out with ".." gives null too.
    EXPECT_EQ(AM_Manager::LoadAssetSync<Engine::AudioClip>("../Audio/Beep"), nullptr);
    // A base type takes whatever kind the resource is.
    EXPECT_NE(std::dynamic_pointer_cast<Engine::TextAsset>(AM_Manager::LoadAssetSync<Engine::Asset>("Configs/table")),
              nullptr);
}

TEST_F(AM_ManagerTest, LoadByTypeAndItsAsynchronousFormsCompleteOnTheNextFrame)
{
    // The synchronous form takes the wanted type at run time and returns a base pointer, hence the
    // cast. A resource of another kind gives null, as in the template form.
    EXPECT_NE(std::dynamic_pointer_cast<Engine::AudioClip>(
                  AssetManager::Load("Audio/Beep", std::type_index(typeid(Engine::AudioClip)))),
              nullptr);
    EXPECT_EQ(AssetManager::Load("Configs/table", std::type_index(typeid(Engine::AudioClip))), nullptr);
    // A type that is no loadable kind gives none.
    EXPECT_EQ(AssetManager::Load("Configs/table", std::type_index(typeid(int))), nullptr);

    // Three requests are started before any frame passes: by run-time type, by template type and
    // with no type for a missing resource.
    auto byType = AssetManager::LoadAsync("Configs/table", std::type_index(typeid(Engine::TextAsset)));
    auto typed = AssetManager::LoadAsync<Engine::AudioClip>("Audio/Beep");
    auto any = AssetManager::LoadAsync("Audio/Missing");
    EXPECT_FALSE(byType->IsDone());
    // A request is completed by the frame loop, so it is not done until one step has run. The
    // missing resource then yields a null asset and no exception.
    Engine::FrameLoop::Step(0.02);
    ASSERT_TRUE(byType->IsDone());
    EXPECT_EQ(byType->GetAs<Engine::TextAsset>()->Text(), "id,Name\n");
    EXPECT_NE(typed->GetAs<Engine::AudioClip>(), nullptr);
    EXPECT_EQ(any->GetAsset(), nullptr);
}

TEST_F(AM_ManagerTest, ReleaseMemoryDropsOnlyResourcesNothingHolds)
{
    // The clip is kept by this pointer, while the table loaded next is dropped at once and stays
    // in the cache alone. The count of 2 also needs a cache with nothing left from earlier tests.
    auto held = AM_Manager::LoadAssetSync<Engine::AudioClip>("Audio/Beep");
    AM_Manager::LoadAssetSync<Engine::TextAsset>("Configs/table");
    ASSERT_EQ(Engine::Resources::CachedCount(), 2u);
    AM_Manager::ReleaseMemory();
    EXPECT_EQ(Engine::Resources::CachedCount(), 1u);
    // Getting the same pointer again shows that the held clip stayed cached and was not loaded
    // anew.
    EXPECT_EQ(AM_Manager::LoadAssetSync<Engine::AudioClip>("Audio/Beep"), held);
}

TEST_F(AM_ManagerTest, AnUnlistedSceneGivesNoLoad)
{
    // A scene name that is not listed is reported by the return value, null or false, and not by
    // an exception, so callers must check the request before using it.
    EXPECT_EQ(AM_Manager::LoadSceneAsync("NoSuchScene"), nullptr);
    EXPECT_FALSE(AM_Manager::LoadSceneSync("NoSuchScene"));
}

} // namespace
