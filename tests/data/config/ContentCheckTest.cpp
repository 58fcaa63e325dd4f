// Checks the authored content under assets/Configs/: every table and the
// defaults file load without error, and the tables agree with each other and
// with the names the game asks for. A failure names the table, the line and
// the column.
#include "data/config/CSVSyntax.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_game_coin.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_b_map_template.h"
#include "data/config/CSV_b_player_levels.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/CSV_b_season_template.h"
#include "data/config/CSV_b_skin_template.h"
#include "data/config/CSV_c_ai_model.h"
#include "data/config/CSV_c_ai_name.h"
#include "data/config/CSV_c_ai_template.h"
#include "data/config/CSV_c_audio_BGM.h"
#include "data/config/CSV_c_battle_broadcast.h"
#include "data/config/CSV_c_elem_ground.h"
#include "data/config/CSV_c_gui_message_config.h"
#include "data/config/CSV_c_gui_reminders.h"
#include "data/config/CSV_c_gui_windows.h"
#include "data/config/CSV_c_guide_behaviour.h"
#include "data/config/CSV_c_guide_mode.h"
#include "data/config/CSV_c_guide_template.h"
#include "data/config/CSV_c_loading_background.h"
#include "data/config/CSV_c_random_name.h"
#include "data/config/CSV_c_text_config.h"
#include "data/config/CSV_c_ui_text_config.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextId.h"
#include "data/config/TextLocalization.h"

#include "engine/AnimatorOverrideController.h"
#include "engine/Atlas.h"
#include "engine/Debug.h"
#include "engine/PresentationComponents.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "math/DFloat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Row i of a table (0-based among its data rows) stands on line i + 3: the
// format check below makes sure no line is skipped.
std::string Where(const char* table, std::size_t row, const char* column)
{
    std::ostringstream out;
    out << table << ".csv line " << row + 3 << " column \"" << column << "\"";
    return out.str();
}

// The do/while wrapper makes the check a single statement, so it can stand unbraced between if and
// else as it does below. The message is pasted behind a <<, so it may itself be a chain such as
// r.InitAI << " for AIMax " << r.AIMax. The condition is evaluated exactly once, which the set
// inserts passed as conditions rely on.
#define CHECK_CELL(ok, table, row, column, message)                      \
    do {                                                                 \
        EXPECT_TRUE(ok) << Where(table, row, column) << ": " << message; \
    } while (0)

// Collects the distinct keys of a table for cross-reference checks. The key type is taken from
// GetKey() with reference and const removed, so the set owns its values; declval is never
// evaluated, so no row object is made. Repeated keys collapse into one, which is why uniqueness
// has its own check below.
template <class Table>
auto KeysOf()
{
    std::set<std::decay_t<decltype(std::declval<Table>().GetKey())>> keys;
    for (const auto& row : Table::AllData())
        keys.insert(row->GetKey());
    return keys;
}

// Every key once: names the first repeated row.
template <class Table>
void ExpectUniqueKeys(const char* table, const char* column)
{
    // insert().second is false when the key is already there, so the first row with a key passes
    // and each later one is reported with its own line.
    std::set<std::decay_t<decltype(std::declval<Table>().GetKey())>> seen;
    const auto& rows = Table::AllData();
    for (std::size_t i = 0; i < rows.size(); ++i)
        CHECK_CELL(seen.insert(rows[i]->GetKey()).second, table, i, column, "repeated key");
}

// Points the resource root at the real assets for the whole suite and collects logged errors.
// Tables load lazily and stay loaded between tests, so a load error belongs to the test that first
// touched the table; TearDown turns it into a failure there. The suite-wide state is static
// because gtest calls the suite hooks without a fixture object.
class ContentCheckTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The old root is read before SetRoot replaces it, so that TearDownTestSuite can put it
        // back for the suites that follow.
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(QUORVEL_ASSETS_DIR);
        // The handler needs no capture because errors() is static. Messages of other log types are
        // ignored and do not fail a test.
        token = Engine::Debug::AddLogHandler([](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error || type == Engine::LogType::Exception)
                errors().push_back(message);
        });
        // Values loaded under another root would hide the real files, so both holders are emptied
        // after the root has changed.
        DefaultConfig::Unload();
        TextLocalization::Unload();
    }
    static void TearDownTestSuite()
    {
        // The handler goes first, so nothing logged from here on lands in this suite's list. The
        // real content is unloaded last, so that later suites do not read it by accident.
        Engine::Debug::RemoveLogHandler(token);
        Engine::Resources::SetRoot(previousRoot);
        DefaultConfig::Unload();
        TextLocalization::Unload();
    }
    void TearDown() override
    {
        // ADD_FAILURE does not stop the loop, so a test that triggered several load errors reports
        // them all.
        for (const auto& error : errors())
            ADD_FAILURE() << "logged while loading the content: " << error;
        // Without this the same errors would be blamed on the next test as well.
        errors().clear();
    }
    static std::vector<std::string>& errors()
    {
        // A function-local static is built on first use, so it exists whenever the handler first
        // needs it.
        static std::vector<std::string> list;
        return list;
    }
    static inline std::filesystem::path previousRoot;
    static inline Engine::Debug::Token token{};
};

// Resource paths exactly as the game names them, the directory case included.
const std::vector<std::string> kAllFiles = {
    CSV_b_division_temlate::Path,
    CSV_b_game_coin::Path,
    CSV_b_head_icon::Path,
    CSV_b_map_template::Path,
    CSV_b_player_levels::Path,
    CSV_b_room_template::Path,
    CSV_b_season_template::Path,
    CSV_b_skin_template::Path,
    CSV_c_ai_model::Path,
    CSV_c_ai_name::Path,
    CSV_c_ai_template::Path,
    CSV_c_audio_BGM::Path,
    CSV_c_battle_broadcast::Path,
    CSV_c_elem_ground::Path,
    CSV_c_gui_message_config::Path,
    CSV_c_gui_reminders::Path,
    CSV_c_gui_windows::Path,
    CSV_c_guide_behaviour::Path,
    CSV_c_guide_mode::Path,
    CSV_c_guide_template::Path,
    CSV_c_loading_background::Path,
    CSV_c_random_name::Path,
    CSV_c_text_config::Path,
    CSV_c_ui_text_config::Path,
    "Configs/Csv/b_csv/b_default_config",
    "Configs/Csv/c_csv/c_audio_sound",
};

