#include "ElementSceneSupport.h"

namespace elementtest {
namespace {

class CrownPoolTest : public ElementScene {
protected:
    void SetUp() override
    {
        ElementScene::SetUp();
        MakeScene();
        registry = MakeRegistry();
        for (int i = 0; i < 9; ++i)
            crowns.push_back(Crown::CreateByPlayer(DVector2::Zero(), DVector2(DFloat(10 * i), DFloat(0))));
    }

    std::vector<std::uint64_t> PoolIds() const
    {
        std::vector<std::uint64_t> ids;
        for (const Crown* crown : registry->m_crownPool.Crowns())
            ids.push_back(crown->id());
        return ids;
    }

    // Crown of id n (ids run from 1).
    Crown* C(int n) { return crowns[static_cast<std::size_t>(n - 1)]; }

    ElemManager* registry = nullptr;
    std::vector<Crown*> crowns;
};

// Whatever order the crowns die in, the pool is sorted by id and the next
// drop takes the highest id; an empty pool makes a crown with a fresh id.
TEST_F(CrownPoolTest, TheNextDropTakesTheHighestId)
{
    C(7)->Dead();
    C(4)->Dead();
    EXPECT_EQ(PoolIds(), (std::vector<std::uint64_t>{4, 7}));
    EXPECT_EQ(Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero()), C(7));
    EXPECT_EQ(Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero()), C(4));
    Crown* fresh = Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero());
    EXPECT_EQ(fresh->id(), 10u);
}

TEST_F(CrownPoolTest, ReturnsInAnyOrderKeepTheListSorted)
{
    for (int n : {5, 2, 9, 3, 8, 1})
        C(n)->Dead();
    EXPECT_EQ(PoolIds(), (std::vector<std::uint64_t>{1, 2, 3, 5, 8, 9}));
}

// A second death of a dead crown (two contacts of one physics step, a
// restore of a crown already pooled) does not put it into the pool twice.
TEST_F(CrownPoolTest, ACrownIsPooledOnce)
{
    C(3)->Dead();
    C(3)->Dead();
    registry->m_crownPool.Recollect(C(3));
    EXPECT_EQ(PoolIds(), (std::vector<std::uint64_t>{3}));
    EXPECT_EQ(Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero()), C(3));
    EXPECT_EQ(Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero())->id(), 10u);
}

// A pooled crown is hidden, parked, disabled and at rest, its step off; it
// stays in the tick list and is put into play again as a new drop.
TEST_F(CrownPoolTest, APooledCrownWaitsOutOfPlay)
{
    Crown* crown = C(2);
    crown->SetVelocity(DVector2(40, 0));
    crown->Dead();
    EXPECT_FALSE(crown->isVaild());
    EXPECT_FALSE(crown->gameObject()->ActiveSelf());
    EXPECT_FALSE(BodyOf(crown)->Enabled());
    EXPECT_EQ(crown->position(), DVector2(9999, 9999));
    EXPECT_EQ(crown->velocity(), DVector2::Zero());
    EXPECT_FALSE(crown->m_isRegisterTick);
    const auto& ticks = GameTicker::Instance()->Ticks();
    EXPECT_NE(std::find(ticks.begin(), ticks.end(), crown), ticks.end());

    ASSERT_EQ(Crown::CreateByPlayer(DVector2(0, 50), DVector2(5, 6)), crown);
    EXPECT_TRUE(crown->isVaild());
    EXPECT_TRUE(crown->gameObject()->ActiveSelf());
    EXPECT_TRUE(BodyOf(crown)->Enabled());
    EXPECT_EQ(crown->position(), DVector2(5, 6));
    EXPECT_EQ(crown->velocity(), DVector2(0, 50));
    EXPECT_FALSE(crown->m_protectedTimer->isStop);
    EXPECT_EQ(crown->m_protectedTimer->remainingTime, DFloat(0.5f));
    EXPECT_TRUE(crown->m_isRegisterTick);
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), crown), 1);
}

// Destroyed while pooled, a crown leaves the pool, the registry and the
// tick list.
TEST_F(CrownPoolTest, ADestroyedCrownLeavesThePool)
{
    C(6)->Dead();
    Crown* gone = C(6);
    Engine::Destroy(gone->gameObject());
    EndFrame();
    EXPECT_TRUE(PoolIds().empty());
    EXPECT_EQ(registry->GetElem(6), nullptr);
    const auto& ticks = GameTicker::Instance()->Ticks();
    EXPECT_EQ(std::find(ticks.begin(), ticks.end(), static_cast<ITick*>(gone)), ticks.end());
}

} // namespace
} // namespace elementtest
