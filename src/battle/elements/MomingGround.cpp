/*
 * Moves a ground along its trip by giving its body a velocity and letting the turn-around rule
 * change it on each tick. OnAwake converts the scene's float fields to fixed point, notes the
 * start and joins the ticker; OnDestroy leaves it. A snapshot needs only position and velocity,
 * since start, direction and distance come from OnAwake.
 */
#include "battle/elements/MomingGround.h"

#include "battle/GameTicker.h"
#include "battle/StateTrace.h"
#include "battle/elements/LinearTrip.h"
#include "battle/elements/MovingRecord.h"

#include <stdexcept>

void MomingGround::OnAwake()
{
    Ground::OnAwake();
    if (!body)
        return;
    m_speed = DVector2(DFloat(speed.x), DFloat(speed.y));
    m_distance = DFloat(distance);
    auto* physics = body->PhysicsBody();
    // Taken before the body gets its velocity, as LinearTrip::Step measures the distance travelled
    // from here.
    m_startPos = physics->Position();
    m_displacement = LinearTrip::Direction(m_speed, m_distance);
    // A body at rest is left at rest by Step, so this push is what starts the trip.
    physics->SetLinearVelocity(m_speed);
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Add(this);
}

void MomingGround::OnDestroy()
{
    // Runs also for a ground that had no body and therefore never joined the ticker.
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Remove(this);
    Ground::OnDestroy();
}

void MomingGround::Tick()
{
    if (body && body->body)
        LinearTrip::Step(*body->body, m_startPos, m_displacement, m_speed, m_distance, isLoop);
}

std::unique_ptr<IMemento> MomingGround::Record()
{
    auto record = std::make_unique<MomingGroundMmt>();
    record->id = id();
    if (body && body->body) {
        record->position = DVector2Medium(body->body->Position());
        record->velocity = DVector2Medium(body->body->LinearVelocity());
    }
    return record;
}

void MomingGround::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const MomingGroundMmt*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("MomingGround.Restore: not a MomingGroundMmt");
    // Without a physics body there is nothing to restore, but a record of the wrong class has
    // already thrown.
    if (!body || !body->body)
        return;
    body->body->SetPosition(record->position.ToDVector2());
    // The velocity also carries the leg of the trip: speed means outward, -speed homeward, zero
    // stopped for good.
    body->body->SetLinearVelocity(record->velocity.ToDVector2());
}

void MomingGround::AddToTrace(StateTrace& trace) const
{
    Ground::AddToTrace(trace);
    trace.Field("startPos", m_startPos);
    trace.Field("displacement", m_displacement);
    if (body && body->body) {
        trace.Field("position", body->body->Position());
        trace.Field("velocity", body->body->LinearVelocity());
    }
}