// Splits at line feeds and keeps empty lines in the middle, so index i is always line i + 1 of the
// file. A final line feed adds no extra entry: "a\n\nb\n" gives "a", "" and "b". An empty text
// gives no lines.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line feed. It then runs to the end of the text, and start
        // moves past the end and stops the loop.
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Works on the raw text, not through the parser, because the parser skips lines it cannot use and
// would hide them. The line numbers that other tests print through Where depend on what is checked
// here.
TEST_F(ContentCheckTest, EveryFileIsWellFormedAtItsExactPath)
{
    for (const std::string& path : kAllFiles) {
        auto file = Engine::Resources::Resolve(path);
        // ASSERT, because the next check dereferences the result.
        ASSERT_TRUE(file.has_value()) << path << ".csv is missing";
        // A file found under another letter case yields a different relative path and fails here,
        // even where the file system itself ignores case. generic_string() gives forward slashes
        // on every platform, as the paths in the list have.
        EXPECT_EQ(std::filesystem::relative(*file, QUORVEL_ASSETS_DIR).generic_string(), path + ".csv")
            << "not at the exact letter case the game uses";
        std::string text = *Engine::Resources::LoadText(path);
        // rfind with position 0 only tests the start of the text. The parser would take the mark
        // as part of the first column name, and that column would not be found under its plain
        // name.
        EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << path << ": starts with a byte-order mark";
        EXPECT_EQ(text.find('\r'), std::string::npos) << path << ": carriage return (use LF line ends)";
        // The parser counts rows only up to a closing line feed: "a,b\nc,d" has two lines but
        // reads as no rows. The empty test comes first because back() needs at least one
        // character.
        EXPECT_TRUE(!text.empty() && text.back() == '\n') << path << ": last line without a line feed";
        std::vector<std::string> lines = SplitLines(text);
        // Names, comment and one data row are the least a table needs. ASSERT also protects
        // lines[0] below.
        ASSERT_GE(lines.size(), 3u) << path << ": no data rows";
        // Cells are commas plus one, so "1,,3" has three. There is no quoting: a comma inside a
        // text counts as a separator here.
        auto cells = [](const std::string& line) { return std::count(line.begin(), line.end(), ',') + 1; };
        auto columns = cells(lines[0]);
        // Starts with the comment line on purpose. A comment without a comma would be skipped by
        // the parser and move each data row up by one. An empty line counts as one cell and so
        // fails in a table with two or more columns.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(cells(lines[i]), columns)
                << path << ".csv line " << i + 1 << ": " << cells(lines[i]) << " cells for " << columns << " columns";
        }
    }
}

// Runs the same check for each table type in the list. A lambda parameter cannot be a bare type,
// so each type travels inside an empty type_identity tag and the fold expression calls the lambda
// once per tag, in list order.
template <class... Tables>
void ExpectEveryTableLoads()
{
    auto one = [](auto tag) {
        using Table = typename decltype(tag)::type;
        // Forces a fresh read, whatever an earlier test left loaded, so that load errors show up
        // in this test.
        Table::Recycle();
        // DateCount() triggers the load. A row that breaks off the load still leaves the rows
        // before it and a count above 0; the logged error then fails the test in TearDown.
        EXPECT_GT(Table::DateCount(), 0) << Table::Path << ": no rows";
    };
    (one(std::type_identity<Tables>{}), ...);
}

TEST_F(ContentCheckTest, EveryTableReadsItsRows)
{
    // A new table has to be added here as well as to kAllFiles. The defaults and the sound list
    // are in kAllFiles only, because other tests read them through DefaultConfig and CSVDataFile.
    ExpectEveryTableLoads<CSV_b_division_temlate, CSV_b_game_coin, CSV_b_head_icon, CSV_b_map_template,
                          CSV_b_player_levels, CSV_b_room_template, CSV_b_season_template, CSV_b_skin_template,
                          CSV_c_ai_model, CSV_c_ai_name, CSV_c_ai_template, CSV_c_audio_BGM, CSV_c_battle_broadcast,
                          CSV_c_elem_ground, CSV_c_gui_message_config, CSV_c_gui_reminders, CSV_c_gui_windows,
                          CSV_c_guide_behaviour, CSV_c_guide_mode, CSV_c_guide_template, CSV_c_loading_background,
                          CSV_c_random_name, CSV_c_text_config, CSV_c_ui_text_config>();
}

// Names the DefaultConfig getter a key is tried with in the test below. String asks for no more
// than a value that is not empty.
enum class Getter { Int, Float, Bool, String };

