// The test scene itself: every placed kind at its known id, tagged for the
// contact routing, its record known to the snapshot reader, and its state
// in the step's trace.
#include "PlacedSceneSupport.h"

#include "battle/BattleStateTrace.h"
#include "battle/StateTrace.h"
#include "battle/elements/CyclicalHide.h"
#include "battle/elements/ElemLinearMotion.h"
#include "battle/elements/Marshmallow.h"
#include "battle/elements/MomingGround.h"
#include "battle/elements/MovingRecord.h"
#include "battle/elements/MovingThorns.h"
#include "battle/elements/PowerGrid.h"
#include "battle/elements/PowerGridMmt.h"
#include "battle/elements/ScoreSupplyPoint.h"
#include "battle/elements/Shelter.h"
#include "battle/elements/SupplyPointMmt.h"
#include "battle/elements/VertigoArea.h"
#include "battle/elements/Windmill.h"
#include "battle/elements/WindmillMmt.h"
#include "battle/snapshot/MementoContainer.h"
#include "battle/snapshot/MementoRegistry.h"
#include "battle/snapshot/MementoXml.h"

#include <typeinfo>

namespace placedtest {
namespace {

using TestElementsScene = PlacedSceneTest;

TEST_F(TestElementsScene, EveryKindHasItsIdAndTheTagItsContactsAreRoutedBy)
{
    Enter();
    struct Row {
        std::uint64_t id;
        const std::type_info& kind;
        const char* tag;
    };
    const Row rows[] = {
        {1, typeid(Ground), "Ground"},
        {2, typeid(MomingGround), "Ground"},
        {3, typeid(Thorns), "Thorns"},
        {4, typeid(MovingThorns), "Thorns"},
        {5, typeid(Marshmallow), "Marshmallow"},
        {6, typeid(VertigoArea), "Element"},
        {7, typeid(Windmill), "Windmill"},
        {8, typeid(PowerGrid), "PowerGrid"},
        {9, typeid(Shelter), "Shelter"},
        {10, typeid(SupplyPoint), "SupplyPoint"},
        {11, typeid(ScoreSupplyPoint), "SupplyPoint"},
        {12, typeid(Ground), "Ground"},
    };
    const auto& list = ElemManager::Instance()->GetElemList();
    ASSERT_EQ(list.size(), std::size(rows));
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(rows[i].tag);
        EXPECT_EQ(list[i]->id(), rows[i].id);
        EXPECT_EQ(typeid(*list[i]), rows[i].kind);
        ASSERT_NE(BodyOf(list[i]), nullptr);
        // The body copied the tag when it was built.
        EXPECT_EQ(BodyOf(list[i])->UserTag, rows[i].tag);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Ground rows: the one asked for, or row 1 for an id the table lacks.
    EXPECT_EQ(Elem<Ground>(1)->csv->groundId, 2);
    EXPECT_EQ(Elem<Ground>(12)->groundId, 999);
    EXPECT_EQ(Elem<Ground>(12)->csv->groundId, 1);
    // A moving ground is found by the collision part as a Ground.
    EXPECT_EQ(BodyOf(list[1])->FixtureList.front()->UserData.As<Ground>(), list[1]);
    // Ticked: the moving kinds, the windmill is not, grid and points are;
    // then the two scene parts, which registered when they started.
    const auto& ticks = GameTicker::Instance()->Ticks();
    ASSERT_EQ(ticks.size(), 7u);
    EXPECT_EQ(ticks[0], dynamic_cast<ITick*>(list[1]));
    EXPECT_EQ(ticks[1], dynamic_cast<ITick*>(list[3]));
    EXPECT_EQ(ticks[2], dynamic_cast<ITick*>(list[7]));
    EXPECT_EQ(ticks[3], dynamic_cast<ITick*>(list[9]));
    EXPECT_EQ(ticks[4], dynamic_cast<ITick*>(list[10]));
    EXPECT_NE(dynamic_cast<CyclicalHide*>(ticks[5]), nullptr);
    EXPECT_NE(dynamic_cast<ElemLinearMotion*>(ticks[6]), nullptr);
}

TEST_F(TestElementsScene, TheStateTraceFollowsTheElementsStateStepByStep)
{
    Enter();
    auto hash = [] {
        StateTrace trace(true);
        BattleStateTrace::Collect(trace);
        return trace;
    };
    const StateTrace before = hash();
    // Fields of each recorded kind are in the dump.
    std::string dump;
    for (const auto& line : before.Dump())
        dump += line + "\n";
    for (const char* field : {"elem[7].isEnable=", "elem[7].delay=", "elem[9].isVaild=", "elem[9].timer.remainingTime=",
                              "elem[1].startPos=", "elem[6].rotation=", "tick[5].curCycTime="})
        EXPECT_NE(dump.find(field), std::string::npos) << field;
    // A power grid's phase time is state: the same step on a grid that has
    // not run its delay yet leaves another hash.
    auto* grid = Elem<PowerGrid>(8);
    grid->m_delay = DFloat::Zero;
    grid->m_curCycTime = DFloat::FromRaw(1);
    EXPECT_NE(hash().Hash(), before.Hash());
}

TEST_F(TestElementsScene, RecordsTravelThroughTheSnapshotFormAndFindTheirElements)
{
    Enter();
    for (const char* name : {"MomingGroundMmt", "MovingThornsMmt", "WindmillMmt", "SupplyPointMmt", "PowerGridMmt"})
        EXPECT_TRUE(MementoRegistry::Instance().Knows(name)) << name;

    auto* grid = Elem<PowerGrid>(8);
    grid->m_delay = DFloat::FromRaw(-12);
    grid->m_curCycTime = DFloat::FromRaw(98304);
    grid->SetIsEnable(false);
    auto* point = Elem<SupplyPoint>(10);
    point->m_players = {31, 4000000000u};
    auto* windmill = Elem<Windmill>(7);
    BodyOf(windmill)->SetRotation(DFloat::FromRaw(-70000));
    auto* ground = Elem<MomingGround>(2);
    BodyOf(ground)->SetPosition(DVector2(DFloat::FromRaw(3000 * 65536 + 5), DFloat(0)));
    BodyOf(ground)->SetLinearVelocity(DVector2(-2, 0));

    MementoContainer container;
    container.Initialize();
    for (Element* e : ElemManager::Instance()->GetElemList())
        if (auto* recordable = dynamic_cast<IRecordable*>(e))
            container.GetEntityMementoList().push_back(recordable->Record());
    // The two supply points, the power grid, the windmill, the moving ones.
    ASSERT_EQ(container.GetEntityMementoList().size(), 6u);
    const std::string xml = MementoXml::Write(container);
    EXPECT_NE(xml.find("xsi:type=\"PowerGridMmt\""), std::string::npos);

    // Change everything, then read the records back in.
    grid->Init(true);
    grid->m_delay = DFloat(2);
    point->m_players.clear();
    BodyOf(windmill)->SetRotation(DFloat::Zero);
    BodyOf(ground)->SetPosition(DVector2(3000, 0));
    BodyOf(ground)->SetLinearVelocity(DVector2(2, 0));

    MementoContainer read = MementoXml::Read(xml);
    for (auto& record : read.GetEntityMementoList()) {
        IRecordable* target = record->Build();
        ASSERT_NE(target, nullptr);
        target->Restore(*record);
    }
    EXPECT_FALSE(grid->isEnable());
    EXPECT_EQ(BodyOf(grid)->Position(), DVector2(PowerGrid::ParkedAt, PowerGrid::ParkedAt));
    EXPECT_EQ(grid->m_delay.GetRaw(), -12);
    EXPECT_EQ(grid->m_curCycTime.GetRaw(), 98304);
    EXPECT_EQ(point->m_players, (std::vector<std::uint64_t>{31, 4000000000u}));
    EXPECT_EQ(BodyOf(windmill)->Rotation().GetRaw(), -70000);
    EXPECT_EQ(BodyOf(ground)->Position().x.GetRaw(), 3000 * 65536 + 5);
    EXPECT_EQ(BodyOf(ground)->LinearVelocity(), DVector2(-2, 0));

    // A record of an id that no element has builds nothing.
    PowerGridMmt stray;
    stray.id = 77;
    EXPECT_EQ(stray.Build(), nullptr);
    // A record of another kind is refused.
    WindmillMmt other;
    EXPECT_THROW(grid->Restore(other), std::invalid_argument);
}

} // namespace
} // namespace placedtest
