/*
 * Tests how a crown area works out its corners, fills itself with crowns and brings taken ones
 * back. The fixture builds an area under the ground object, and MakeRegistry then registers it,
 * after which the tests read its corners, ids and child crowns. Time passes by setting the shared
 * GameTimer delta and calling Tick by hand, so the delay is counted in exact steps. The last test
 * takes the same path with an area loaded from a JSON file.
 */
#include "ElementSceneSupport.h"

#include "battle/elements/CrownRect.h"
#include "engine/Template.h"

#include <fstream>
#include <unistd.h>

namespace elementtest {
namespace {

// Fixed-point value from its raw integer, where 65536 is 1: Raw(32768) is 0.5 and Raw(98304) is
// 1.5.
constexpr DFloat Raw(std::int64_t raw) { return DFloat::FromRaw(raw); }

class CrownArea : public ElementScene {
protected:
    // Leaves the area unregistered, so a test can still arrange its neighbours. Pass it to
    // MakeRegistry before reading m_min, m_max or the crowns.
    CrownRect* MakeArea(Engine::Vector3 at, IntSize size, int count, float cdTime = 1.0f)
    {
        Engine::GameObject* object = Engine::GameObject::Create("CrownArea", ground->transform());
        object->transform()->SetPosition(at);
        auto* area = object->AddComponent<CrownRect>();
        area->size = size;
        area->generateNum = count;
        area->cdTime = cdTime;
        return area;
    }

