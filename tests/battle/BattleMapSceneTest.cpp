// The authored battle maps: each row of the map table names a scene of the
// build list after "Guide", which sets up a battle, runs its steps in order
// and ends on time with one result report.
#include "BattleSceneSupport.h"

#include "battle/CameraMove.h"
#include "battle/GameTicker.h"
#include "battle/SpawnPoint.h"
#include "battle/elements/ElemManager.h"
#include "battle/elements/Ground.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/config/CSV_b_map_template.h"
#include "engine/Runtime.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/KRWorldComponent.h"

namespace battletest {
namespace {

class BattleMapSceneTest : public BattleSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(BattleMapSceneTest, TheMapSetsUpRunsItsStepsAndEndsOnTime)
{
    auto map = CSV_b_map_template::FindData(GetParam());
    ASSERT_TRUE(map);
    // The maps follow Start, Main and Guide in the build list, in table order.
    EXPECT_EQ(Engine::SceneManager::BuildIndexOf(map->MapName), 2 + GetParam());
    Ready();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(map->MapName));
    // The scene's objects, the world first.
    const auto roots = Engine::Runtime::RootsOfScene(Engine::SceneManager::GetActiveScene().handle);
    ASSERT_FALSE(roots.empty());
    EXPECT_NE(roots.front()->GetComponent<KRWorldComponent>(), nullptr);
    for (bool present : {GameTicker::Valid(), PlayerManager::Valid(), ElemManager::Valid(), BattleManager::Valid(),
                         RecordingSpawner::Valid(), BattleGround::Valid(), CameraMove::Valid()})
        EXPECT_TRUE(present);
    const BattleGround& ground = *BattleGround::Instance();
    EXPECT_LT(ground.MinX, ground.MaxX);
    EXPECT_LT(ground.MinY, ground.MaxY);
    EXPECT_LT(ground.ceilLine, ground.MaxY);
    EXPECT_TRUE(ground.battleCamera);
    EXPECT_GE(SpawnPoint::pointList.size(), 4u);
    for (SpawnPoint* point : SpawnPoint::pointList) {
        EXPECT_GT(point->GetPos().x, DFloat(ground.MinX));
        EXPECT_LT(point->GetPos().x, DFloat(ground.MaxX));
    }
    // Every ground set itself up with its row and tag; the other elements
    // registered beside them.
    const auto& elements = ElemManager::Instance()->GetElemList();
    int grounds = 0;
    for (Element* element : elements) {
        if (auto* g = dynamic_cast<Ground*>(element)) {
            ++grounds;
            EXPECT_TRUE(g->csv);
            EXPECT_EQ(g->gameObject()->Tag(), "Ground");
        }
    }
    EXPECT_GE(grounds, 5);

    Frame();
    BattleManager* manager = BattleManager::Instance();
    manager->blackboard.remainFrame = 40;
    int steps = 0;
    // Where the players are after the step that brought them in.
    std::vector<DVector2> entered;
    struct Count {
        int* n;
        std::vector<DVector2>* entered;
        void On()
        {
            if (++*n != 1)
                return;
            for (Player* p : PlayerManager::Instance()->GetAllPlayers())
                entered->push_back(p->GetComponent<KRBodyComponent>()->PhysicsBody()->Position());
        }
    } count{&steps, &entered};
    Messenger::AddListener(MessengerType::LockstepTick, &count, &Count::On);
    Send(1, {{31, 7}, {32, 8}});
    Send(45);
    ASSERT_TRUE(RunUntil([&] { return manager->battleEnd(); }, 1000));
    EXPECT_EQ(steps, 40);
    EXPECT_EQ(GameTimer::Instance().frameCount, 40);
    EXPECT_EQ(SentOf<gateproto::SendGameResultReq>(), 1);
    EXPECT_EQ(LastSent<gateproto::SendGameResultReq>()->results_size(), 2);
    // Both players entered at spawn points of this map (one step of gravity
    // moves them by less than a unit) and are still inside the arena.
    ASSERT_EQ(entered.size(), 2u);
    for (const DVector2& at : entered)
        EXPECT_TRUE(std::any_of(SpawnPoint::pointList.begin(), SpawnPoint::pointList.end(),
                                [&](SpawnPoint* s) {
                                    return DFloat::Abs(s->GetPos().x - at.x) < DFloat(1) &&
                                           DFloat::Abs(s->GetPos().y - at.y) < DFloat(1);
                                }))
            << at.x.ToString() << ", " << at.y.ToString();
    for (Player* p : PlayerManager::Instance()->GetAllPlayers()) {
        const DVector2 at = p->GetComponent<KRBodyComponent>()->PhysicsBody()->Position();
        EXPECT_GE(at.x, DFloat(ground.MinX));
        EXPECT_LE(at.x, DFloat(ground.MaxX));
        EXPECT_GE(at.y, DFloat(ground.MinY));
        EXPECT_LE(at.y, DFloat(ground.MaxY));
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, BattleMapSceneTest, ::testing::Values(1, 2, 3));

} // namespace
} // namespace battletest