TEST_F(ContentCheckTest, DefaultsHoldEveryKeyWithAValidValue)
{
    // Each key is paired with the type its value must parse as. A key placed under the wrong
    // getter would let a malformed value through or reject a good one.
    const std::vector<std::pair<const char*, Getter>> keys = {
        {"AISpawnInterval", Getter::Int},
        {"AcceleratedSpeedUp", Getter::Int},
        {"AcceleratedSpeedX", Getter::Int},
        {"AddDoubleExpCount", Getter::Int},
        {"AddExpCount", Getter::Int},
        {"AllowTurnWithoutUp", Getter::Bool},
        {"BallonColliderOffset", Getter::Int},
        {"BornInvincibleTime", Getter::Int},
        {"BurstBalloonScore", Getter::Int},
        {"CameraSmoothTime", Getter::Float},
        {"CrownDrag", Getter::Int},
        {"CrownDrawCrownForce", Getter::Int},
        {"CrownDrawSpeedSLimit", Getter::Int},
        {"CrownPickRadius", Getter::Int},
        {"CrownStartSpeedLimit", Getter::Int},
        {"DamageInterval", Getter::Int},
        {"DashCooldownTime", Getter::Int},
        {"DashIncreasePerSecond", Getter::Int},
        {"DashMaxEnergy", Getter::Int},
        {"DashReducePerSecond", Getter::Int},
        {"DecayFactorAfterHurt", Getter::Int},
        {"DecayTimeAfterHurt", Getter::Int},
        {"DropCrownWhenDead", Getter::Float},
        {"Elasticity", Getter::Int},
        {"ExpRefreshTime", Getter::Int},
        {"FootColliderOffset", Getter::Int},
        {"FramesInterval", Getter::Int},
        {"FramesNum", Getter::Int},
        {"FriendMaxNum", Getter::Int},
        {"Gravity", Getter::Int},
        {"HttpPort", Getter::String},
        {"InterCameraRatio", Getter::Float},
        {"InvertAcceleratedSpeedX", Getter::Int},
        {"KillPlayerScore", Getter::Int},
        {"KilledBySpecialObj", Getter::Int},
        {"MaxSpeedLimitX", Getter::Int},
        {"MaxSpeedLimitYDown", Getter::Int},
        {"MaxSpeedLimitYUp", Getter::Int},
        {"NameMaxNum", Getter::Int},
        {"NetworkTimeout", Getter::Int},
        {"PlayerMaxHp", Getter::Int},
        {"PredictionCount", Getter::Int},
        {"PredictionInterval", Getter::Float},
        {"RemainTimeWarning", Getter::Int},
        {"SPAcceleratedSpeedDown", Getter::Int},
        {"SPAcceleratedSpeedX", Getter::Int},
        {"SPMaxSpeedLimitX", Getter::Int},
        {"SPMaxSpeedLimitYDown", Getter::Int},
        {"SPReleaseTime", Getter::Float},
        {"ServerIp", Getter::String},
        {"SimulationServerIp", Getter::String},
        {"SoundSourceCount", Getter::Int},
        {"TcpPort", Getter::String},
        {"TcpShortPort", Getter::String},
        {"TeamCombatMatchTimeOut", Getter::Float},
        {"UdpPort", Getter::String},
        {"VersionCode", Getter::Int},
        {"WaitingUIDelay", Getter::Float},
    };
    for (const auto& [key, getter] : keys) {
        // A missing key reads as an empty string, so one test for emptiness covers both a missing
        // key and a missing value.
        std::string value = DefaultConfig::GetString(key);
        EXPECT_FALSE(value.empty()) << "b_default_config: key \"" << key << "\" missing or empty";
        // The typed getters throw on text they cannot convert, so calling them is the check and
        // the result is dropped. The key goes into the message because the macro text is the same
        // for each one.
        switch (getter) {
        case Getter::Int: EXPECT_NO_THROW(DefaultConfig::GetInt(key)) << key; break;
        case Getter::Float: EXPECT_NO_THROW(DefaultConfig::GetFloat(key)) << key; break;
        case Getter::Bool: EXPECT_NO_THROW(DefaultConfig::GetBool(key)) << key; break;
        case Getter::String: break;
        }
    }
    // These two are held to exact values, not to a range, so changing either in the content means
    // changing it here too.
    EXPECT_EQ(DefaultConfig::GetInt("FramesInterval"), 50);
    EXPECT_EQ(DefaultConfig::GetInt("FramesNum"), 5);
    EXPECT_GT(DefaultConfig::GetInt("NetworkTimeout"), 0);
    EXPECT_GT(DefaultConfig::GetInt("NameMaxNum"), 0);
    std::string ip = DefaultConfig::GetString("ServerIp");
    // Accepts the loopback range by its prefix, or the name "localhost", so content that points at
    // a remote host fails.
    EXPECT_TRUE(ip.rfind("127.", 0) == 0 || ip == "localhost") << "ServerIp \"" << ip << "\" is not loopback";
    for (const char* port : {"TcpPort", "UdpPort", "HttpPort", "TcpShortPort"}) {
        // Ports are kept as strings, so their number form is checked here: 1 to 65535. The
        // optional is tested before it is read, so text that is no number fails the check and is
        // not dereferenced.
        auto number = CSVSyntax::ParseInt(DefaultConfig::GetString(port));
        EXPECT_TRUE(number && *number > 0 && *number < 65536) << port;
    }
    // Divisors and counts that must not be zero. A step interval that is not
    // positive would never be consumed by the lockstep heart, and the frame
    // count of a server frame divides the frame numbers of a rejoin.
    for (const char* key : {"DashMaxEnergy", "Elasticity", "SoundSourceCount", "PlayerMaxHp", "PredictionCount",
                            "FramesInterval", "FramesNum"})
        EXPECT_GT(DefaultConfig::GetInt(key), 0) << key;
    EXPECT_GT(DefaultConfig::GetFloat("SPReleaseTime"), 0) << "SPReleaseTime";
    // The battle divides by these in fixed point: a value that converts to
    // raw 0 would throw inside the step on every client.
    EXPECT_NE(DFloat(DefaultConfig::GetFloat("SPReleaseTime")).GetRaw(), 0)
        << "SPReleaseTime is below one fixed-point unit (1/65536 s)";
    // The value is a percentage: 50 becomes 50 / 100 = 0.5, raw 32768. The check is made on the
    // quotient because that is the number that has to stay above raw 0.
    EXPECT_NE((DFloat(DefaultConfig::GetInt("Elasticity")) / DFloat(100)).GetRaw(), 0) << "Elasticity";
    // Equal counts are allowed; the double count may not exceed the total.
    EXPECT_GE(DefaultConfig::GetInt("AddExpCount"), DefaultConfig::GetInt("AddDoubleExpCount"));
    EXPECT_GE(DefaultConfig::GetInt("PlayerMaxHp"), 3) << "a character starts with three balloons";
}

