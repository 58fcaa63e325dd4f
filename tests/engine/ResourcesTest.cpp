/*
 * Checks how resource names are resolved to text files below a root folder. The tests separate two
 * kinds of failure: a resource that isn't there gives no value and no log entry, while a refused
 * path gives no value and one logged error. Root, log handler and echo setting are global, so the
 * fixture sets them before each test and puts them back afterwards.
 */
#include "engine/Resources.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before SetRoot replaces it, for TearDown to restore.
        previous_ = Engine::Resources::Root();
        Engine::Resources::SetRoot(QUORVEL_ENGINE_TEST_ASSETS);
        Engine::Debug::SetEchoToStderr(false);
        token_ = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Error)
                errors_.push_back(m);
        });
    }
    void TearDown() override
    {
        Engine::Debug::RemoveLogHandler(token_);
        Engine::Debug::SetEchoToStderr(true);
        Engine::Resources::SetRoot(previous_);
    }
    std::filesystem::path previous_;
    Engine::Debug::Token token_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(ResourcesTest, FindsTextsWithOrWithoutExtensionInAnyLetterCase)
{
    const char* paths[] = {
        "Configs/Csv/B_csv/b_room_template",
        "Configs/csv/b_csv/b_room_template",
        "CONFIGS/CSV/B_CSV/B_ROOM_TEMPLATE.CSV",
        "Configs/Csv/B_csv/b_room_template.csv",
    };
    for (const char* path : paths) {
        auto text = Engine::Resources::LoadText(path);
        ASSERT_TRUE(text.has_value()) << path;
        EXPECT_EQ(*text, "Id,Name\n1,room\n") << path;
    }
    EXPECT_EQ(Engine::Resources::LoadText("configs/csv/b_csv/notes").value_or(""), "hello\n");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(ResourcesTest, MissingResourceIsNoneWithoutError)
{
    EXPECT_FALSE(Engine::Resources::LoadText("Configs/Csv/B_csv/b_nothing").has_value());
    EXPECT_FALSE(Engine::Resources::LoadText("Nowhere/b_room_template").has_value());
    // A folder is not a resource.
    EXPECT_FALSE(Engine::Resources::LoadText("Configs/Csv/B_csv").has_value());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheRoot)
{
    // Several of these would lead to the existing notes file if they were normalised first, so
    // they are refused for their form and not because nothing is found.
    const char* refused[] = {
        "",
        "/etc/passwd",
        "../CMakeLists",
        "Configs/../../CMakeLists",
        "Configs/./Csv/B_csv/Notes",
        "Configs//Csv/B_csv/Notes",
        "Configs\\Csv\\B_csv\\Notes",
        "C:/Windows",
        "Configs/Csv/B_csv/",
    };
    for (const char* path : refused) {
        // Cleared for each path, so the count below shows one error per refusal.
        errors_.clear();
        EXPECT_FALSE(Engine::Resources::LoadText(path).has_value()) << path;
        EXPECT_EQ(errors_.size(), 1u) << path;
    }
}

TEST_F(ResourcesTest, RefusesALinkThatLeadsOutOfTheRoot)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("quorvel_resources_" + std::to_string(::getpid()));
    fs::create_directories(root / "Inside");
    {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is read.
        std::ofstream(root / "outside.txt") << "secret";
    }
    {
        std::ofstream(root / "Inside" / "real.txt") << "fine";
    }
    // The link's name lies inside the root, but its target is beside it, so checking the text of
    // the path alone wouldn't catch it.
    fs::create_symlink(root / "outside.txt", root / "Inside" / "escape.txt");
    Engine::Resources::SetRoot(root / "Inside");
    EXPECT_EQ(Engine::Resources::LoadText("real").value_or(""), "fine");
    EXPECT_FALSE(Engine::Resources::LoadText("escape").has_value());
    EXPECT_EQ(errors_.size(), 1u);
    fs::remove_all(root);
}

} // namespace
