/*
 * Answers the physics contacts of a player's fixtures. Enter and stay both get a normal pointing
 * toward the player, let HandleCollision reflect the velocities, and then use GetPart to see
 * whether the foot or the balloon was touched. A foot on a ground leads to standOnGround, which
 * stores the ground's row in the bridge data; OnExit reads that row again for the fly scale after
 * take-off. The settings are class-wide, so InitConfig changes them for all players at once.
 */
#include "battle/collision/PlayerCollision.h"

#include "battle/GameTimer.h"
#include "battle/Team.h"
#include "battle/buffs/AccSpeedScalePlayer.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/FlySpeedScale.h"
#include "battle/elements/Ground.h"
#include "battle/player/Player.h"
#include "data/config/Constants.h"
#include "data/config/DefaultConfig.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/Fixture.h"

using KestrowPhysics::Common::FixedArray2;

void PlayerCollision::InitConfig()
{
    // Percentages are divided by 100 and milliseconds by 1000: a configured 80 becomes 0.8, and
    // 500 becomes half a second.
    Elasticity = DFloat(DefaultConfig::GetInt("Elasticity")) / DFloat(100);
    BallonColliderOffset = DFloat(DefaultConfig::GetInt("BallonColliderOffset"));
    FootColliderOffset = DFloat(DefaultConfig::GetInt("FootColliderOffset"));
    DecayFactorAfterHurt = DFloat(DefaultConfig::GetInt("DecayFactorAfterHurt")) / DFloat(100);
    DecayTimeAfterHurt = DFloat(DefaultConfig::GetInt("DecayTimeAfterHurt")) / DFloat(1000);
    // Set before the protect time, which is derived from it: with an elasticity of 0.8 the result
    // is 4 / 0.8 = 5 times PhysicsDeltaTime.
    PhysicsDeltaTime = DFloat::FromRaw(2184);
    // A zero (or missing) elasticity has no protect time of its own: the
    // previous one stays.
    if (Elasticity != DFloat(0))
        CollisionProtectTime = (DFloat(4) * PhysicsDeltaTime) / Elasticity;
}

PlayerCollision::PlayerCollision() : _self(std::make_shared<PlayerCollision*>(this)) {}

// The handlers share ownership of the pointer cell, so it outlives this object and they read null
// from then on.
PlayerCollision::~PlayerCollision() { *_self = nullptr; }

void PlayerCollision::Initialize(Player* player)
{
    // The base call comes first because the registration below reads owner.
    PlayerComponentBase::Initialize(player);
    RegistCollisionCallback(true);
    initialized = true;
}

void PlayerCollision::RegistCollisionCallback(bool setting)
{
    if (!setting) {
        // The stored fixture pointers are used here, so the fixtures must still exist when the
        // handlers are removed.
        for (const Registration& r : _registrations) {
            r.fixture->OnCollision.Remove(r.enter);
            r.fixture->OnStay.Remove(r.stay);
            r.fixture->OnSeparation.Remove(r.exit);
        }
        _registrations.clear();
        return;
    }
    // Without an owner, a movement or a body nothing is registered and no error is raised; the
    // call has to be made again once they exist.
    if (owner == nullptr || !owner->comRef.movement)
        return;
    Body* body = owner->comRef.movement->m_rigidbody();
    if (body == nullptr)
        return;
    std::shared_ptr<PlayerCollision*> self = _self;
    for (Fixture* fixture : body->FixtureList) {
        if (fixture->UserTag != Constants::PlayerTag)
            continue;
        Registration r{fixture, 0, 0, 0};
        // Once the part is gone the handler still answers true, so the contact is kept.
        r.enter = fixture->OnCollision.Add(
            [self](Fixture* a, Fixture* b, Contact* c) { return *self != nullptr ? (*self)->OnEnter(a, b, c) : true; });
        r.stay = fixture->OnStay.Add([self](Fixture* a, Fixture* b, Contact* c) {
            if (*self != nullptr)
                (*self)->OnStay(a, b, c);
        });
        r.exit = fixture->OnSeparation.Add([self](Fixture* a, Fixture* b) {
            if (*self != nullptr)
                (*self)->OnExit(a, b);
        });
        _registrations.push_back(r);
    }
}