TEST_F(ContentCheckTest, RoomsMapsAndCoinsAgree)
{
    const char* T = "b_room_template";
    // The key sets are built once, so each room can be matched against maps and coins without
    // searching those tables again.
    auto maps = KeysOf<CSV_b_map_template>();
    auto coins = KeysOf<CSV_b_game_coin>();
    // Pairs of type and task seen in the rooms. They are judged after the loop, because a missing
    // kind can only be known once the last row is read.
    std::set<std::pair<int, int>> kinds;
    int largestAIMax = 0;
    const auto& rooms = CSV_b_room_template::AllData();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const auto& r = *rooms[i];
        kinds.insert({r.RoomType, r.RoomTask});
        largestAIMax = std::max(largestAIMax, r.AIMax);
        CHECK_CELL(r.RoomType >= 1 && r.RoomType <= 3, T, i, "RoomType", r.RoomType);
        CHECK_CELL(r.RoomTask == 1 || r.RoomTask == 2, T, i, "RoomTask", r.RoomTask);
        CHECK_CELL(r.RoomTime > 0, T, i, "RoomTime", r.RoomTime);
        CHECK_CELL(r.PlayerCount >= 2, T, i, "PlayerCount", r.PlayerCount);
        // Reads as "if the type is 2, then the count is 12": for other types the first half is
        // true and the count is not looked at.
        CHECK_CELL(r.RoomType != 2 || r.PlayerCount == 12, T, i, "PlayerCount", "team rooms hold three teams of four");
        // A room may start with no bots or with as many as AIMax, but not with more.
        CHECK_CELL(r.InitAI >= 0 && r.InitAI <= r.AIMax, T, i, "InitAI", r.InitAI << " for AIMax " << r.AIMax);
        // Strictly less, so at least one place stays open: 12 players allow an AIMax of 11 at
        // most.
        CHECK_CELL(r.AIMax < r.PlayerCount, T, i, "AIMax", "leaves no place for the player");
        CHECK_CELL(maps.count(r.MapsID) == 1, T, i, "MapsID", "no map " << r.MapsID);
        // Each room needs a coin row, and the loop over the coin rows below asks for the reverse,
        // so the two tables must cover the same room ids.
        CHECK_CELL(coins.count(r.RoomID) == 1, T, i, "RoomID", "no b_game_coin row");
        CHECK_CELL(!r.Name.empty(), T, i, "Name", "empty");
    }
    ExpectUniqueKeys<CSV_b_room_template>(T, "RoomID");
    EXPECT_TRUE(kinds.count({1, 1})) << "no solo score room";
    EXPECT_TRUE(kinds.count({1, 2})) << "no solo crown room";
    // One team room is enough, with either task; the practice room is treated the same way. The
    // solo rooms above must exist with both tasks.
    EXPECT_TRUE(kinds.count({2, 1}) || kinds.count({2, 2})) << "no team room";
    EXPECT_TRUE(kinds.count({3, 1}) || kinds.count({3, 2})) << "no practice room";

    // Compared with the largest AIMax of any room: a room with 11 bots needs at least 11 name
    // rows.
    EXPECT_GE(CSV_c_ai_name::DateCount(), largestAIMax) << "c_ai_name: fewer names than the largest AIMax";
    ExpectUniqueKeys<CSV_c_ai_name>("c_ai_name", "Id");

    std::set<std::string> scenes;
    const auto& mapRows = CSV_b_map_template::AllData();
    for (std::size_t i = 0; i < mapRows.size(); ++i) {
        CHECK_CELL(!mapRows[i]->MapName.empty(), "b_map_template", i, "MapName", "empty");
        // Two maps may not share a scene, even under different ids; the id check after the loop
        // would not notice that.
        CHECK_CELL(scenes.insert(mapRows[i]->MapName).second, "b_map_template", i, "MapName", "repeated scene");
    }
    ExpectUniqueKeys<CSV_b_map_template>("b_map_template", "Id");

    auto roomIds = KeysOf<CSV_b_room_template>();
    const auto& coinRows = CSV_b_game_coin::AllData();
    for (std::size_t i = 0; i < coinRows.size(); ++i) {
        CHECK_CELL(roomIds.count(coinRows[i]->RoomID), "b_game_coin", i, "RoomID", "no such room");
        // A rank whose column or cell is missing reads as -1, so asking for 0 or more also finds
        // gaps. Slot 0 is rank 1, hence k + 1 in the message.
        for (std::size_t k = 0; k < coinRows[i]->rankCoinList.size(); ++k)
            CHECK_CELL(coinRows[i]->rankCoinList[k] >= 0, "b_game_coin", i, "Rank..", "rank " << k + 1);
    }
    const auto& modes = CSV_c_guide_mode::AllData();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // A guide mode uses a room id as its own key, so the lookup goes straight into the room
        // table.
        auto room = CSV_b_room_template::FindData(modes[i]->Id);
        CHECK_CELL(room != nullptr, "c_guide_mode", i, "Id", "no such room");
        // A failed EXPECT does not leave the loop, so the pointer must be tested again before its
        // type is compared.
        if (room)
            CHECK_CELL(room->RoomType == modes[i]->RoomType, "c_guide_mode", i, "RoomType", "differs from the room");
    }
}

TEST_F(ContentCheckTest, DivisionsAndBots)
{
    const char* T = "b_division_temlate";
    // Several timing rows may share a group id, so the set holds groups, not rows, and no
    // uniqueness is asked of c_ai_template.
    auto groups = KeysOf<CSV_c_ai_template>();
    const auto& rows = CSV_b_division_temlate::AllData();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = *rows[i];
        // Rows must stand in id order without gaps: index 0 holds id 1, index 1 holds id 2. The
        // rising star check below compares neighbours and depends on that order.
        CHECK_CELL(r.ID == static_cast<int>(i) + 1, T, i, "ID", "ids run 1, 2, 3, ... in star order");
        // The top division has no end: a negative need, and only there.
        const bool top = i + 1 == rows.size();
        // The last row counts as the top division. Its need must be negative to mark the open end,
        // while a negative need or 0 in an earlier row would end the ladder too soon.
        if (top)
            CHECK_CELL(r.NeedStar < 0, T, i, "NeedStar", "the top division has a negative need");
        else
            CHECK_CELL(r.NeedStar > 0, T, i, "NeedStar", "only the top division has no end");
        // Row 0 has no row before it, and the top row is left out because its negative need can
        // never be larger than the one below.
        if (i > 0 && !top)
            CHECK_CELL(r.NeedStar > rows[i - 1]->NeedStar, T, i, "NeedStar", "stars must rise");
        CHECK_CELL(groups.count(r.AiId), T, i, "AiId", "no c_ai_template group " << r.AiId);
        CHECK_CELL(r.AiLowerStar >= 0 && r.AiUpperStar >= 0, T, i, "AiLowerStar", "negative");
        CHECK_CELL(!r.Icon.empty() && !r.Name.empty(), T, i, "Icon", "empty icon or name");
        CHECK_CELL(!r.DivisionLevelUp.empty() && !r.DivisionLevelDrop.empty(), T, i, "DivisionLevelUp", "empty");
        CHECK_CELL(r.LoseStarCondition >= 1 && r.TeamLoseStarCondition >= 1, T, i, "LoseStarCondition", "below 1");
    }
    const auto& timings = CSV_c_ai_template::AllData();
    for (std::size_t i = 0; i < timings.size(); ++i) {
        const auto& r = *timings[i];
        CHECK_CELL(r.Weight > 0, "c_ai_template", i, "Weight", r.Weight);
        // Both bounds may be equal, which gives a fixed time. Because the minimum is above 0, the
        // maximum is too.
        CHECK_CELL(r.ActionMinTime > 0 && r.ActionMinTime <= r.ActionMaxTime, "c_ai_template", i, "ActionMinTime",
                   r.ActionMinTime << " .. " << r.ActionMaxTime);
        CHECK_CELL(r.PlayerRate >= 0 && r.PlayerRate <= 100, "c_ai_template", i, "PlayerRate", r.PlayerRate);
    }
    const auto& models = CSV_c_ai_model::AllData();
    for (std::size_t i = 0; i < models.size(); ++i) {
        // A model id is a skin id, and the skin must be of type 1. The pointer is tested first, so
        // an unknown id is reported with its line.
        auto skin = CSV_b_skin_template::FindData(models[i]->ModelId);
        CHECK_CELL(skin && skin->Type == 1, "c_ai_model", i, "ModelId", "not a character skin");
        CHECK_CELL(models[i]->Rate > 0, "c_ai_model", i, "Rate", models[i]->Rate);
    }
}

