/*
 * Builds a battle scene in which real players, bodies and ground boxes share one collision world,
 * so that movement code can be tested without a running game. SetUp points the resources at the
 * source tree's assets, saves the class-wide settings, replaces them with known ones and creates
 * the world last. Tests then add players and blocks, and either tick single components or run
 * PhysicsStep. Clock, room type and settings belong to the whole process, so TearDown resets them
 * for the next test. Numbers are fixed-point with 16 fractional bits, which lets tests compare
 * exact raw values.
 */
#pragma once

// A collision world with character-like players on a test clock: each player
// is a real Player on an object tagged "Player" whose body carries a box
// polygon tagged "Player", the Player as its fixtures' user object. Grounds
// are static boxes tagged "Ground" with a Ground and a table row of their
// own. The movement, dash and collision settings are the test's own; the
// class-wide ones are put back afterwards.

#include "../BattleServicesSupport.h"

#include "battle/BattleGround.h"
#include "battle/GameTimer.h"
#include "battle/SpawnPoint.h"
#include "battle/collision/PlayerCollision.h"
#include "battle/elements/Ground.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "data/config/CSV_c_elem_ground.h"
#include "data/config/DefaultConfig.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "physics/Dynamics/Body.h"
#include "physics/Settings.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/KRBoxComponent.h"
#include "physics/components/KRPolygonComponent.h"
#include "physics/components/KRWorldComponent.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

// Raw values in failure messages.
inline void PrintTo(const DVector2& v, std::ostream* os)
{
    *os << "raw(" << v.x.GetRaw() << ", " << v.y.GetRaw() << ")";
}
// GoogleTest finds these printers by argument-dependent lookup, so they stand beside the number
// types in the global namespace and not in charactertest. Raw units show a difference of one unit
// that a rounded decimal would hide.
inline void PrintTo(const DFloat& v, std::ostream* os) { *os << "raw " << v.GetRaw(); }

