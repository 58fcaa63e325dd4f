/*
 * Gives thorns the same velocity-driven trip as the moving grounds, on top of what Thorns sets up.
 * The values derived in OnAwake stay fixed while Tick alone turns the body around. Record and
 * Restore carry just the body's motion, so a restored element must have woken at the same start to
 * continue the same trip.
 */
#include "battle/elements/MovingThorns.h"

#include "battle/GameTicker.h"
#include "battle/StateTrace.h"
#include "battle/elements/LinearTrip.h"
#include "battle/elements/MovingRecord.h"

#include <stdexcept>

void MovingThorns::OnAwake()
{
    Thorns::OnAwake();
    if (!body)
        return;
    // Step compares the body's velocity with this converted value, so the same value must be the
    // one given to the body below.
    m_speed = DVector2(DFloat(speed.x), DFloat(speed.y));
    m_distance = DFloat(distance);
    auto* physics = body->PhysicsBody();
    m_startPos = physics->Position();
    m_displacement = LinearTrip::Direction(m_speed, m_distance);
    physics->SetLinearVelocity(m_speed);
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Add(this);
}

void MovingThorns::OnDestroy()
{
    // Leaves the ticker before the base class tears down its part, so that no tick meets a
    // half-destroyed element.
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Remove(this);
    Thorns::OnDestroy();
}

void MovingThorns::Tick()
{
    // The body is looked up on each tick, and a missing one merely skips the step.
    if (body && body->body)
        LinearTrip::Step(*body->body, m_startPos, m_displacement, m_speed, m_distance, isLoop);
}

std::unique_ptr<IMemento> MovingThorns::Record()
{
    auto record = std::make_unique<MovingThornsMmt>();
    record->id = id();
    // Without a physics body the record keeps its default position and velocity and still carries
    // the id.
    if (body && body->body) {
        record->position = DVector2Medium(body->body->Position());
        record->velocity = DVector2Medium(body->body->LinearVelocity());
    }
    return record;
}

void MovingThorns::Restore(const IMemento& memento)
{
    // MomingGroundMmt has the same layout but is a separate class, so its records are refused
    // here.
    const auto* record = dynamic_cast<const MovingThornsMmt*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("MovingThorns.Restore: not a MovingThornsMmt");
    if (!body || !body->body)
        return;
    body->body->SetPosition(record->position.ToDVector2());
    body->body->SetLinearVelocity(record->velocity.ToDVector2());
}

void MovingThorns::AddToTrace(StateTrace& trace) const
{
    Thorns::AddToTrace(trace);
    trace.Field("startPos", m_startPos);
    trace.Field("displacement", m_displacement);
    // Start and direction are traced even without a body; position and velocity need one.
    if (body && body->body) {
        trace.Field("position", body->body->Position());
        trace.Field("velocity", body->body->LinearVelocity());
    }
}