TEST_F(ContentCheckTest, SkinsSeasonsLevelsAndIcons)
{
    const char* T = "b_skin_template";
    // Gathers the types that occur, so that the test after the loop can tell whether one of them
    // has no skin at all.
    std::set<int> types;
    const auto& skins = CSV_b_skin_template::AllData();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const auto& s = *skins[i];
        types.insert(s.Type);
        CHECK_CELL(s.Type >= 1 && s.Type <= 4, T, i, "Type", s.Type);
        CHECK_CELL(s.Cost >= 0, T, i, "Cost", s.Cost);
        CHECK_CELL(!s.SkinParam.empty() && !s.Name.empty() && !s.Icon.empty(), T, i, "SkinParam", "empty look");
        // A skin can carry several effects, and each is checked on its own, so one row may report
        // more than one failure.
        for (const SkinEffect& e : s.skinEffectList)
            CHECK_CELL(e.effectType <= 13, T, i, "EffectType", e.effectType);
        // GetLevelFast fills this as an output argument. Only its result matters here; the row it
        // finds is not used.
        CSV_b_player_levels::RowPtr level;
        // UnlockType decides what UnlockValue means: 1 makes it a key of the division table, 2 a
        // player level, and 0 asks for nothing. Another type is an error in itself.
        if (s.UnlockType == 1)
            CHECK_CELL(CSV_b_division_temlate::FindData(s.UnlockValue), T, i, "UnlockValue", "no division row");
        else if (s.UnlockType == 2)
            CHECK_CELL(CSV_b_player_levels::GetLevelFast(s.UnlockValue, level), T, i, "UnlockValue", "no level");
        else
            CHECK_CELL(s.UnlockType == 0, T, i, "UnlockType", s.UnlockType);
    }
    ExpectUniqueKeys<CSV_b_skin_template>(T, "Id");
    // Compares whole sets, so a missing type and an unknown extra type both fail.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4})) << "skins of all four types";
    // ASSERT stops at a missing skin, because the checks after it read through the pointer. Free
    // means both a cost of 0 and no unlock condition.
    for (auto first : {CSV_b_skin_template::GetFirstCharactor(), CSV_b_skin_template::GetFirstBalloon()}) {
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->Cost == 0 && first->UnlockType == 0)
            << "skin " << first->Id << " (worn by bots) is not free";
    }

    const auto& seasons = CSV_b_season_template::AllData();
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        const auto& s = *seasons[i];
        // Tuples compare from the left, so the first field that differs decides. With the year
        // first and the minute last this is order in time, and no calendar arithmetic is needed.
        auto begin = std::make_tuple(s.BeginYear, s.BeginMonth, s.BeginDate, s.BeginHour, s.BeginMinute);
        auto end = std::make_tuple(s.EndYear, s.EndMonth, s.EndDate, s.EndHour, s.EndMinute);
        CHECK_CELL(begin < end, "b_season_template", i, "EndYear", "ends before it begins");
        // Strictly less, so a season must begin at least a minute after the one before ended. As
        // only neighbours are compared, the check also forces the rows into order of time.
        if (i > 0) {
            const auto& p = *seasons[i - 1];
            CHECK_CELL(std::make_tuple(p.EndYear, p.EndMonth, p.EndDate, p.EndHour, p.EndMinute) < begin,
                       "b_season_template", i, "BeginYear", "overlaps the season before");
        }
        CHECK_CELL(CSV_b_division_temlate::FindData(s.DivisionID), "b_season_template", i, "DivisionID", "no division");
        // The three rewards are numbered columns, not a list, so they are paired up here to share
        // one check. Type 1 makes the value a skin id and type 2 an amount of coins; other types
        // ask nothing of the value.
        for (auto [type, value] :
             {std::pair{s.RewardType01, s.RewardValue01}, std::pair{s.RewardType02, s.RewardValue02},
              std::pair{s.RewardType03, s.RewardValue03}}) {
            if (type == 1)
                CHECK_CELL(CSV_b_skin_template::FindData(value), "b_season_template", i, "RewardValue",
                           "no skin " << value);
            else if (type == 2)
                CHECK_CELL(value > 0, "b_season_template", i, "RewardValue", "no coins");
        }
        CHECK_CELL(!s.MainUIName.empty() && !s.SeasonUIName.empty(), "b_season_template", i, "MainUIName", "empty");
    }

    const auto& levels = CSV_b_player_levels::AllData();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Levels run without gaps from 1, so the level at index i is i + 1, and need_exp can be
        // compared with the row directly above.
        CHECK_CELL(levels[i]->player_level == static_cast<int>(i) + 1, "b_player_levels", i, "player_level",
                   "not 1, 2, ...");
        if (i > 0)
            CHECK_CELL(levels[i]->need_exp > levels[i - 1]->need_exp, "b_player_levels", i, "need_exp", "must rise");
    }

    // Position 1 is the second row, so a table with a single icon would leave nothing to draw
    // from.
    EXPECT_GE(CSV_b_head_icon::DateCount(), 2) << "bots draw head icons from position 1 on";
    ExpectUniqueKeys<CSV_b_head_icon>("b_head_icon", "id");
}

