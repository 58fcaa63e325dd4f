#include "ElementSceneSupport.h"

#include "battle/StateTrace.h"
#include "battle/elements/CrownRect.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/MementoWriter.h"

namespace elementtest {
namespace {

// The first line where two trace dumps part, or "" when they are equal.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return a[i] + "  <->  " + b[i];
    return a.size() == b.size() ? "" : "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

class ElementRecord : public ElementScene {
protected:
    // The same small map each time: a floor, a crown area of two crowns and
    // a player far from everything, on a freshly seeded generator.
    void BuildMap()
    {
        BattleRandom::Instance().Initialize(11);
        MakeScene();
        KRBodyComponent* floor = MakeBox("Floor", "Ground", {0, -500, 0}, {1800, 40}, 1);
        auto* floorElement = floor->gameObject()->AddComponent<PlainElement>();
        Engine::GameObject* areaObject = Engine::GameObject::Create("CrownArea", ground->transform());
        areaObject->transform()->SetPosition(Engine::Vector3(-400, 300, 0));
        area = areaObject->AddComponent<CrownRect>();
        area->size = IntSize{200, 100};
        area->generateNum = 2;
        area->cdTime = 1.0f;
        registry = MakeRegistry({floorElement, area});
        player = MakePlayer(5, {600, 0, 0});
        PlayerManager::Instance()->AddPlayer(player);
    }

    std::vector<std::string> Trace() const
    {
        StateTrace trace(true);
        registry->AddToTrace(trace);
        return trace.Dump();
    }

    // The snapshot's part of the elements: the registry's record and the
    // records of the dropped crowns, through the snapshot's XML.
    std::vector<std::uint8_t> Write() const
    {
        MementoWriter writer;
        writer.Initialize();
        writer.SetElemManagerMemento(registry->Record());
        MementoContainer::MementoList crowns;
        for (IRecordable* entity : EntityManager::Instance()->Entities())
            if (auto* crown = dynamic_cast<Crown*>(entity))
                crowns.push_back(crown->Record());
        writer.SetEntityMementoList(std::move(crowns));
        writer.Serialize();
        return writer.GetBuffer();
    }

    // As the snapshot reader does: the registry first, then every entity
    // record built, then post-built.
    void Read(const std::vector<std::uint8_t>& bytes)
    {
        MementoReader reader;
        reader.Initialize();
        reader.SetBuffer(bytes);
        reader.Deserialize();
        ASSERT_NE(reader.GetElemManagerMemento(), nullptr);
        registry->Restore(*reader.GetElemManagerMemento());
        for (auto& record : reader.GetEntityMementoList())
            record->Build();
        for (auto& record : reader.GetEntityMementoList())
            record->PostBuild();
    }

    ElemManager* registry = nullptr;
    CrownRect* area = nullptr;
    Player* player = nullptr;
};

// A map in the middle of play written to a snapshot and read into a fresh
// copy of the map: the elements' state is the same, and stays the same
// over the following steps.
TEST_F(ElementRecord, RoundTripThroughASnapshot)
{
    BuildMap();
    std::vector<Crown*> areaCrowns = area->gameObject()->GetComponentsInChildren<Crown>(true);
    ASSERT_EQ(areaCrowns.size(), 2u);
    areaCrowns[0]->Dead(); // waiting for its comeback
    Crown* flying = Crown::CreateByPlayer(DVector2(200, 100), DVector2(0, 0));
    Crown* early = Crown::CreateByPlayer(DVector2::Zero(), DVector2(-100, 0));
    Crown* drawn = Crown::CreateByPlayer(DVector2::Zero(), DVector2(100, 0));
    Crown* late = Crown::CreateByPlayer(DVector2::Zero(), DVector2(-200, 0));
    drawn->m_protectedTimer->Stop();
    drawn->m_aim = player;
    drawn->maxSpeed = DFloat(400);
    drawn->pull = DFloat(3000);
    drawn->RegisterTick();
    Crown* released = Crown::CreateByPlayer(DVector2(0, 150), DVector2(300, 0));
    released->maxSpeed = DFloat(400); // drawn once, let go
    released->pull = DFloat(3000);
    late->Dead();
    early->Dead(); // the pool holds them sorted: early, late
    Step(2);
    EXPECT_NE(flying->velocity(), DVector2::Zero());
    const std::vector<std::uint8_t> bytes = Write();
    const std::vector<std::string> atSnapshot = Trace();
    Step(10);
    const std::vector<std::string> later = Trace();
    ASSERT_FALSE(atSnapshot.empty());

    Engine::FrameLoop::Reset(&clock);
    BuildMap();
    Read(bytes);
    EXPECT_EQ(FirstDifference(Trace(), atSnapshot), "");
    Step(10);
    EXPECT_EQ(FirstDifference(Trace(), later), "");
    EXPECT_EQ(registry->GenerateId(), 9u);
}

// What a crown's record holds.
TEST_F(ElementRecord, ACrownRecordHoldsItsState)
{
    BuildMap();
    Crown* crown = Crown::CreateByPlayer(DVector2(3, 4), DVector2(10, 20));
    crown->m_aim = player;
    auto record = crown->Record();
    const auto& mmt = dynamic_cast<const CrownMmt&>(*record);
    EXPECT_EQ(mmt.id, crown->id());
    EXPECT_EQ(mmt.position.ToDVector2(), DVector2(10, 20));
    EXPECT_EQ(mmt.velocity.ToDVector2(), DVector2(3, 4));
    EXPECT_EQ(mmt.creator, 0);
    EXPECT_TRUE(mmt.isVaild);
    EXPECT_EQ(mmt.aim, 5u);
    EXPECT_EQ(mmt.rebirthRemaining.rawValue, 0);
    EXPECT_EQ(mmt.protectedRemaining.ToDFloat(), DFloat(0.5f));

    Crown* areaCrown = area->gameObject()->GetComponentsInChildren<Crown>(true).front();
    areaCrown->Dead();
    const std::unique_ptr<IMemento> waitingRecord = areaCrown->Record();
    const auto& waiting = dynamic_cast<const CrownMmt&>(*waitingRecord);
    EXPECT_EQ(waiting.creator, 1);
    EXPECT_FALSE(waiting.isVaild);
    EXPECT_EQ(waiting.rebirthRemaining.ToDFloat(), DFloat(1.0f));
    EXPECT_EQ(waiting.aim, 0u);
}

// A record naming no player restores no aim; a restored aim takes its limit
// and pull from that player again (the record carries neither).
TEST_F(ElementRecord, RestoredAimAndItsSettings)
{
    BuildMap();
    Crown* crown = Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero());
    CrownMmt record;
    record.id = crown->id();
    record.isVaild = true;
    record.aim = 99;
    crown->Restore(record);
    EXPECT_EQ(crown->m_aim.Get(), nullptr);
    record.aim = 5;
    crown->Restore(record);
    EXPECT_EQ(crown->m_aim.Get(), player);
    EXPECT_EQ(crown->maxSpeed, DFloat(400));
    EXPECT_EQ(crown->pull, DFloat(3000));
    EXPECT_THROW(crown->Restore(ElemManagerMmt{}), std::invalid_argument);
}

} // namespace
} // namespace elementtest
