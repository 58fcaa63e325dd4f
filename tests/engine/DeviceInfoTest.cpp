/*
 * Checks that the device identifier is a random UUID, made once and then kept in the preferences
 * file. Tests point PlayerPrefs at files in a temporary directory, ask for the identifier, and set
 * the path again to imitate a restart. The log is collected as well, so that a test can make sure
 * the identifier is not written there.
 */
#include "engine/DeviceInfo.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "TempDirTest.h"

#include <cstdlib>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using Engine::DeviceInfo;
using Engine::PlayerPrefs;

namespace {

class DeviceInfoTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // Keeps message and detail alike, because the identifier could show up in either.
        token_ = Engine::Debug::AddLogHandler(
            [this](const std::string& m, const std::string& d, Engine::LogType) { logged_ += m + "\n" + d + "\n"; });
        UseStore("a");
    }
    void TearDown() override
    {
        Engine::Debug::RemoveLogHandler(token_);
        TempDirTest::TearDown();
    }
    // Setting a path, even the current one, makes PlayerPrefs read the file again; the tests rely
    // on this to tell a stored value from one held in memory.
    fs::path UseStore(const std::string& name)
    {
        fs::path path = dir_ / name / "prefs.json";
        PlayerPrefs::SetStorePath(path);
        return path;
    }

    Engine::Debug::Token token_ = 0;
    std::string logged_;
};

TEST_F(DeviceInfoTest, IdentifierIsARandomVersion4UuidKeptInTheStore)
{
    const std::string id = DeviceInfo::DeviceUniqueIdentifier();
    ASSERT_TRUE(DeviceInfo::IsUuid(id)) << id;
    // Position 14 opens the third group (8 + 1 + 4 + 1) and position 19 the fourth (14 + 4 + 1).
    EXPECT_EQ(id[14], '4');                                         // version
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos); // variant

    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
    UseStore("a"); // read the file again, as a new run would
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
    PlayerPrefs::DeleteAll(); // the game's keys only
    UseStore("a");
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);

    UseStore("b"); // another installation
    EXPECT_NE(DeviceInfo::DeviceUniqueIdentifier(), id);
    EXPECT_EQ(logged_.find(id), std::string::npos);
}

TEST_F(DeviceInfoTest, StoredValueThatIsNoUuidIsReplaced)
{
    fs::path path = dir_ / "c" / "prefs.json";
    // An output stream does not create directories. The temporary stream closes at the end of its
    // statement, so the text is in the file before the store reads it.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << R"({"engine": {"DeviceUniqueIdentifier": "not-a-uuid"}})";
    PlayerPrefs::SetStorePath(path);
    const std::string id = DeviceInfo::DeviceUniqueIdentifier();
    EXPECT_TRUE(DeviceInfo::IsUuid(id));
    // Reads the file again to show that the replacement was saved and not just returned.
    PlayerPrefs::SetStorePath(path);
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
}

TEST(DeviceInfoUuidTest, NewUuidsDifferAndUuidFormIsChecked)
{
    // A set drops duplicates, so a size of 100 means that no two were equal.
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i)
        ids.insert(DeviceInfo::NewUuid());
    EXPECT_EQ(ids.size(), 100u);

    EXPECT_TRUE(DeviceInfo::IsUuid("123e4567-e89b-42d3-a456-426614174000"));
    // In order: empty, no hyphens, one digit short, an upper-case digit, an underscore for a
    // hyphen, and a letter that is not hexadecimal.
    for (const char* bad : {"", "123e4567e89b42d3a456426614174000", "123e4567-e89b-42d3-a456-42661417400",
                            "123E4567-e89b-42d3-a456-426614174000", "123e4567-e89b-42d3-a456_426614174000",
                            "g23e4567-e89b-42d3-a456-426614174000"})
        EXPECT_FALSE(DeviceInfo::IsUuid(bad)) << bad;
}

} // namespace