namespace {

// Whether a template's object tree holds a component of the class.
bool HoldsComponent(const nlohmann::json& object, const std::string& className)
{
    // The key is tested first because the const operator[] of the JSON library must not be used
    // with a key that is absent. value() needs no such test: it returns the empty string when a
    // component has no class.
    if (object.contains("components"))
        for (const auto& component : object["components"])
            if (component.value("class", "") == className)
                return true;
    // Goes depth first and stops at the first match, so a particle system on a nested child counts
    // as much as one on the root.
    if (object.contains("children"))
        for (const auto& child : object["children"])
            if (HoldsComponent(child, className))
                return true;
    return false;
}

} // namespace

// A character or balloon skin's look is an override controller of the
// character template's controller whose clips are sprites of the player
// atlas (a clip without a sprite would quietly show the default look); a fly
// or dash skin's look is a particle effect template.
TEST_F(ContentCheckTest, EverySkinLookResolves)
{
    const char* T = "b_skin_template";
    Engine::RegisterPresentationComponents(); // the effects' particle systems
    // Doubles as the switch between the two kinds of look: a type found here must override the
    // named base controller, and a type not found must be a particle effect.
    const std::map<int, std::string> baseOfType{{1, "Player/Anim/Body"}, {2, "Player/Anim/Balloon"}};
    // Loaded once for all skins. ASSERT, because each clip check below reads through this pointer.
    auto atlas = Engine::Atlas::Load("Atlas_Battle_Player");
    ASSERT_NE(atlas, nullptr);
    const auto& skins = CSV_b_skin_template::AllData();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const auto& s = *skins[i];
        if (auto base = baseOfType.find(s.Type); base != baseOfType.end()) {
            // Loaded as the base controller type and then narrowed. The cast gives null both when
            // nothing was loaded and when the path leads to a plain controller, so one check
            // covers the two cases.
            auto look = std::dynamic_pointer_cast<const Engine::AnimatorOverrideController>(
                Engine::Resources::Load<Engine::AnimatorController>(s.SkinParam));
            CHECK_CELL(look != nullptr, T, i, "SkinParam", s.SkinParam << " is no animator override controller");
            if (!look)
                continue;
            // The null test comes first, so an override without a base is reported and not
            // dereferenced. The base must match by path, so overriding another skin's controller
            // is not accepted.
            CHECK_CELL(look->BaseController() != nullptr && look->BaseController()->Path() == base->second, T, i,
                       "SkinParam", s.SkinParam << " does not override " << base->second);
            for (const auto& [replaced, by] : look->Overrides())
                CHECK_CELL(atlas->HasSprite(by.clip), T, i, "SkinParam",
                           s.SkinParam << ": clip " << by.clip << " (for " << replaced << ") has no sprite");
        } else {
            // Loaded as a template, because these looks are object trees and not animations. The
            // null test stands before the search for the same reason as above.
            auto effect = Engine::Resources::Load<Engine::Template>(s.SkinParam);
            CHECK_CELL(effect != nullptr && HoldsComponent(effect->Object(), "ParticleSystem"), T, i, "SkinParam",
                       s.SkinParam << " is no particle effect template");
        }
    }
}

TEST_F(ContentCheckTest, MusicGroundsChatMessagesAndLoading)
{
    // The sound list has no table class here, so it is read by hand with SetRow and the typed
    // getters.
    CSVDataFile sounds;
    // This overload takes a path, not an asset. The path is given without the leading
    // "Configs/Csv/".
    sounds.ParseCSVFor(std::string("c_csv/c_audio_sound"));
    std::set<std::string> soundNames;
    // Rows 0 and 1 are the names and the comment. SetRow returns false one past the last row,
    // which ends the loop without a separate count.
    for (int row = 2; sounds.SetRow(row); ++row) {
        std::string name = sounds.GetString("SoundName");
        CHECK_CELL(soundNames.insert(name).second, "c_audio_sound", row - 2, "SoundName", "repeated");
        // An empty or malformed cell reads as -1, so the range check reports it as well.
        int volume = sounds.GetInt("Volumn");
        CHECK_CELL(volume >= 0 && volume <= 100, "c_audio_sound", row - 2, "Volumn", volume);
        CHECK_CELL(!sounds.GetString("Sound").empty(), "c_audio_sound", row - 2, "Sound", "no clip");
    }
    // Checked one by one, and not as an exact set, so the table may hold further sounds.
    for (const char* name : {"Main", "NewBie", "Run", "Fly", "Dash", "Bounce", "Boom", "Death"})
        EXPECT_TRUE(soundNames.count(name)) << "c_audio_sound: no sound \"" << name << "\"";
    const auto& music = CSV_c_audio_BGM::AllData();
    for (std::size_t i = 0; i < music.size(); ++i)
        CHECK_CELL(soundNames.count(music[i]->SoundName), "c_audio_BGM", i, "SoundName", "not in c_audio_sound");

    // GetData(0) on an empty table throws, so the test stops here with a plain message.
    ASSERT_FALSE(CSV_c_elem_ground::AllData().empty());
    EXPECT_EQ(CSV_c_elem_ground::GetData(0)->groundId, 1) << "c_elem_ground: row 1, the fallback, comes first";
    ExpectUniqueKeys<CSV_c_elem_ground>("c_elem_ground", "groundId");
    const auto& grounds = CSV_c_elem_ground::AllData();
    for (std::size_t i = 0; i < grounds.size(); ++i)
        CHECK_CELL(grounds[i]->accelerationFactorX > 0 && grounds[i]->maxspeedFatorX > 0, "c_elem_ground", i,
                   "accelerationFactorX", "factors must be positive");

    // The set must match exactly: an extra broadcast id fails just as a missing one does.
    EXPECT_EQ(KeysOf<CSV_c_battle_broadcast>(), (std::set<int>{201, 202, 203, 204, 205}));
    const auto& chat = CSV_c_battle_broadcast::AllData();
    for (std::size_t i = 0; i < chat.size(); ++i) {
        CHECK_CELL(chat[i]->TeamContsee >= 0 && chat[i]->TeamContsee <= 3, "c_battle_broadcast", i, "TeamContsee", "");
        CHECK_CELL(!chat[i]->Content.empty(), "c_battle_broadcast", i, "Content", "empty");
    }

    const char* M = "c_gui_message_config";
    ExpectUniqueKeys<CSV_c_gui_message_config>(M, "MessageTag");
    auto fallback = CSV_c_gui_message_config::FindData("Error_Net_Default");
    // The row is read on the next line, so a missing fallback has to stop the test. It must also
    // be switched on, or errors that fall back to it would show nothing.
    ASSERT_NE(fallback, nullptr) << M << ": no \"Error_Net_Default\"";
    EXPECT_TRUE(fallback->Show);
    int codes = 0;
    int silent = 0;
    const auto& messages = CSV_c_gui_message_config::AllData();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const auto& m = *messages[i];
        // A prefix test, so tags of other kinds skip the code check but still go through the
        // general checks below.
        if (m.MessageTag.rfind("ErrorCode_", 0) == 0) {
            ++codes;
            silent += m.Show ? 0 : 1;
            // "ErrorCode_" is 10 characters long, so "ErrorCode_12" leaves "12", which must parse
            // as an int.
            CHECK_CELL(CSVSyntax::ParseInt(m.MessageTag.substr(10)).has_value(), M, i, "MessageTag", "not a code");
        }
        CHECK_CELL(m.MessageType >= 1 && m.MessageType <= 5, M, i, "MessageType", m.MessageType);
        CHECK_CELL(m.MessageQueueType >= 1 && m.MessageQueueType <= 4, M, i, "MessageQueueType", m.MessageQueueType);
        CHECK_CELL(!m.MessageContent.empty(), M, i, "MessageContent", "empty");
    }
    EXPECT_GE(codes, 2) << M << ": too few ErrorCode_ rows";
    // At least one code has to be silent, so that the content covers both states of the show flag.
    EXPECT_GE(silent, 1) << M << ": no ErrorCode_ row with its show flag off";

    for (const char* index : {"Start", "Battle"}) {
        // The row pointer is tested before the prefab name, so a missing index and an empty name
        // end in the same message.
        auto row = CSV_c_loading_background::FindData(index);
        EXPECT_TRUE(row && !row->PrefabName.empty()) << "c_loading_background: no \"" << index << "\"";
    }
    EXPECT_FALSE(CSV_c_random_name::AllData().empty());
    // The name is dropped. The call stands before the two checks because they look at the lists it
    // works from.
    CSV_c_random_name::GetRandomName();
    EXPECT_FALSE(CSV_c_random_name::firstNameList.empty()) << "c_random_name: no first parts";
    EXPECT_FALSE(CSV_c_random_name::lastNameList.empty()) << "c_random_name: no last parts";
}

