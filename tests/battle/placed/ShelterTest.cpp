// The shelter keeps, per character, the count of its body fixtures'
// contacts, and which shelter the character is in; the local character
// inside turns its sprites half transparent, not while fast-forwarding.
#include "PlacedSceneSupport.h"

#include "battle/DriverNormal.h"
#include "battle/elements/Shelter.h"
#include "core/Messenger.h"
#include "engine/SpriteRenderer.h"

namespace placedtest {
namespace {

using KestrowPhysics::Dynamics::Fixture;

// Most tests call the shelter's contact handlers directly with fixtures of real characters, so
// each begin and end of a contact is chosen by the test; only the restore test lets the physics
// step report them.
class ShelterTest : public PlacedSceneTest {
protected:
    void SetUp() override
    {
        PlacedSceneTest::SetUp();
        Enter();
        // The lookup by id needs the scene that Enter() brings up, so it comes last.
        shelter = Elem<Shelter>(9);
        // A sprite of the shelter's own.
        Engine::GameObject* art = Engine::GameObject::Create("Art", shelter->transform());
        sprite = art->AddComponent<Engine::SpriteRenderer>();
        // Put on the shelter's list by hand, so the tests can compare the colour a sprite really
        // has with the shelter's alpha.
        shelter->m_renderers.push_back(sprite);
    }
    void TearDown() override
    {
        Messenger::Clear();
        PlacedSceneTest::TearDown();
    }
    // A character far from the shelter whose two body fixtures the tests
    // hand to the shelter's handlers.
    Player* Character(std::uint32_t id)
    {
        // Id 31 stands at x = -66200 and id 32 at -66400, so the two do not overlap. The "Player"
        // argument makes the second fixture count as body; without it index 1 is a foot.
        return MakePlayer(id, DVector2(-60000 - static_cast<int>(id) * 200, 0), 20.0f, 5.0f, "Player");
    }
    static Fixture* FixtureOf(Player* player, int index) { return BodyOf(player)->FixtureList[index]; }
    Fixture* Own() const { return BodyOf(shelter)->FixtureList[0]; }
    void Touch(Player* p, int index) { shelter->OnEnter(Own(), FixtureOf(p, index), nullptr); }
    void Untouch(Player* p, int index) { shelter->OnExit(Own(), FixtureOf(p, index)); }
    void MakeLocal(Player* player)
    {
        // Both the flag and the manager's pointer are set, so code that asks either one finds the
        // same local character.
        player->isLocalPlayer = true;
        PlayerManager::Instance()->localPlayer = player;
    }

    Shelter* shelter = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(ShelterTest, ACharacterStaysInsideUntilItsLastContactEnds)
{
    Player* p = Character(31);
    ASSERT_EQ(BodyOf(p)->FixtureList.size(), 2u);
    Touch(p, 0);
    Touch(p, 1);
    EXPECT_EQ(shelter->CountOf(p), 2);
    EXPECT_EQ(p->curShelter, shelter);
    // The contacts end in another order than a queue would give; only the count matters, here 2,
    // then 1, then 0.
    Untouch(p, 1);
    EXPECT_EQ(shelter->CountOf(p), 1);
    EXPECT_EQ(p->curShelter, shelter);
    Untouch(p, 0);
    EXPECT_EQ(shelter->CountOf(p), 0);
    EXPECT_EQ(p->curShelter, nullptr);
    // The entry is erased at zero, not kept with a count of 0.
    EXPECT_TRUE(shelter->m_record.empty());
}

TEST_F(ShelterTest, OnlyBodyFixturesCount)
{
    Player* p = MakePlayer(31, DVector2(-60000, 0), 20.0f, 5.0f);
    Touch(p, 1); // its foot
    EXPECT_EQ(shelter->CountOf(p), 0);
    EXPECT_EQ(p->curShelter, nullptr);
}

TEST_F(ShelterTest, TheLocalCharacterInsideSeesInAndLeavingEndsIt)
{
    Player* local = Character(31);
    Player* other = Character(32);
    MakeLocal(local);
    Touch(other, 0);
    EXPECT_EQ(shelter->alpha, 1.0f);
    Touch(local, 0);
    EXPECT_EQ(shelter->alpha, 0.5f);
    EXPECT_EQ(sprite->GetColor().a, 0.5f);
    Untouch(local, 0);
    // The other character is still inside, so the alpha follows the local one alone.
    EXPECT_EQ(shelter->alpha, 1.0f);
    EXPECT_EQ(sprite->GetColor().a, 1.0f);
    EXPECT_EQ(other->curShelter, shelter);
}

TEST_F(ShelterTest, TheLocalCharacterDyingInsideLeavesAtOnce)
{
    Player* local = Character(31);
    Player* other = Character(32);
    MakeLocal(local);
    Touch(local, 0);
    Touch(local, 1);
    Touch(other, 0);
    // What a dying character does for the shelter it is in.
    local->curShelter->RemovePlayerFromRecord(local);
    // Two contacts were counted, yet one call drops them both without waiting for their ends.
    EXPECT_EQ(local->curShelter, nullptr);
    EXPECT_EQ(shelter->CountOf(local), 0);
    EXPECT_EQ(shelter->alpha, 1.0f);
    EXPECT_EQ(shelter->CountOf(other), 1);
    shelter->RemovePlayerFromRecord(nullptr);
}

TEST_F(ShelterTest, AnEndOfContactOfACharacterNotInsideIsItsLast)
{
    Player* p = Character(31);
    Touch(p, 0);
    // Drops the counts but leaves curShelter set, so the end of contact below finds no entry to
    // count down.
    shelter->m_record.clear();
    Untouch(p, 0);
    EXPECT_EQ(p->curShelter, nullptr) << "cleared, whatever shelter it was in";
}

TEST_F(ShelterTest, DuringAFastForwardTheSpritesWaitForTheLiveFrame)
{
    auto driver = std::make_shared<DriverNormal>();
    driver->Startup(10);
    DataCenter::lockstepDriver = driver;
    ASSERT_TRUE(driver->IsInPassed());
    Player* local = Character(31);
    MakeLocal(local);
    Touch(local, 0);
    // The alpha changes at once while the sprite keeps 1.0; the broadcast below then brings it to
    // 0.5.
    EXPECT_EQ(shelter->alpha, 0.5f);
    EXPECT_EQ(sprite->GetColor().a, 1.0f);
    Messenger::Broadcast(MessengerType::BattleReachPassed);
    EXPECT_EQ(sprite->GetColor().a, 0.5f);
    driver->Shutdown();
}

TEST_F(ShelterTest, AContactBegunDuringARestoreIsStillRecorded)
{
    GameTimer::Instance().SetRestoreWorldState(true);
    Player* p = MakePlayer(31, BodyOf(shelter)->Position());
    Step();
    GameTimer::Instance().SetRestoreWorldState(false);
    // One, not two: without the "Player" argument the foot fixture is not counted.
    EXPECT_EQ(shelter->CountOf(p), 1);
    EXPECT_EQ(p->curShelter, shelter);
    // Leaving ends it.
    BodyOf(p)->SetPosition(DVector2(-70000, 0));
    Step();
    EXPECT_EQ(shelter->CountOf(p), 0);
    EXPECT_EQ(p->curShelter, nullptr);
}

} // namespace
} // namespace placedtest
