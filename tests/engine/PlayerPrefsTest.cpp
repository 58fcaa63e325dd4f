/*
 * Checks the key-value store that keeps preferences in a JSON file: that changes reach the disk at
 * once, that values keep their kind, and that damaged files and failed writes are reported without
 * losing good data. The fixture places the store in a temporary directory and collects error
 * messages. Setting the store path again makes the store read the file afresh, which is how the
 * tests tell what is on disk from what is merely in memory. The last test covers the default path,
 * which comes from environment variables.
 */
#include "engine/PlayerPrefs.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include "TempDirTest.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // The quorvel directory does not exist yet, so the first write has to create it.
        store_ = dir_ / "quorvel" / "prefs.json";
        // Installed before the store is opened, so errors from loading are caught too.
        token_ = Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
            if (t == Engine::LogType::Error)
                errors_.push_back(m);
        });
        PlayerPrefs::SetStorePath(store_);
    }
    void TearDown() override
    {
        Engine::Debug::RemoveLogHandler(token_);
        TempDirTest::TearDown();
    }

    void Reload() { PlayerPrefs::SetStorePath(store_); }

    void WriteStore(const std::string& text)
    {
        // A test may write the file before the store has made its directory.
        fs::create_directories(store_.parent_path());
        std::ofstream(store_, std::ios::binary) << text;
    }

    std::string ReadStore() const
    {
        std::ifstream in(store_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<fs::path> FilesBesideStore() const
    {
        std::vector<fs::path> files;
        // Gives bare file names. Directory order is unspecified, so a comparison is reliable for a
        // single file.
        for (const auto& entry : fs::directory_iterator(store_.parent_path()))
            files.push_back(entry.path().filename());
        return files;
    }

    fs::path store_;
    Engine::Debug::Token token_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReloadWithTheirKinds)
{
    const std::string text = "na\"me\n\\ \xE4\xB8\xAD\xE6\x96\x87 {}";
    PlayerPrefs::SetInt("OperationHabits", 1);
    PlayerPrefs::SetInt("IntMin", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("IntMax", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("Tenth", 0.1f);
    PlayerPrefs::SetFloat("Whole", 3.0f);
    PlayerPrefs::SetFloat("Huge", -3.4e38f);
    PlayerPrefs::SetString("LatestInvitedFriend", text);
    PlayerPrefs::SetString("Empty", "");

    Reload(); // no Save(): every change is already on disk
    EXPECT_EQ(PlayerPrefs::GetInt("OperationHabits"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IntMin"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("IntMax"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("Tenth"), 0.1f);
    // 3.0 could easily come back from JSON as the integer 3. The default of 7 would then show up
    // here, because a value of another kind is not converted.
    EXPECT_EQ(PlayerPrefs::GetFloat("Whole", 7.0f), 3.0f); // still a float, not an int
    EXPECT_EQ(PlayerPrefs::GetFloat("Huge"), -3.4e38f);
    EXPECT_EQ(PlayerPrefs::GetString("LatestInvitedFriend"), text);
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    EXPECT_EQ(PlayerPrefs::GetString("Empty", "x"), "");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherKindsReadTheDefault)
{
    PlayerPrefs::SetInt("Int", 5);
    PlayerPrefs::SetString("Text", "5");
    EXPECT_EQ(PlayerPrefs::GetInt("Absent", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetString("Absent", "d"), "d");
    // A value of another kind counts as missing: the int 5 is not read as 5.0, nor the text "5" as
    // a number.
    EXPECT_EQ(PlayerPrefs::GetFloat("Int", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("Text", -1), -1);

    PlayerPrefs::SetFloat("Int", 1.5f); // replaces value and kind
    EXPECT_EQ(PlayerPrefs::GetInt("Int", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Int"), 1.5f);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheFile)
{
    PlayerPrefs::SetInt("MusicMute", 1);
    PlayerPrefs::SetInt("SoundMute", 1);
    PlayerPrefs::DeleteKey("MusicMute");
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("MusicMute"));
    EXPECT_TRUE(PlayerPrefs::HasKey("SoundMute"));

    PlayerPrefs::DeleteAll();
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundMute"));
}

TEST_F(PlayerPrefsTest, DamagedStoreIsReportedAndReadsEmpty)
{
    // The last entry is given its length, 5, because its leading zero byte would otherwise end the
    // string at once. The third holds a complete entry for "a" before it breaks off, and that
    // entry must not be salvaged.
    const std::vector<std::string> damaged = {
        "", "{", "{\"prefs\": {\"a\": 1}", "[1, 2]", "\"text\"", "garbage", std::string("\0\xFF\xFE{}", 5),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(::testing::PrintToString(text));
        errors_.clear();
        WriteStore(text);
        Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
        EXPECT_EQ(errors_.size(), 1u);

        // The next change writes a whole new file over the damaged one.
        PlayerPrefs::SetInt("a", 2); // the store works again
        Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    }
}

TEST_F(PlayerPrefsTest, EntriesOfUnknownFormAreLeftOutTheRestKept)
{
    // 99999999999 does not fit an int and is dropped, not cut down. The engine section is checked
    // as well, and its entry is no valid record. All the bad entries together give one error.
    WriteStore(R"({"prefs": {"ok": 4, "list": [1], "flag": true, "nothing": null,
                             "tooBig": 99999999999, "text": "t"},
                   "engine": {"bad": 5}})");
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("ok"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "t");
    for (const char* key : {"list", "flag", "nothing", "tooBig"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_FALSE(PlayerPrefs::GetEngineRecord("bad"));
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(PlayerPrefsTest, LeftoverTemporaryFileOfAnInterruptedWriteIsIgnored)
{
    PlayerPrefs::SetInt("Kept", 1);
    const std::string before = ReadStore();
    // What a crash in the middle of a later write leaves behind.
    std::ofstream(store_.parent_path() / "prefs.json.tmp-Ab12Cd", std::ios::binary) << R"({"prefs": {"Kept": 2, "Ha)";

    // The store opens prefs.json by its exact name, so the half-written neighbour is neither read
    // nor reported.
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 1);
    EXPECT_EQ(ReadStore(), before);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PlayerPrefsTest, FailedWriteKeepsTheOldStoreAndIsRetriedBySave)
{
    PlayerPrefs::SetInt("Kept", 1);
    const std::string before = ReadStore();

    // Let the file system refuse the write after 1 KiB: the temporary file is
    // cut short in the middle of the new content.
    const std::string big(64 * 1024, 'x');
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowers the soft limit only. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    PlayerPrefs::SetString("Big", big);
    // Kept in a variable and checked once the limit is lifted, since the limit applies to every
    // file this process writes.
    const bool savedWhileLimited = PlayerPrefs::Save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(savedWhileLimited);
    EXPECT_EQ(errors_.size(), 2u); // the change and the retry
    EXPECT_EQ(ReadStore(), before);
    EXPECT_EQ(FilesBesideStore(), std::vector<fs::path>{"prefs.json"}); // no temporary left
    EXPECT_EQ(PlayerPrefs::GetString("Big"), big);                      // still in memory

    // The failed change is still pending in memory, so this Save writes it without another
    // SetString.
    EXPECT_TRUE(PlayerPrefs::Save());
    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("Big"), big);
    EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 1);
}

TEST_F(PlayerPrefsTest, StoreFileIsPrivateToTheUser)
{
    PlayerPrefs::SetInt("a", 1);
    struct stat st {};
    ASSERT_EQ(::stat(store_.c_str(), &st), 0);
    // The mask strips the file type bits; 0600 is read and write for the owner and nothing for
    // anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PlayerPrefsPathTest, DefaultStoreFollowsXdgDataHome)
{
    struct Case {
        const char* xdg; // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/quorvel/prefs.json"},
        {nullptr, "/home/tester/.local/share/quorvel/prefs.json"},
        {"", "/home/tester/.local/share/quorvel/prefs.json"},
        {"relative/dir", "/home/tester/.local/share/quorvel/prefs.json"}, // not absolute: ignored
    };
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied because setenv and unsetenv may invalidate what getenv returned. After this the saved
    // pointers serve just to tell whether a variable was set.
    std::string xdgCopy = savedXdg ? savedXdg : "";
    std::string homeCopy = savedHome ? savedHome : "";
    ::setenv("HOME", "/home/tester", 1);
    for (const Case& c : cases) {
        if (c.xdg)
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        // EXPECT carries on after a failure, so the environment is restored below in any case. The
        // fallback text avoids streaming a null pointer.
        EXPECT_EQ(PlayerPrefs::DefaultStorePath(), fs::path(c.expected)) << (c.xdg ? c.xdg : "unset");
    }
    // A variable that was unset is removed again and not set to an empty string.
    savedXdg ? ::setenv("XDG_DATA_HOME", xdgCopy.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", homeCopy.c_str(), 1) : ::unsetenv("HOME");
}

} // namespace