TEST_F(ContentCheckTest, TutorialSteps)
{
    const char* T = "c_guide_template";
    // The step ids are gathered first, so that the behaviours below can be matched against them.
    auto steps = KeysOf<CSV_c_guide_template>();
    ExpectUniqueKeys<CSV_c_guide_template>(T, "Id");
    const auto& rows = CSV_c_guide_template::AllData();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = *rows[i];
        CHECK_CELL(r.CompleteType >= 1 && r.CompleteType <= 3, T, i, "CompleteType", r.CompleteType);
        // What a step needs depends on its type: type 1 an object name, type 3 a duration above 0.
        // Type 2 has no extra demand here.
        if (r.CompleteType == 1)
            CHECK_CELL(!r.Param1.empty(), T, i, "Param1", "a touch step names its object");
        if (r.CompleteType == 3)
            CHECK_CELL(r.Param2 > 0, T, i, "Param2", "a duration step needs seconds");
    }
    // Several behaviours may belong to one step, so their ids may repeat; they only have to name a
    // step that exists.
    const auto& behaviours = CSV_c_guide_behaviour::AllData();
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        const auto& b = *behaviours[i];
        CHECK_CELL(steps.count(b.Id), "c_guide_behaviour", i, "Id", "no such step");
        CHECK_CELL(b.BehaviourType >= 1 && b.BehaviourType <= 6, "c_guide_behaviour", i, "BehaviourType",
                   b.BehaviourType);
        CHECK_CELL(!b.Param1.empty(), "c_guide_behaviour", i, "Param1", "names no object");
    }
}

// The names of the children of the battle ground object in a scene file.
std::set<std::string> BattleGroundChildren(const std::string& scene)
{
    // Stays empty when the file is missing, is not valid JSON or has no "objects", so the caller
    // must treat an empty set as a failure of its own.
    std::set<std::string> names;
    std::ifstream file(std::string(QUORVEL_ASSETS_DIR) + "/Scenes/" + scene + ".json");
    // The last argument turns exceptions off: a parse error yields a discarded value, which the
    // next line tests for. A file that did not open ends the same way, because there is no text to
    // parse.
    const nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
    if (root.is_discarded() || !root.contains("objects"))
        return names;
    // Looks at top-level objects and their direct children only; deeper objects are not in the
    // result. A child without a name enters as the empty string.
    for (const auto& object : root["objects"])
        if (object.value("name", "") == "BattleGround" && object.contains("children"))
            for (const auto& child : object["children"])
                names.insert(child.value("name", ""));
    return names;
}

TEST_F(ContentCheckTest, TutorialObjectsAreInTheTutorialScene)
{
    const std::set<std::string> children = BattleGroundChildren("Guide");
    // Stops here, or else each step and behaviour below would fail for the one reason that the
    // scene could not be read.
    ASSERT_FALSE(children.empty()) << "Scenes/Guide.json: no battle ground children";
    // Only the part before the first slash is looked up: "GuideCrownArea/Crown" is searched as
    // "GuideCrownArea". Without a slash find gives npos, and substr then returns the whole name.
    const auto& steps = CSV_c_guide_template::AllData();
    // A touch target may be a path below a child: the crown an area makes
    // when the scene wakes ("GuideCrownArea/Crown").
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i]->CompleteType == 1)
            CHECK_CELL(children.count(steps[i]->Param1.substr(0, steps[i]->Param1.find('/'))), "c_guide_template", i,
                       "Param1", "\"" << steps[i]->Param1 << "\" is not below a battle ground child of Scenes/Guide");
    // Spawn markers and scene objects (types 1 to 4) are battle ground
    // children; interface objects (5, 6) come with the windows.
    const auto& behaviours = CSV_c_guide_behaviour::AllData();
    // These names are compared whole, so unlike a touch target a behaviour cannot name a path
    // below a child.
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (behaviours[i]->BehaviourType >= 1 && behaviours[i]->BehaviourType <= 4)
            CHECK_CELL(children.count(behaviours[i]->Param1), "c_guide_behaviour", i, "Param1",
                       "\"" << behaviours[i]->Param1 << "\" is not a battle ground child of Scenes/Guide");
}

