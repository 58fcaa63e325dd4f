#include "ElementSceneSupport.h"

#include "battle/elements/CrowDieAni.h"

namespace elementtest {
namespace {

class CrownContact : public ElementScene {
protected:
    void SetUp() override
    {
        ElementScene::SetUp();
        MakeScene();
        registry = MakeRegistry();
    }
    void TearDown() override
    {
        CrowDieAni::PlayTweens = nullptr;
        ElementScene::TearDown();
    }

    Crown* FreeCrown(DVector2 at, DVector2 velocity = DVector2::Zero())
    {
        Crown* crown = Crown::CreateByPlayer(velocity, at);
        crown->m_protectedTimer->Stop();
        return crown;
    }

    static void MoveTo(Player* player, DVector2 at) { BodyOf(player)->SetPosition(at); }

    ElemManager* registry = nullptr;
};

// Two players' bodies begin to touch a crown in the same physics step: one
// of them takes it, and it goes into the pool once.
TEST_F(CrownContact, TouchedByTwoBodiesInOneStepIsTakenOnce)
{
    Player* a = MakePlayer(1, {-10, 0, 0}, 20, 5, 65536);
    Player* b = MakePlayer(2, {10, 0, 0}, 20, 5, 65536 + 8);
    Crown* crown = FreeCrown(DVector2::Zero());
    Step();
    EXPECT_EQ(a->crownCount() + b->crownCount(), 1);
    EXPECT_FALSE(crown->isVaild());
    EXPECT_EQ(registry->m_crownPool.Crowns(), std::vector<Crown*>{crown});
    Step(3);
    EXPECT_EQ(a->crownCount() + b->crownCount(), 1);
}

// Thorns and a player body in the same step: the crown ends once (taken or
// destroyed, whichever contact comes first).
TEST_F(CrownContact, ThornsAndAPlayerInOneStepEndTheCrownOnce)
{
    int effects = 0;
    CrowDieAni::PlayTweens = [&effects](Engine::GameObject&, std::function<void()> onEnd) {
        ++effects;
        onEnd();
    };
    MakeBox("Thorns", "Thorns", {0, -20, 0}, {100, 20}, 1);
    Player* player = MakePlayer(1, {0, 20, 0}, 20, 5);
    Crown* crown = FreeCrown(DVector2::Zero());
    Step();
    EXPECT_EQ(player->crownCount() + effects, 1);
    EXPECT_EQ(registry->m_crownPool.Crowns(), std::vector<Crown*>{crown});
}

// A crown dropped into a player's pick area and body is neither drawn nor
// taken by those contacts, not even after its protection ends; a contact
// that begins later takes it.
TEST_F(CrownContact, OnlyAContactBegunAfterTheProtectionTakes)
{
    Player* player = MakePlayer(1, {0, 0, 0}, 20, 100);
    Crown* crown = Crown::CreateByPlayer(DVector2::Zero(), DVector2(5, 0));
    Step(20); // 20 x 2184 raw > 0.5 s
    EXPECT_TRUE(crown->m_protectedTimer->isStop);
    EXPECT_TRUE(crown->isVaild());
    EXPECT_EQ(crown->m_aim.Get(), nullptr);
    EXPECT_EQ(player->crownCount(), 0);

    MoveTo(player, DVector2(500, 0));
    Step();
    MoveTo(player, DVector2(0, 0));
    Step();
    EXPECT_EQ(player->crownCount(), 1);
    EXPECT_FALSE(crown->isVaild());
}

// A pick area that begins to touch a free crown draws it with the player's
// limit and pull raised by the skin effects 2 and 13; leaving it lets go.
TEST_F(CrownContact, APickAreaDrawsAndLetsGo)
{
    Player* player = MakePlayer(1, {500, 0, 0}, 20, 100);
    player->exteriorEffectManager.AddEffect(2, DFloat(500));
    player->exteriorEffectManager.AddEffect(13, DFloat(250));
    Crown* crown = FreeCrown(DVector2::Zero());
    Step();
    MoveTo(player, DVector2(90, 0));
    Step();
    EXPECT_EQ(crown->m_aim.Get(), player);
    EXPECT_EQ(crown->maxSpeed, DFloat(600));   // 400 x 1.5
    EXPECT_EQ(crown->pull, DFloat(3750));      // 3000 x 1.25
    EXPECT_GT(crown->velocity().x, DFloat(0)); // the step after the contact drew it
    MoveTo(player, DVector2(-600, 0));
    Step();
    EXPECT_EQ(crown->m_aim.Get(), nullptr);
    EXPECT_EQ(player->crownCount(), 0);
}

// A protected crown on thorns dies at once, into the pool, and the death
// effect plays where the crown was last drawn.
TEST_F(CrownContact, ThornsDestroyAProtectedCrown)
{
    std::vector<Engine::Vector3> shownAt;
    CrowDieAni::PlayTweens = [&shownAt](Engine::GameObject& effect, std::function<void()> onEnd) {
        shownAt.push_back(effect.transform()->Position());
        onEnd();
    };
    MakeBox("Thorns", "Thorns", {0, 0, 0}, {100, 20}, 1);
    Crown* crown = Crown::CreateByPlayer(DVector2::Zero(), DVector2(30, 15));
    Step();
    EXPECT_FALSE(crown->isVaild());
    EXPECT_EQ(registry->m_crownPool.Crowns(), std::vector<Crown*>{crown});
    ASSERT_EQ(shownAt.size(), 1u);
    EXPECT_FLOAT_EQ(shownAt[0].x, 30.0f);
    EXPECT_FLOAT_EQ(shownAt[0].y, 15.0f);
    EndFrame();
    EXPECT_EQ(Engine::GameObject::Find("BattleGround/CrowDieAni"), nullptr);
}

// A crown rebounds from solid bodies and passes through bodies without a
// collision effect (here a shelter).
TEST_F(CrownContact, BouncesOffGroundsAndPassesThroughShelters)
{
    MakeBox("Floor", "Ground", {0, -100, 0}, {400, 20}, 1);
    MakeBox("Shelter", "Shelter", {300, 0, 0}, {100, 100}, 2);
    Crown* falling = FreeCrown(DVector2(0, -60), DVector2(0, -600));
    Crown* passing = FreeCrown(DVector2(240, 0), DVector2(600, 0));
    Step(3);
    EXPECT_GT(falling->velocity().y, DFloat(0));
    EXPECT_GT(passing->velocity().x, DFloat(0));
    EXPECT_EQ(passing->velocity().y, DFloat(0));
}

// While a restore is pending a beginning contact does nothing.
TEST_F(CrownContact, BeginningContactsWaitForARestore)
{
    Player* player = MakePlayer(1, {0, 0, 0}, 20, 100);
    GameTimer::Instance().SetRestoreWorldState(true);
    Crown* crown = FreeCrown(DVector2::Zero());
    KRWorldComponent::Instance()->UpdatePhysics(KRWorldComponent::FixedDelta);
    EXPECT_TRUE(crown->isVaild());
    EXPECT_EQ(crown->m_aim.Get(), nullptr);
    EXPECT_EQ(player->crownCount(), 0);
}

} // namespace
} // namespace elementtest
