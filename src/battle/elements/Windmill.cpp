/*
 * Spins a body at constant speed and gives each character it hits a set of timed effects. OnEnter
 * filters the contact, lets Hit work out the shove, then applies the buffs and the velocity, all
 * buffs lasting m_duration. The windmill mark among them makes OnEnter ignore that character until
 * it ends. Snapshots hold only the body's angle, as the speed is set once in OnAwake.
 */
#include "battle/elements/Windmill.h"

#include "battle/GameTimer.h"
#include "battle/StateTrace.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/Dizzy.h"
#include "battle/buffs/ElemWindmill.h"
#include "battle/buffs/SpeedDrag.h"
#include "battle/buffs/SpeedLimitAdd.h"
#include "battle/elements/ContactRules.h"
#include "battle/elements/WindmillMmt.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "engine/GameObject.h"

#include <stdexcept>

void Windmill::OnAwake()
{
    SElement::OnAwake();
    if (!body)
        return;
    body->gameObject()->SetTag("Windmill");
    auto* physics = body->PhysicsBody();
    physics->AddOnCollision([this](auto* self, auto* other, auto* contact) { return OnEnter(self, other, contact); });
    m_windmillVelocity = DFloat(windmillVelocity);
    m_addVelocity = DFloat(addVelocity);
    m_duration = DFloat(duration);
    physics->SetAngularVelocity(m_windmillVelocity);
    // A body put to sleep by the physics would stop turning.
    physics->SetSleepingAllowed(false);
}

// With a turned normal of (0.6, -0.8), addVelocity 5 and duration 2, push is (3, -4), limit is (3,
// 4) and drag is 5 / 2 = 2.5, which takes the push's whole length back over the duration.
Windmill::Shove Windmill::Hit(DVector2 worldNormal, DVector2 velocity, DFloat addVelocity, DFloat duration)
{
    Shove shove;
    shove.push = ContactRules::AlongMotion(worldNormal, velocity) * addVelocity;
    shove.limit = DVector2::Abs(shove.push);
    shove.drag = shove.push.SqrtMagnitude() / duration;
    return shove;
}

bool Windmill::OnEnter(KestrowPhysics::Dynamics::Fixture*, KestrowPhysics::Dynamics::Fixture* other,
                       KestrowPhysics::Dynamics::Contacts::Contact* contact)
{
    if (GameTimer::Instance().restoreWorld)
        return true;
    Player* player = ContactRules::BodyFixturePlayer(other);
    if (player == nullptr)
        return true;
    // The mark is looked up by type, so a hit by one windmill also shields the character from the
    // others while it lasts.
    if (player->buffManager.Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_Windmill))
        return true;
    Movement* movement = player->comRef.movement.get();
    // Without movement there is no velocity to turn the shove along, so the character gets no daze
    // or mark either.
    if (movement == nullptr)
        return true;
    // Worked out before anything reaches the character: a zero duration
    // fails here and leaves the character as it was.
    const Shove shove = Hit(ContactRules::WorldNormal(*contact), movement->velocity(), m_addVelocity, m_duration);
    player->buffManager.Make<Buffs::Dizzy>(m_duration)->AddEffect();
    // The limit is raised before the velocity is added, so that the shove is not cut to the
    // ordinary limit.
    player->buffManager.Make<Buffs::SpeedLimitAdd>(m_duration, shove.limit)->AddEffect();
    movement->AddVelocity(shove.push);
    player->buffManager.Make<Buffs::SpeedDrag>(m_duration, shove.drag)->AddEffect();
    player->buffManager.Make<Buffs::ElemWindmill>(m_duration)->AddEffect();
    return true;
}

std::unique_ptr<IMemento> Windmill::Record()
{
    auto record = std::make_unique<WindmillMmt>();
    record->id = id();
    // Without a physics body the record keeps its default rotation, and Restore likewise leaves
    // the windmill alone.
    if (body && body->body)
        record->rotation = DFloatMedium(body->body->Rotation());
    return record;
}

void Windmill::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const WindmillMmt*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("Windmill.Restore: not a WindmillMmt");
    if (body && body->body)
        body->body->SetRotation(record->rotation.ToDFloat());
}

void Windmill::AddToTrace(StateTrace& trace) const
{
    SElement::AddToTrace(trace);
    if (body && body->body)
        trace.Field("rotation", body->body->Rotation());
}