DVector2 PlayerCollision::GetNormal(Fixture* self, Contact* contact)
{
    DVector2 normal;
    FixedArray2<DVector2> points;
    contact->GetWorldManifold(normal, points);
    normal = normal.Normalized();
    // The manifold normal runs from fixture A to fixture B, so it is turned round when this side
    // is A.
    if (self == contact->FixtureA)
        normal = -normal;
    return normal;
}

bool PlayerCollision::OnEnter(Fixture* self, Fixture* other, Contact* contact)
{
    // While the world is being restored, contacts are accepted without a bounce, damage or buffs,
    // which would otherwise change the restored state.
    if (GameTimer::Instance().restoreWorld)
        return true;
    const DVector2 normal = GetNormal(self, contact);
    Movement* movement = owner->comRef.movement.get();
    // Also true for a marshmallow, which bounces the player itself, so protect time and sound
    // apply there too.
    if (HandleCollision(true, self, other, contact, normal)) {
        // A bounce within a running protect time does not renew it.
        if (movement->collisiontime() == DFloat(0))
            movement->SetCollisiontime(CollisionProtectTime);
        if (owner->comRef.playerAudio)
            owner->comRef.playerAudio->PlaySound("Bounce");
    }
    const CollisionPart part = GetPart(self, contact);
    // Runs after the bounce on purpose of order: standOnGround sets the vertical speed to 0, so a
    // landing cancels the upward bounce just applied.
    if (part == CollisionPart::Foot && other->Body()->UserTag == Constants::GroundTag)
        standOnGround(normal, other->UserData.As<Ground>());
    if (part == CollisionPart::Ballon && other->UserTag == Constants::PlayerTag &&
        GetPart(other, contact) == CollisionPart::Foot) {
        // Another player's foot struck this player's balloon.
        if (Player* striker = other->UserData.As<Player>()) {
            // Teammates take no damage, but the slowdown below is given to both players in either
            // case.
            if (!Team::IsTeammate(owner, striker))
                owner->DoHurt(1, striker);
            owner->buffManager.Make<Buffs::AccSpeedScalePlayer>(DecayTimeAfterHurt, DecayFactorAfterHurt)->AddEffect();
            striker->buffManager.Make<Buffs::AccSpeedScalePlayer>(DecayTimeAfterHurt, DecayFactorAfterHurt)
                ->AddEffect();
        }
    }
    return true;
}

bool PlayerCollision::HandleCollision(bool isEnter, Fixture* self, Fixture* other, Contact* contact, DVector2 normal)
{
    const std::string& bodyTag = other->Body()->UserTag;
    // A marshmallow being entered bounces the player itself.
    if (Constants::isCollisionHandleAtElem(isEnter, bodyTag))
        return true;
    if (!Constants::hasCollistionEffect(bodyTag, other->UserTag))
        return false;
    // Entering contacts use the configured elasticity; windmills and contacts that last use 1, a
    // full reflection.
    const DFloat elasticity = isEnter && bodyTag != Constants::WindmillTag ? Elasticity : DFloat(1);
    Body* mine = self->Body();
    Body* theirs = other->Body();
    const DVector2 relSpeed = mine->LinearVelocity() - theirs->LinearVelocity();
    // Read once, before either body is moved, so both sides are pushed by the same depth.
    const DFloat penetration = contact->GetPenetration();
    RevertCollision(mine, normal, relSpeed, penetration, elasticity);
    // Both players are handled here, each with the normal pointing toward itself.
    if (bodyTag == Constants::PlayerTag)
        RevertCollision(theirs, -normal, -relSpeed, penetration, elasticity);
    return true;
}