namespace charactertest {

// Takes the stored integer, not a whole number: Raw(65536) equals DFloat(1) and Raw(32768) is 0.5.
inline DFloat Raw(std::int64_t raw) { return DFloat::FromRaw(raw); }
inline DVector2 RawV(std::int64_t x, std::int64_t y) { return DVector2(Raw(x), Raw(y)); }

// The step of a 50 ms frame interval: 0.05 truncated, raw 3276.
inline constexpr std::int64_t kDt = 3276;

// A derived fixture calls CharacterTest::SetUp first in its own SetUp, because players and blocks
// are added to the world made there and players start with the settings chosen there.
class CharacterTest : public battletest::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        Engine::Debug::SetEchoToStderr(false);
        const char* source = std::getenv("QUORVEL_SOURCE_DIR");
        // Read before SetRoot replaces it, since TearDown needs the old root to put back.
        previousRoot = Engine::Resources::Root();
        // Without the environment variable the assets are looked up under the current directory,
        // so the test program must then be started from the source root.
        Engine::Resources::SetRoot(std::filesystem::path(source != nullptr ? source : ".") / "assets");
        DefaultConfig::Unload();
        // Has to run before UseTestSettings; the other way round the test values would be saved
        // and later restored as if they were the old ones.
        SaveSettings();
        UseTestSettings();
        KestrowPhysics::Settings::Silent = false;
        KRBodyComponent::SetPlayerResolver({});
        // The list is class-wide, so points left by another test would still be in it. Movement
        // tests rely on it being empty when they ask for a random position.
        SpawnPoint::pointList.clear();
        GameTimer::Instance().Initialize();
        GameTimer::Instance().SetRestoreWorldState(false);
        // Set after Initialize, so this step holds whatever Initialize leaves in the field.
        // Fixtures that need another step assign it again after this SetUp.
        GameTimer::Instance().deltaTime = Raw(kDt);
        // In this room type the velocity setter does not draw the predicted path. Tests of that
        // path select E_Room_AI themselves.
        DataCenter::UIBlackBoard().SetSelectedRoomType(PbCommon::E_Room_Single);
        world = Engine::GameObject::Create("World")->AddComponent<KRWorldComponent>();
    }

    void TearDown() override
    {
        GameTimer::Instance().Initialize();
        GameTimer::Instance().SetRestoreWorldState(false);
        DataCenter::UIBlackBoard().SetSelectedRoomType(static_cast<PbCommon::ERoomType>(0));
        // The settings are static members and outlive the test's objects; without this step a test
        // that changes one, such as a release time of 0, would change the tests run after it.
        RestoreSettings();
        ServicesTest::TearDown();
        DefaultConfig::Unload();
        Engine::Resources::SetRoot(previousRoot);
        Engine::Debug::SetEchoToStderr(true);
    }

    // The values of the game's defaults file, set directly.
    static void UseTestSettings()
    {
        Movement::MaxSpeedLimitYUp = DFloat(400);
        Movement::MaxSpeedLimitYDown = DFloat(550);
        Movement::MaxSpeedLimitX = DFloat(450);
        Movement::Gravity = DFloat(700);
        Movement::AcceleratedSpeedX = DFloat(900);
        Movement::AcceleratedSpeedUp = DFloat(1500);
        Movement::SPAcceleratedSpeedDown = DFloat(2400);
        Movement::SPAcceleratedSpeedX = DFloat(1200);
        Movement::InvertAcceleratedSpeedX = DFloat(1800);
        Movement::AllowTurnWithoutUp = false;
        Movement::SPMaxSpeedLimitYDown = DFloat(1100);
        Movement::SPMaxSpeedLimitX = DFloat(800);
        Movement::SPReleaseTime = Raw(32768); // 0.5
        // Just under 0.8: 0.8 × 65536 is 52428.8 and the fraction is cut off.
        PlayerCollision::Elasticity = Raw(52428);
        PlayerCollision::BallonColliderOffset = DFloat(40);
        PlayerCollision::FootColliderOffset = DFloat(40);
        PlayerCollision::CollisionProtectTime = Raw(10920);
    }

    // A player whose box reaches halfWidth to each side and halfHeight up
    // and down from its position.
    Player* MakePlayer(std::uint32_t id, DVector2 position, float halfWidth = 20.0f, float halfHeight = 50.0f)
    {
        // The object, its shape and its components are built first, then Player::Initialize runs,
        // and the position comes last because the body is reached through comRef.movement. The
        // returned pointer is borrowed; the caller does not delete it.
        Engine::GameObject* object = Engine::GameObject::Create("Player" + std::to_string(id));
        object->SetTag("Player");
        Engine::GameObject* shape = Engine::GameObject::Create("Shape", object->transform());
        shape->SetTag("Player");
        auto* polygon = shape->AddComponent<KRPolygonComponent>();
        // Corners run counter-clockwise from the lower left, relative to the object. The defaults
        // give a box 40 wide and 100 high.
        polygon->Vertices = {
            {-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {halfWidth, halfHeight}, {-halfWidth, halfHeight}};
        // Player shapes count from 100 upward and blocks from 1, so player 1 has ID 101 and the
        // two ranges stay apart for up to 100 blocks.
        polygon->ID = static_cast<int>(100 + id);
        auto* bodyComponent = object->AddComponent<KRBodyComponent>();
        auto* player = object->AddComponent<Player>();
        // Ties the body to its Player, so that code that is handed only a body or fixture can get
        // back to the player. MakeBlock does the same with a Ground.
        bodyComponent->additionInfo = KestrowPhysics::Common::UserObject::Of(player);
        PlayerPrepareInfo info;
        info.playerId = id;
        info.hp = 3;
        player->Initialize(info, nullptr);
        player->comRef.movement->m_rigidbody()->SetPosition(position);
        return player;
    }

    // A static box of the given tag whose top edge is at top; for "Ground"
    // it carries a Ground with its own table row.
    KestrowPhysics::Dynamics::Body* MakeBlock(const std::string& tag, DFloat centerX, DFloat top,
                                              CSV_c_elem_ground::RowPtr row = nullptr)
    {
        Engine::GameObject* object = Engine::GameObject::Create(tag);
        object->SetTag(tag);
        auto* box = object->AddComponent<KRBoxComponent>();
        box->Size = Engine::Vector2(400.0f, 100.0f);
        // Pre-incremented, so the first block of a test gets ID 1.
        box->ID = ++blockIds;
        auto* bodyComponent = object->AddComponent<KRBodyComponent>();
        // The type and the user object are set on the component before its physics body is asked
        // for below.
        bodyComponent->Type = KestrowPhysics::Dynamics::BodyType::Static;
        if (tag == "Ground") {
            auto* ground = object->AddComponent<Ground>();
            // The default row has no friction, no braking limit and factors of 100 percent, so
            // such a ground leaves a player's acceleration and top speed unchanged.
            ground->csv = row != nullptr ? row : GroundRow(1, 0, 0, 100, 100);
            bodyComponent->additionInfo = KestrowPhysics::Common::UserObject::Of(ground);
        }
        KestrowPhysics::Dynamics::Body* body = bodyComponent->PhysicsBody();
        // The body's position is the centre of a box 100 high, so it lies 50 below the top edge.
        // With top 0 the centre is at -50 and the box reaches from -100 to 0, and 200 to either
        // side of centerX.
        body->SetPosition(DVector2(centerX, top - DFloat(50)));
        return body;
    }

    // The acceleration and speed factors are percentages: 100 means unchanged, 50 halves. Friction
    // is a deceleration per second, so 600 takes about 30 off the speed in a 50 ms step.
    static CSV_c_elem_ground::RowPtr GroundRow(int id, int friction, int braking, int accelerationFactorX,
                                               int maxspeedFatorX, int accelerationFactorY = 100,
                                               int flyAffectTime = 10)
    {
        auto row = std::make_shared<CSV_c_elem_ground>();
        row->groundId = id;
        row->friction = friction;
        row->brakingSpeedLimit = braking;
        row->accelerationFactorX = accelerationFactorX;
        row->maxspeedFatorX = maxspeedFatorX;
        row->accelerationFactorY = accelerationFactorY;
        row->flyAffectTime = flyAffectTime;
        return row;
    }

    // One simulation step's physics: exactly one fixed physics step.
    void PhysicsStep() { world->UpdatePhysics(KRWorldComponent::FixedDelta); }

    static KestrowPhysics::Dynamics::Body* BodyOf(Player* player) { return player->comRef.movement->m_rigidbody(); }

    // Set in SetUp and borrowed from its game object; null before that.
    KRWorldComponent* world = nullptr;
    int blockIds = 0;

private:
    // Holds the settings between SaveSettings and RestoreSettings. A setting that a test may
    // change needs a member here and a line in both methods.
    struct Saved {
        DFloat yUp, yDown, x, gravity, accX, accUp, spAccDown, spAccX, invAccX, spYDown, spX, release;
        bool allowTurn;
        DFloat elasticity, ballon, foot, decayFactor, decayTime, physicsDelta, protect;
    };
    void SaveSettings()
    {
        // Filled by position, so this list must keep the order of the members of Saved. Nearly all
        // of them are DFloat, and two swapped entries would compile and then restore each other's
        // value. The decay settings and PhysicsDeltaTime are kept too, although UseTestSettings
        // leaves them alone, so a test may change them.
        saved = {Movement::MaxSpeedLimitYUp,
                 Movement::MaxSpeedLimitYDown,
                 Movement::MaxSpeedLimitX,
                 Movement::Gravity,
                 Movement::AcceleratedSpeedX,
                 Movement::AcceleratedSpeedUp,
                 Movement::SPAcceleratedSpeedDown,
                 Movement::SPAcceleratedSpeedX,
                 Movement::InvertAcceleratedSpeedX,
                 Movement::SPMaxSpeedLimitYDown,
                 Movement::SPMaxSpeedLimitX,
                 Movement::SPReleaseTime,
                 Movement::AllowTurnWithoutUp,
                 PlayerCollision::Elasticity,
                 PlayerCollision::BallonColliderOffset,
                 PlayerCollision::FootColliderOffset,
                 PlayerCollision::DecayFactorAfterHurt,
                 PlayerCollision::DecayTimeAfterHurt,
                 PlayerCollision::PhysicsDeltaTime,
                 PlayerCollision::CollisionProtectTime};
    }
    void RestoreSettings() const
    {
        Movement::MaxSpeedLimitYUp = saved.yUp;
        Movement::MaxSpeedLimitYDown = saved.yDown;
        Movement::MaxSpeedLimitX = saved.x;
        Movement::Gravity = saved.gravity;
        Movement::AcceleratedSpeedX = saved.accX;
        Movement::AcceleratedSpeedUp = saved.accUp;
        Movement::SPAcceleratedSpeedDown = saved.spAccDown;
        Movement::SPAcceleratedSpeedX = saved.spAccX;
        Movement::InvertAcceleratedSpeedX = saved.invAccX;
        Movement::SPMaxSpeedLimitYDown = saved.spYDown;
        Movement::SPMaxSpeedLimitX = saved.spX;
        Movement::SPReleaseTime = saved.release;
        Movement::AllowTurnWithoutUp = saved.allowTurn;
        PlayerCollision::Elasticity = saved.elasticity;
        PlayerCollision::BallonColliderOffset = saved.ballon;
        PlayerCollision::FootColliderOffset = saved.foot;
        PlayerCollision::DecayFactorAfterHurt = saved.decayFactor;
        PlayerCollision::DecayTimeAfterHurt = saved.decayTime;
        PlayerCollision::PhysicsDeltaTime = saved.physicsDelta;
        PlayerCollision::CollisionProtectTime = saved.protect;
    }
    Saved saved{};
    std::filesystem::path previousRoot;
};

} // namespace charactertest
