/*
 * Checks the order in which a supply loading shows its bar, moves it and reports its outcome. A
 * subclass overrides the three hooks and writes each call to a shared list, which the tests
 * compare as a whole. The ways a loading can end are run in turn: by its timer, by death, by
 * leaving, and after a restore from a record. The last test uses the real class to go through the
 * element registry.
 */
#include "BuffTestSupport.h"

#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/ElemSupplyLoading.h"
#include "battle/buffs/ElemSupplyLoadingMmt.h"
#include "battle/elements/ElemManager.h"
#include "battle/elements/SElement.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace bufftest;

// What a loading shows and reports, in order.
struct Event {
    std::string what; // "show", "hide", "bar", "finished", "aborted"
    // Stays 0 for events other than "bar". Comparison is exact, which works because the expected
    // fractions have power-of-two divisors and fit a float.
    float progress = 0.0f;
    bool operator==(const Event&) const = default;
    friend void PrintTo(const Event& e, std::ostream* os) { *os << e.what << ' ' << e.progress; }
};

// Shared by the whole file because the manager builds the loading, so a test has no place to hand
// it a list of its own.
std::vector<Event> events;

// A loading whose bar and supply point are watched.
class WatchedLoading : public Buffs::ElemSupplyLoading {
public:
    using ElemSupplyLoading::ElemSupplyLoading;

protected:
    void SetBarShown(bool shown) override { events.push_back({shown ? "show" : "hide"}); }
    void SetBarProgress(float progress) override { events.push_back({"bar", progress}); }
    // Replaces the real report, so the watched tests need no registry and the supply point ids 5
    // and 9 need not exist.
    void ReportToSupplyPoint(bool isAbort) override { events.push_back({isAbort ? "aborted" : "finished"}); }
};

class SupplyLoadingTest : public BuffTest {
protected:
    void SetUp() override
    {
        BuffTest::SetUp();
        // The list outlives a test, so events from an earlier one would otherwise open the next
        // comparison.
        events.clear();
    }
    void Load(DFloat time) { buffs().Make<WatchedLoading>(time, 5u)->AddEffect(); }
};

// Four steps of a quarter second. The last one ends the loading with no bar at 1.0: the report
// comes first, then the bar hides.
TEST_F(SupplyLoadingTest, ALoadingRunToItsEndRewardsBeforeTheBarHides)
{
    Load(DFloat(1));
    Tick(player, 16384, 4);
    const std::vector<Event> expected = {{"show"},       {"bar", 0.0f}, {"bar", 0.25f}, {"bar", 0.5f},
                                         {"bar", 0.75f}, {"finished"},  {"hide"}};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(buffs().Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_SupplyLoading));
}

TEST_F(SupplyLoadingTest, TheBarFollowsTheRemainingTimeInFixedPoint)
{
    // 0.8 s (52428) after one 15 Hz step: 1 - 48059 / 52428 = 5462 raw.
    Load(Raw(52428));
    Tick(player, kStep);
    ASSERT_EQ(events.size(), 3u);
    // 48059 / 52428 truncates to raw 60074, and 65536 - 60074 = 5462. Dividing the elapsed 4369 by
    // 52428 would give 5461, so the order of operations matters.
    EXPECT_EQ(events[2], (Event{"bar", 5462.0f / 65536.0f}));
}

TEST_F(SupplyLoadingTest, DeathAbortsTheLoadingAndLeavingEndsItSilently)
{
    Load(DFloat(1));
    // Has to be set before the clear, while the loading can still see that its player has died.
    // Here the bar hides before the report, the reverse of a finished loading.
    player->isDead = true;
    buffs().Clear();
    EXPECT_EQ(events, (std::vector<Event>{{"show"}, {"bar", 0.0f}, {"hide"}, {"aborted"}}));

    events.clear();
    player->isDead = false;
    Load(DFloat(1));
    Tick(player, kStep);
    buffs().RemoveBuffs(BuffTypes::ElemSign, SubBuffTypes::Elem_SupplyLoading);
    EXPECT_EQ(events, (std::vector<Event>{{"show"}, {"bar", 0.0f}, {"bar", 4369.0f / 65536.0f}, {"hide"}}));
    Tick(player, kSecond);
    EXPECT_EQ(events.size(), 4u); // its timer is stopped
}

// A loading raises a negative time to zero, unlike the flag buffs, where it means no end. It then
// finishes and rewards in the next step.
TEST_F(SupplyLoadingTest, ANegativeTimeCountsAsZeroAndEndsInTheNextStep)
{
    auto* loading = buffs().Make<WatchedLoading>(Raw(-100), 5u);
    loading->AddEffect();
    EXPECT_EQ(loading->allTime(), DFloat(0));
    EXPECT_EQ(loading->RemainingTime(), DFloat(0));
    Tick(player, kStep);
    EXPECT_EQ(events, (std::vector<Event>{{"show"}, {"bar", 0.0f}, {"finished"}, {"hide"}}));
}

TEST_F(SupplyLoadingTest, ARestoredLoadingShowsItsProgressAtOnce)
{
    struct Case {
        std::int64_t remain;
        std::int64_t all;
        float bar;
    };
    // A quarter left of one second shows 0.75. Zero of zero has no quotient and counts as
    // complete.
    for (const Case c : {Case{16384, 65536, 0.75f}, Case{0, 0, 1.0f}}) {
        // The clear comes first: it takes out the previous round's loading, which would get the
        // new one refused, and the events that causes are then wiped.
        buffs().Clear();
        events.clear();
        ElemSupplyLoadingMmt record;
        record.owerId = player->id;
        record.remainTime = Raw(c.remain);
        record.alltime = Raw(c.all);
        record.supplyPoint = 9;
        auto* loading = buffs().Make<WatchedLoading>(DFloat(0), 9u);
        // Takes the place of AddEffect. The whole time comes from the record, not from the zero
        // given to Make, and the bar jumps to its progress without waiting for a tick.
        loading->Restore(record);
        EXPECT_EQ(loading->allTime(), Raw(c.all));
        EXPECT_EQ(events, (std::vector<Event>{{"show"}, {"bar", 0.0f}, {"bar", c.bar}}));
    }
}

TEST_F(SupplyLoadingTest, AnIdThatNamesNoSupplyPointGetsNoReport)
{
    // The registry's own look-up: a missing id and an element of another
    // kind are passed over.
    auto* registry = Engine::GameObject::Create("Elements")->AddComponent<ElemManager>();
    auto* other = Engine::GameObject::Create("Other")->AddComponent<SElement>();
    other->m_id = registry->Register(other, true);
    for (std::uint64_t id : {other->m_id, std::uint64_t{999}}) {
        // A zero time finishes in the next step and so takes the reward path; the loading below
        // takes the abort path through death. Both look the id up, and the test passes if neither
        // trips over it.
        buffs().Make<Buffs::ElemSupplyLoading>(DFloat(0), id)->AddEffect();
        Tick(player, kStep);
        EXPECT_FALSE(buffs().Contains(BuffTypes::ElemSign));
        buffs().Make<Buffs::ElemSupplyLoading>(DFloat(1), id)->AddEffect();
        player->isDead = true;
        buffs().Clear();
        // Undone before the next id, so that its first loading again starts on a living player.
        player->isDead = false;
    }
}

} // namespace