void PlayerCollision::RevertCollision(Body* body, DVector2 normal, DVector2, DFloat penetration, DFloat elasticity)
{
    const DVector2 v = body->LinearVelocity();
    const DFloat d = DVector2::Dot(normal, v);
    // Acts only on a body moving into the surface. With normal (0, 1), velocity (3, -5) and
    // elasticity 1, d is -5 and the result is (3, 5); with 0.8 it is about (3, 4). Handling the
    // same contact again then finds d no longer negative and leaves the velocity alone.
    if (d < DFloat(0))
        body->SetLinearVelocity(v + normal * ((DFloat(1) + elasticity) * DFloat::Abs(d)));
    // Strictly deeper than the limit.
    if (penetration > PosRepairLimit)
        body->SetPosition(body->Position() + (normal * penetration) * PosRepairFactor);
}

PlayerCollision::CollisionPart PlayerCollision::GetPart(Fixture* fixture, const FixedArray2<DVector2>& points)
{
    const auto* polygon = dynamic_cast<const KestrowPhysics::Collision::Shapes::PolygonShape*>(fixture->Shape());
    if (polygon == nullptr || polygon->Vertices.empty())
        return CollisionPart::Other;
    // Highest and lowest vertices are picked in the body's local space and only then turned into
    // world points, so they stay the same two vertices when the body rotates.
    DVector2 top = polygon->Vertices[0];
    DVector2 bottom = polygon->Vertices[0];
    for (const DVector2& vertex : polygon->Vertices) {
        if (vertex.y > top.y)
            top = vertex;
        if (vertex.y < bottom.y)
            bottom = vertex;
    }
    // The height of the contact is the middle of its two points.
    const DFloat y = (points[0].y + points[1].y) * DFloat::Half;
    const Body* body = fixture->Body();
    top = body->GetWorldPoint(top);
    bottom = body->GetWorldPoint(bottom);
    // With the bottom at 100, the top at 300 and both offsets 40, a contact below 140 is Foot, one
    // above 260 is Ballon, and 140 to 260 inclusive is Other. Foot is tested first, so it wins
    // where the two bands overlap on a short polygon.
    if (y < bottom.y + FootColliderOffset)
        return CollisionPart::Foot;
    if (y > top.y - BallonColliderOffset)
        return CollisionPart::Ballon;
    return CollisionPart::Other;
}

PlayerCollision::CollisionPart PlayerCollision::GetPart(Fixture* fixture, Contact* contact)
{
    DVector2 normal;
    FixedArray2<DVector2> points;
    contact->GetWorldManifold(normal, points);
    return GetPart(fixture, points);
}

void PlayerCollision::standOnGround(DVector2 playerNormal, Ground* ground)
{
    // Only exactly straight up: one raw unit off in x is a wall, not a floor.
    if (playerNormal.x.GetRaw() != 0 || playerNormal.y.GetRaw() != DFloat::ONE || ground == nullptr)
        return;
    owner->isOnGround = true;
    owner->bridgeData.curOnGroundData = ground->csv;
    Movement* movement = owner->comRef.movement.get();
    movement->SetVelocity(DVector2(movement->velocity().x, DFloat(0)));
    // Landing ends the fly scale that an earlier take-off left behind.
    owner->buffManager.RemoveBuffs(BuffTypes::FlySpeedScale);
}

void PlayerCollision::OnStay(Fixture* self, Fixture* other, Contact* contact)
{
    const DVector2 normal = GetNormal(self, contact);
    HandleCollision(false, self, other, contact, normal);
    // Catches a landing that OnEnter did not make, for example when the foot reaches the ground
    // during a contact that began elsewhere on the body.
    if (other->Body()->UserTag == Constants::GroundTag && !owner->isOnGround &&
        GetPart(self, contact) == CollisionPart::Foot)
        standOnGround(normal, other->UserData.As<Ground>());
}

void PlayerCollision::OnExit(Fixture*, Fixture* other)
{
    if (other->Body()->UserTag != Constants::GroundTag)
        return;
    // If the foot still rests on another ground, a later OnStay can land the player again.
    owner->isOnGround = false;
    // The ground row stays in the bridge data; its fly scale lingers after
    // take-off.
    if (const auto& row = owner->bridgeData.curOnGroundData)
        owner->buffManager
            .Make<Buffs::FlySpeedScale>(DFloat(row->flyAffectTime) / DFloat(10),
                                        DFloat(row->accelerationFactorY) / DFloat(100))
            ->AddEffect();
}
