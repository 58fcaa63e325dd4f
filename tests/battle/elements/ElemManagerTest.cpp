#include "ElementSceneSupport.h"

namespace elementtest {
namespace {

struct Placed {
    bool hasCollision;
    bool hasBodyComponent;
    std::uint64_t expectedId; // 0: left unregistered
};

// The placed elements register in list order; one that should have a body
// and has none is skipped (logged, id 0, in no list) and takes no id.
TEST_F(ElementScene, PlacedElementsTakeIdsInListOrderSkippingBodylessOnes)
{
    MakeScene();
    const std::vector<Placed> table = {
        {true, true, 1},  {false, false, 2}, // needs no body
        {true, false, 0},                    // should have one: skipped
        {false, true, 3},                    // a body component it does not use
        {true, true, 4},
    };
    std::vector<SElement*> placed;
    for (std::size_t i = 0; i < table.size(); ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Elem" + std::to_string(i));
        if (table[i].hasBodyComponent) {
            object->AddComponent<KRBodyComponent>()->Type = BodyType::Static;
            object->AddComponent<KRBoxComponent>()->Size = Engine::Vector2(10, 10);
        }
        auto* element = object->AddComponent<PlainElement>();
        element->hasCollision = table[i].hasCollision;
        placed.push_back(element);
    }
    ElemManager* registry = MakeRegistry(placed);

    std::vector<Element*> registered;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(placed[i]->id(), table[i].expectedId) << "entry " << i;
        if (table[i].expectedId != 0)
            registered.push_back(placed[i]);
    }
    EXPECT_EQ(registry->GetElemList(), registered);
    EXPECT_TRUE(registry->ElemsInScene.empty());
    EXPECT_TRUE(AnyError("There is no KRBodyComponent on Elem2"));
    // With a body the physics body is built at once; without hasCollision never.
    EXPECT_NE(placed[0]->body->body, nullptr);
    EXPECT_FALSE(placed[3]->body);
    EXPECT_FALSE(placed[3]->gameObject()->GetComponent<KRBodyComponent>()->initialized);
    EXPECT_EQ(registry->GetElem(2), placed[1]);
    EXPECT_EQ(registry->GetElem(5), nullptr);
}

// Crowns made in play continue the counter; a destroyed crown frees no id.
TEST_F(ElementScene, CrownsContinueTheCounterAndIdsAreNeverReused)
{
    MakeScene();
    std::vector<SElement*> placed;
    for (int i = 0; i < 12; ++i) {
        auto* element = Engine::GameObject::Create("Elem" + std::to_string(i))->AddComponent<PlainElement>();
        element->hasCollision = false;
        placed.push_back(element);
    }
    ElemManager* registry = MakeRegistry(placed);
    Crown* first = Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id(), 13u);
    EXPECT_EQ(EntityManager::Instance()->Entities().size(), 1u);
    Engine::Destroy(first->gameObject());
    EndFrame();
    EXPECT_EQ(registry->GetElem(13), nullptr);
    EXPECT_TRUE(EntityManager::Instance()->Entities().empty());
    EXPECT_EQ(registry->GetElemList().size(), 12u);
    Crown* second = Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero());
    EXPECT_EQ(second->id(), 14u);
}

struct WakeCase {
    const char* name;
    bool world;
    bool ticker;
    const char* missing;
};

class RegistryWakeOrder : public ElementScene, public ::testing::WithParamInterface<WakeCase> {};

// The registry builds bodies and fills the tick list: woken before either
// it says so and sets nothing up.
TEST_P(RegistryWakeOrder, WakingBeforeTheWorldOrTheTickListIsALoadError)
{
    const WakeCase& c = GetParam();
    if (c.world)
        Engine::GameObject::Create("World")->AddComponent<KRWorldComponent>();
    if (c.ticker)
        Engine::GameObject::Create("GameTicker")->AddComponent<GameTicker>();
    Engine::GameObject* object = Engine::GameObject::Create("Floor");
    object->AddComponent<KRBodyComponent>();
    object->AddComponent<KRBoxComponent>()->Size = Engine::Vector2(10, 10);
    auto* element = object->AddComponent<PlainElement>();
    ElemManager* registry = MakeRegistry({element});
    EXPECT_EQ(element->id(), 0u);
    EXPECT_TRUE(registry->GetElemList().empty());
    EXPECT_TRUE(AnyError(std::string("ElemManager on \"ElemManager\" woke before ") + c.missing +
                         ": their objects must come before the element registry in the scene file"))
        << (errors.empty() ? "" : errors.front());
}

INSTANTIATE_TEST_SUITE_P(Missing, RegistryWakeOrder,
                         ::testing::Values(WakeCase{"NoWorld", false, true, "the KRWorldComponent"},
                                           WakeCase{"NoTicker", true, false, "the GameTicker"},
                                           WakeCase{"Neither", false, false,
                                                    "the KRWorldComponent and the GameTicker"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The counter comes back from the record whatever it was.
TEST_F(ElementScene, RestoreSetsTheCounter)
{
    MakeScene();
    ElemManager* registry = MakeRegistry();
    Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero());
    ElemManagerMmt record;
    record.generateId = 20;
    registry->Restore(record);
    EXPECT_EQ(registry->GenerateId(), 20u);
    EXPECT_EQ(Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero())->id(), 21u);
    EXPECT_THROW(registry->Restore(CrownMmt{}), std::invalid_argument);
}

} // namespace
} // namespace elementtest
