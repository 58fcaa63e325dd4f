// A client that joins a battle under way restores the snapshot that another
// client wrote at some step and must then compute, step by step, the very
// states of the battle that everyone else goes on computing: six scripted
// characters on Map_WindValley, restored at points over the battle, equal
// to the uninterrupted run at every later step.
#include "SnapshotRestoreSupport.h"

#include "battle/snapshot/GZipCompress.h"
#include "core/SceneId.h"

#include <pugixml.hpp>

#include <sstream>
#include <string_view>

namespace battletest {
namespace {

// The battle has no bots: its spawner records that there is nothing to
// record.
class NoBotsMemento : public IMemento {};
class RecordableSpawner : public RecordingSpawner, public IRecordable {
public:
    std::unique_ptr<IMemento> Record() override { return std::make_unique<NoBotsMemento>(); }
    void Restore(const IMemento&) override {}
};

// Restore points over the battle: early, both physics phases (a battle
// step runs one or two world steps), mid-fight with burst balloons and a
// drawn crown, late with dead and revived characters.
// QUORVEL_DUMP_RESTORE=1 shows the fields of the first step that differs.
class NoBotsSnapshotTest : public SnapshotRestoreTest {
protected:
    void SetUp() override
    {
        SnapshotRestoreTest::SetUp();
        Engine::ClassRegistry::Register<RecordableSpawner>("AISpawner");
        MementoRegistry::Instance().Register<NoBotsMemento>("NoBotsMemento");
    }
};

class SnapshotRestorePoints : public NoBotsSnapshotTest, public ::testing::WithParamInterface<int> {};

TEST_P(SnapshotRestorePoints, RestoredBattleComputesTheLiveStatesFromItsSnapshotOn)
{
    const int at = GetParam();
    Trace live = Live(at);
    ASSERT_EQ(live.hashes.size(), static_cast<std::size_t>(kSnapshotBattleSteps));
    ASSERT_FALSE(live.snapshot.empty()) << "the battle sent its snapshot";
    Trace restored = Restored(live.snapshot, at);
    ASSERT_FALSE(DataCenter::mementoBytes.has_value()) << "the snapshot was read";
    // The snapshot was written inside its step: the restored battle's first
    // step finishes it, and it runs to the battle's end.
    ASSERT_EQ(restored.hashes.size(), static_cast<std::size_t>(kSnapshotBattleSteps - at + 1));
    EXPECT_EQ(FirstDifference(live, restored, at), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, SnapshotRestorePoints, ::testing::Values(12, 120, 121, 233, 318));

// The elements our writer adds to the standard form.
const char* const kExtensionElements[] = {
    "physicsAccumulator", "rankOrder",        "teamRankOrder",   "acceleration",
    "ignoreGravity",      "lastHoldDown",     "spYReleaseDelta", "spXReleaseDelta",
    "currentLimtYDown",   "currentLimtXDown", "teamId",          "aiType",
    "skinList",           "targetPlayerRate", "breakCount",      "supplyScoreCount",
    "lifeScore",          "lifeCrown",        "lifeBreakCount",  "lifeAliveTime",
    "isOnGround",         "groundData",       "dashEnergy",      "dashCdStartTime",
    "dashInUsing",        "intentionRight",   "realRight",       "no1Mark",
    "teamNo1Mark",        "sceneParts",       "maxSpeed",        "pull",
    "treeState"};

std::string WithoutExtensions(const std::string& bytes)
{
    GZipCompress gzip;
    const std::vector<std::uint8_t> xml =
        gzip.Decompress(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
    int removed = 0;
    for (const char* name : kExtensionElements) {
        for (;;) {
            pugi::xml_node found =
                document.find_node([name](pugi::xml_node node) { return std::string_view(node.name()) == name; });
            if (!found)
                break;
            found.parent().remove_child(found);
            ++removed;
        }
    }
    EXPECT_GT(removed, 0);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    const std::string plain = text.str();
    const std::vector<std::uint8_t> packed =
        gzip.Compress(std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()));
    return std::string(packed.begin(), packed.end());
}

// Every record restores what it recorded: a fresh scene restored from a
// snapshot records the very same XML again.
TEST_F(NoBotsSnapshotTest, ARestoredSceneRecordsTheSnapshotItWasRestoredFrom)
{
    Trace live = Live(233);
    ASSERT_FALSE(live.snapshot.empty());
    Ready();
    Load();
    Caretaker::Instance()->Read(std::vector<std::uint8_t>(live.snapshot.begin(), live.snapshot.end()));
    const std::vector<std::uint8_t> again = Caretaker::Instance()->Write()->GetBuffer();
    GZipCompress gzip;
    const std::vector<std::uint8_t> before =
        gzip.Decompress(std::span(reinterpret_cast<const std::uint8_t*>(live.snapshot.data()), live.snapshot.size()));
    const std::vector<std::uint8_t> after = gzip.Decompress(again);
    EXPECT_EQ(std::string(after.begin(), after.end()), std::string(before.begin(), before.end()));
}

TEST_F(NoBotsSnapshotTest, TwoClientsRestoringOneSnapshotStayEqual)
{
    const int at = 150;
    Trace live = Live(at);
    ASSERT_FALSE(live.snapshot.empty());
    Trace first = Restored(live.snapshot, at);
    Trace second = Restored(live.snapshot, at);
    EXPECT_EQ(first.hashes, second.hashes);
    EXPECT_EQ(FirstDifference(live, first, at), "");
}

// A snapshot in the standard form alone (another writer's) still restores
// and plays on; it lacks state, so it need not agree with the live battle.
TEST_F(NoBotsSnapshotTest, ASnapshotWithoutOurExtensionStillRestores)
{
    const int at = 150;
    Trace live = Live(at);
    ASSERT_FALSE(live.snapshot.empty());
    Trace restored = Restored(WithoutExtensions(live.snapshot), at);
    EXPECT_FALSE(DataCenter::mementoBytes.has_value()) << "the snapshot was read";
    EXPECT_EQ(restored.hashes.size(), static_cast<std::size_t>(kSnapshotBattleSteps - at + 1));
}

// Half a restored battle would compute another battle than everyone else's:
// a snapshot that cannot be read ends it before its first step, with a
// message whose button leads back to the lobby.
TEST_F(NoBotsSnapshotTest, ASnapshotThatCannotBeReadEndsTheBattleAndLeadsToTheLobby)
{
    Live(150);
    Trace restored = Restored("not a snapshot", 150);
    // The trace saw the step the read was tried in, which the battle gave up.
    EXPECT_LE(restored.hashes.size(), 1u);
    EXPECT_EQ(GameTimer::Instance().frameCount, 0) << "no step ran";
    EXPECT_TRUE(BattleManager::Instance()->battleEnd());
    ASSERT_TRUE(confirm);
    calls.clear();
    confirm();
    EXPECT_EQ(calls, (std::vector<std::string>{"LoadScene " + std::to_string(static_cast<int>(SceneId::Main))}));
}

} // namespace
} // namespace battletest
