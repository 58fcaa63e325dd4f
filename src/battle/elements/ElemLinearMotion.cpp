/*
 * Moves a body along a line by velocity, leaving the physics to carry it and LinearTrip to check
 * the trip on each tick. Awake converts the scene's values, Start fixes the origin and direction
 * and sets the body going, and Tick passes all of these to LinearTrip::Step. The origin and
 * direction are not recorded, so a restore relies on Start having run.
 */
#include "battle/elements/ElemLinearMotion.h"

#include "battle/elements/ElemLinearMotionMmt.h"
#include <stdexcept>

#include "battle/GameTicker.h"
#include "battle/StateTrace.h"
#include "battle/elements/LinearTrip.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "physics/components/KRBodyComponent.h"

void ElemLinearMotion::Awake()
{
    body = GetComponentInChildren<KRBodyComponent>(true);
    if (!body) {
        Engine::Debug::LogError("There is no KRBodyComponent on " + gameObject()->Name());
        return;
    }
    m_speed = DVector2(DFloat(speed.x), DFloat(speed.y));
    m_distance = DFloat(distance);
}

void ElemLinearMotion::Start()
{
    // Without a body the part stays inert.
    if (!body)
        return;
    auto* physics = body->PhysicsBody();
    // The origin that every later step is given, so it is read before the body is set moving.
    m_startPos = physics->Position();
    m_displacement = LinearTrip::Direction(m_speed, m_distance);
    physics->SetLinearVelocity(m_speed);
    if (GameTicker* ticker = GameTicker::Instance()) {
        ticker->Add(this);
        m_registered = true;
    }
}

void ElemLinearMotion::OnDestroy()
{
    if (GameTicker* ticker = GameTicker::Instance(); ticker && m_registered)
        ticker->Remove(this);
}

void ElemLinearMotion::Tick()
{
    // Looked up again on each tick, so a part whose component or body has gone does nothing.
    KRBodyComponent* component = body.Get();
    if (component != nullptr && component->body != nullptr)
        LinearTrip::Step(*component->body, m_startPos, m_displacement, m_speed, m_distance, isLoop);
}

std::unique_ptr<IMemento> ElemLinearMotion::Record()
{
    auto record = std::make_unique<ElemLinearMotionMmt>();
    KRBodyComponent* component = body.Get();
    if (component != nullptr && component->body != nullptr) {
        record->position = DVector2Medium(component->body->Position());
        record->velocity = DVector2Medium(component->body->LinearVelocity());
    }
    // Recorded besides the body's velocity, because Tick hands m_speed, not that velocity, to the
    // step.
    record->speed = DVector2Medium(m_speed);
    return record;
}

// Must come after Start, which would otherwise take the restored place as the origin and overwrite
// the restored velocity. A record of another type throws before anything changes.
void ElemLinearMotion::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const ElemLinearMotionMmt*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("ElemLinearMotion: not an ElemLinearMotionMmt");
    m_speed = record->speed.ToDVector2();
    KRBodyComponent* component = body.Get();
    if (component != nullptr && component->body != nullptr) {
        component->body->SetPosition(record->position.ToDVector2());
        component->body->SetLinearVelocity(record->velocity.ToDVector2());
    }
}

void ElemLinearMotion::AddToTrace(StateTrace& trace) const
{
    trace.Field("startPos", m_startPos);
    trace.Field("displacement", m_displacement);
}