TEST_F(ContentCheckTest, WindowsAndReminders)
{
    const std::vector<std::string> windows = {
        "MainUI",           "BattleUI",
        "PL_LoadingUI",     "WaitingUI",
        "NetworkBusyUI",    "LoginQueneUI",
        "ResurrectionUI",   "NoviceUI",
        "ModeGuideUI",      "SeasonAwardAlertUI",
        "InvitedTipUI",     "MatchingUI",
        "PlayerInfoUI",     "CompetitionSeasonUI",
        "SocialUI",         "Social_AddFriendUI",
        "WorldRankUI",      "DevelopingUI",
        "TeamCombatUI",     "GetExpDescriptionUI",
        "EditPlayerInfoUI", "ExteriorShopUI",
        "GameResultUI",     "GameSettlementUI",
        "GameTeamRankUI",   "DivisionChangesUI",
        "GUI_ErrorTip",     "GUI_MessageBox",
        "GUI_MessageTip",
    };
    // The key is the window name, compared with its exact letter case, so "mainui" in the table
    // would not satisfy "MainUI".
    for (const std::string& name : windows)
        EXPECT_NE(CSV_c_gui_windows::FindData(name), nullptr) << "c_gui_windows: no window \"" << name << "\"";
    ExpectUniqueKeys<CSV_c_gui_windows>("c_gui_windows", "WindowName");
    const auto& rows = CSV_c_gui_windows::AllData();
    // Covers each row of the table, including windows that are not in the list above.
    for (std::size_t i = 0; i < rows.size(); ++i)
        CHECK_CELL(!rows[i]->ClassName.empty() && !rows[i]->PrefabName.empty(), "c_gui_windows", i, "ClassName",
                   "empty");

    const auto& marks = CSV_c_gui_reminders::AllData();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const auto& r = *marks[i];
        // A reminder hangs on a window by name, so renaming a window in c_gui_windows means
        // changing its reminders too.
        CHECK_CELL(CSV_c_gui_windows::FindData(r.WindowName), "c_gui_reminders", i, "WindowName", "no such window");
        CHECK_CELL(r.ReminderType >= 1 && r.ReminderType <= 3, "c_gui_reminders", i, "ReminderType", r.ReminderType);
        CHECK_CELL(!r.ReminderPath.empty(), "c_gui_reminders", i, "ReminderPath", "empty");
    }
}

TEST_F(ContentCheckTest, TextsHoldEveryIdTheGameAsksFor)
{
    // Mixes the TextId constants with plain strings. A constant follows a change of its value by
    // itself; a plain string has to be kept in step by hand.
    const std::vector<std::string> ids = {
        TextId::BeKilledByOther,
        TextId::KillOther,
        TextId::ReconnectFail,
        TextId::KillByEnv,
        TextId::LoginFail,
        TextId::NicknameEmpty,
        TextId::Retry,
        TextId::Reconnect,
        TextId::Confirm,
        TextId::Cancel,
        TextId::NeedVersionUpdate,
        TextId::EnterBattleFail,
        TextId::GuideComplete,
        TextId::CommunicationFailure,
        TextId::SceneLoadFail,
        "ServerMaintenance",
        "GetRankInfoFaild",
        "GuidePlayerName",
        "GuideEnemyName",
        "StillInBattleRemind",
        "UnlockTeamCombat",
        "Matching",
        "TeamCombatMatchTimeOut",
        "MatchingUI_InviteeTip",
        "MatchingUI_Waiting",
        "ConfirmDeleteFriend",
        "Exterior_Unlock_Type1",
        "Exterior_Unlock_Type2",
        "BuyRoleConfirm",
        "BuyBalloonConfirm",
        "BuyFlyConfirm",
        "BuyDashConfirm",
        "NonHeadIcon",
        "YouTeamSettlement",
        "Settlement1",
        "PromptExp",
        "PromptExpDouble",
        "PromptExpCount",
        "PromptExpTime",
        "Score",
        "Star",
        "Division",
        "Break",
        "Kill",
        "GetSeasonKingAward",
        "GetSeasonAward",
        "DivisionGetStar",
        "DivisionLoseStar",
        "DivisionInvariantStar",
        "TeamDivisionGetStar",
        "TeamDivisionLoseStar",
        "TeamDivisionInvariantStar",
    };
    // Init throws when an id occurs twice, so c_text_config needs no separate uniqueness check.
    // Without the loaded texts the lookups below would say nothing, hence ASSERT.
    ASSERT_NO_THROW(TextLocalization::Init()) << "c_text_config: repeated text id";
    for (const std::string& id : ids) {
        std::string text;
        // GetText reports success in its result and hands the text back through the second
        // argument, so a present but empty text is told apart and refused too.
        EXPECT_TRUE(TextLocalization::GetText(id, text) && !text.empty()) << "c_text_config: no text \"" << id << "\"";
        // Each text is formatted with three arguments, whatever number it uses. Placeholders that
        // Format cannot fill from these three make it throw.
        EXPECT_NO_THROW(TextLocalization::Format(text, {"1", "2", "3"})) << "c_text_config: bad placeholder in " << id;
    }
    // These ids live in the interface text table, which is read through its own class and not
    // through TextLocalization.
    const std::vector<std::string> uiIds = {
        "MatchingUI_ButtonState_Invtiting", "MatchingUI_ButtonState_Refuse", "MatchingUI_ButtonState_Offline",
        "MatchingUI_ButtonState_Teamup",    "MatchingUI_ButtonState_Ingame", "MatchingUI_ButtonState_Online",
        "MatchingUI_Invite_UnderOpenLevel",
    };
    for (const std::string& id : uiIds) {
        auto row = CSV_c_ui_text_config::FindData(id);
        EXPECT_TRUE(row && !row->Content.empty()) << "c_ui_text_config: no text \"" << id << "\"";
    }
    // TextLocalization::Init reports repeats for the other text table only, so this one needs the
    // explicit check.
    ExpectUniqueKeys<CSV_c_ui_text_config>("c_ui_text_config", "TextId");
}

} // namespace