    std::vector<Crown*> CrownsOf(CrownRect* area) const
    {
        return area->gameObject()->GetComponentsInChildren<Crown>(true);
    }
};

struct CornerCase {
    const char* name;
    Engine::Vector3 at;
    IntSize size;
    DVector2 min;
    DVector2 max;
};

// WithParamInterface adds just the parameter; the fixture already brings ::testing::Test, and
// TestWithParam would bring in a second copy of that base.
class CrownAreaCorners : public CrownArea, public ::testing::WithParamInterface<CornerCase> {};

// The centre is the rendered position raised to whole numbers; the corners
// lie half the size away.
TEST_P(CrownAreaCorners, CentreRaisedToWholeNumbers)
{
    const CornerCase& c = GetParam();
    MakeScene();
    CrownRect* area = MakeArea(c.at, c.size, 0);
    MakeRegistry({area});
    // Raw values are compared so that a corner off by a single fixed-point unit fails and is
    // printed as an integer.
    EXPECT_EQ(area->m_min.x.GetRaw(), c.min.x.GetRaw());
    EXPECT_EQ(area->m_min.y.GetRaw(), c.min.y.GetRaw());
    EXPECT_EQ(area->m_max.x.GetRaw(), c.max.x.GetRaw());
    EXPECT_EQ(area->m_max.y.GetRaw(), c.max.y.GetRaw());
}

// In "Fractions" 10.2 rises to 11 and -3.7 to -3; half of {4, 2} is 2 and 1, giving 9..13 and
// -4..-2. Raising goes toward positive infinity, so -0.999 becomes 0, not -1. A size of 3 gives
// corners at -1.5 and 1.5, so halves are not rounded away.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrownAreaCorners,
    ::testing::Values(CornerCase{"Fractions", {10.2f, -3.7f, 0}, {4, 2}, DVector2(9, -4), DVector2(13, -2)},
                      CornerCase{"WholeNumbersStay", {5, -5, 0}, {2, 6}, DVector2(4, -8), DVector2(6, -2)},
                      CornerCase{"OddSizeGivesHalves",
                                 {0, 0, 0},
                                 {3, 1},
                                 DVector2(Raw(-98304), Raw(-32768)),
                                 DVector2(Raw(98304), Raw(32768))},
                      CornerCase{
                          "JustAboveAWholeNumber", {0.001f, -0.999f, 0}, {0, 0}, DVector2(1, 0), DVector2(1, 0)}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The area registers without a body; its crowns take the following ids,
// are recorded with the placed elements and lie inside the area at rest.
TEST_F(CrownArea, CrownsFollowTheAreaAndStartInsideIt)
{
    MakeScene();
    auto* before = Engine::GameObject::Create("Before")->AddComponent<PlainElement>();
    before->hasCollision = false;
    CrownRect* area = MakeArea({100, 50, 0}, {40, 20}, 3);
    auto* after = Engine::GameObject::Create("After")->AddComponent<PlainElement>();
    after->hasCollision = false;
    ElemManager* registry = MakeRegistry({before, area, after});

    // Ids follow the order of the MakeRegistry list, with the area's crowns numbered straight
    // after it: before 1, area 2, crowns 3 to 5, after 6. The next dropped crown therefore gets 7.
    EXPECT_EQ(area->id(), 2u);
    std::vector<Crown*> crowns = CrownsOf(area);
    ASSERT_EQ(crowns.size(), 3u);
    std::vector<IRecordable*> recorded;
    for (std::size_t i = 0; i < crowns.size(); ++i) {
        Crown* crown = crowns[i];
        EXPECT_EQ(crown->id(), 3u + i);
        EXPECT_TRUE(crown->isVaild());
        EXPECT_TRUE(crown->isAutoRebirth);
        EXPECT_EQ(crown->m_creator, Crown::Creator::CrownRect);
        EXPECT_EQ(crown->velocity(), DVector2::Zero());
        const DVector2 p = crown->position();
        EXPECT_TRUE(p.x >= DFloat(80) && p.x <= DFloat(120) && p.y >= DFloat(40) && p.y <= DFloat(60))
            << static_cast<float>(p.x) << ", " << static_cast<float>(p.y);
        recorded.push_back(crown);
    }
    EXPECT_EQ(after->id(), 6u);
    EXPECT_EQ(registry->GetRecordElems(), recorded);
    EXPECT_TRUE(EntityManager::Instance()->Entities().empty());
    EXPECT_EQ(Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero())->id(), 7u);
}

// A taken area crown is gone for cdTime of battle time (hidden, body
// disabled, still ticking), then comes back at a new point of the area.
TEST_F(CrownArea, ATakenCrownComesBackAfterTheDelay)
{
    MakeScene();
    CrownRect* area = MakeArea({0, 0, 0}, {200, 200}, 1, 1.0f);
    ElemManager* registry = MakeRegistry({area});
    Crown* crown = CrownsOf(area).front();
    const DVector2 first = crown->position();
    crown->Dead();
    EXPECT_FALSE(crown->isVaild());
    EXPECT_FALSE(BodyOf(crown)->Enabled());
    EXPECT_FALSE(crown->gameObject()->ActiveSelf());
    // An area crown stays out of the pool that dropped crowns go into; otherwise the next player
    // drop could take it away from its area.
    EXPECT_TRUE(registry->m_crownPool.Crowns().empty());
    GameTimer::Instance().deltaTime = Raw(16384); // 0.25 s
    // Three ticks make 0.75 s, still short of the 1 s delay; the fourth reaches it exactly and
    // revives the crown within that same tick.
    for (int i = 0; i < 3; ++i) {
        crown->Tick();
        EXPECT_FALSE(crown->isVaild()) << "tick " << i;
    }
    crown->Tick();
    EXPECT_TRUE(crown->isVaild());
    EXPECT_TRUE(BodyOf(crown)->Enabled());
    EXPECT_TRUE(crown->m_timer->isStop);
    const DVector2 again = crown->position();
    EXPECT_NE(again, first);
    EXPECT_TRUE(again.x >= DFloat(-100) && again.x <= DFloat(100) && again.y >= DFloat(-100) && again.y <= DFloat(100));
    crown->Tick();
    EXPECT_FALSE(crown->m_isRegisterTick); // at rest again
}

// A crown area as a scene file writes it; a size that is not two whole
// numbers is a load error.
TEST_F(CrownArea, ReadFromAFile)
{
    MakeScene();
    const auto file = std::filesystem::temp_directory_path() / ("quorvel_area_" + std::to_string(::getpid()) + ".json");
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // LoadFrom reads it. Each call overwrites the previous content.
    auto load = [&file](const std::string& size) {
        std::ofstream(file) << R"({"format": 1, "object": {"name": "Area", "position": [10.2, -3.7, 0], "components": [
            {"class": "CrownRect", "fields": {"edit": true, "cdTime": 1.5, "generateNum": 2, "size": )"
                            << size << "}}]}}";
        return Engine::Template::LoadFrom(file, "Test/Area");
    };
    auto source = load("[4, 2]");
    ASSERT_NE(source, nullptr);
    Engine::GameObject* object = source->Instantiate(ground->transform());
    auto* area = object->GetComponent<CrownRect>();
    ASSERT_NE(area, nullptr);
    MakeRegistry({area});
    EXPECT_EQ(area->m_min, DVector2(9, -4));
    EXPECT_EQ(area->m_max, DVector2(13, -2));
    std::vector<Crown*> crowns = CrownsOf(area);
    ASSERT_EQ(crowns.size(), 2u);
    // The area hands its own cdTime on to its crowns.
    EXPECT_EQ(crowns[0]->m_cdTime, DFloat(1.5f));
    EXPECT_EQ(crowns[1]->id(), 3u);
    EXPECT_EQ(load("[4.5, 2]"), nullptr);
    EXPECT_TRUE(AnyError("size"));
    std::filesystem::remove(file);
}

} // namespace
} // namespace elementtest
