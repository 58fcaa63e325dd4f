/*
 * Runs an on/off timer that moves a body between its place and a parking spot, and dazes a
 * character that touches it. Tick drives the switches through SetIsEnable, which keeps the flag
 * and the body's position in step. OnEnter stops the character and adds three effects of equal
 * length. Record stores the flag and both timers, and Restore derives the body's position from the
 * flag.
 */
#include "battle/elements/PowerGrid.h"

#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/StateTrace.h"
#include "battle/buffs/AcceleratedSpeedScale.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/Dizzy.h"
#include "battle/buffs/ElemPowerGrid.h"
#include "battle/elements/ContactRules.h"
#include "battle/elements/PowerGridMmt.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "engine/GameObject.h"

#include <stdexcept>

void PowerGrid::OnAwake()
{
    SElement::OnAwake();
    if (!body)
        return;
    body->gameObject()->SetTag("PowerGrid");
    auto* physics = body->PhysicsBody();
    physics->AddOnCollision([this](auto* self, auto* other, auto* contact) { return OnEnter(self, other, contact); });
    m_dizzyTime = DFloat(dizzyTime);
    m_speedDecayFactor = DFloat(speedDecayFactor);
    m_cycletime = DFloat(cycletime);
    m_delay = DFloat(delay);
    // Must be read before Init, which may park the body; read afterwards, it could hold the
    // parking spot as the grid's place.
    m_collisionPos = physics->Position();
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Add(this);
    Init(isShowAtBegin);
}

void PowerGrid::OnDestroy()
{
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Remove(this);
    SElement::OnDestroy();
}

void PowerGrid::SetIsEnable(bool value)
{
    _isEnable = value;
    SetBodyEnable(value);
}

// Restarts the cycle in the given state but leaves the start delay alone.
void PowerGrid::Init(bool isShow)
{
    SetIsEnable(isShow);
    m_curCycTime = DFloat::Zero;
}

void PowerGrid::SetBodyEnable(bool enable)
{
    if (!body || !body->body)
        return;
    // The body is moved, not removed, so its collision callback stays attached while the grid is
    // off.
    body->body->SetPosition(enable ? m_collisionPos : DVector2(ParkedAt, ParkedAt));
    body->SyncRenderImmediately();
}

void PowerGrid::Tick()
{
    const DFloat dt = GameTimer::Instance().deltaTime;
    // The step that uses up the delay returns too, and its excess is dropped: with a delay of 2
    // and steps of 0.5, four steps pass and the fifth is the first to count towards the cycle.
    if (m_delay > DFloat::Zero) {
        m_delay -= dt;
        return;
    }
    m_curCycTime += dt;
    if (m_curCycTime > m_cycletime) {
        // Keeps the remainder instead of resetting to zero, so the rhythm does not drift. With a
        // cycletime of 5 and steps of 0.5, the first switch comes at 5.5 and leaves 0.5, and later
        // ones follow every 10 steps.
        m_curCycTime -= m_cycletime;
        SetIsEnable(!_isEnable);
    }
}

bool PowerGrid::OnEnter(KestrowPhysics::Dynamics::Fixture*, KestrowPhysics::Dynamics::Fixture* other,
                        KestrowPhysics::Dynamics::Contacts::Contact*)
{
    // Contacts that begin while the world is being restored must not add effects.
    if (GameTimer::Instance().restoreWorld)
        return true;
    Player* player = ContactRules::BodyFixturePlayer(other);
    if (player == nullptr)
        return true;
    // A character already carrying the grid's sign is left alone, so a renewed contact neither
    // stops it again nor stacks another daze.
    if (player->buffManager.Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_PowerGrid))
        return true;
    if (Movement* movement = player->comRef.movement.get())
        movement->SetVelocity(DVector2::Zero());
    // All three effects get m_dizzyTime, so the daze, the weaker vertical acceleration and the
    // grid's own buff are given the same duration.
    player->buffManager.Make<Buffs::Dizzy>(m_dizzyTime)->AddEffect();
    // Horizontal acceleration unchanged, vertical scaled down.
    player->buffManager.Make<Buffs::AcceleratedSpeedScale>(m_dizzyTime, DVector2(DFloat::One, m_speedDecayFactor))
        ->AddEffect();
    player->buffManager.Make<Buffs::ElemPowerGrid>(m_dizzyTime)->AddEffect();
    return true;
}

std::unique_ptr<IMemento> PowerGrid::Record()
{
    auto record = std::make_unique<PowerGridMmt>();
    record->id = id();
    record->isEnable = _isEnable;
    record->delay = DFloatMedium(m_delay);
    record->curCycTime = DFloatMedium(m_curCycTime);
    return record;
}

void PowerGrid::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const PowerGridMmt*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("PowerGrid.Restore: not a PowerGridMmt");
    // Places the body using m_collisionPos, so OnAwake must have run first. Init would not do
    // here, as it sets the cycle time to zero.
    SetIsEnable(record->isEnable);
    m_delay = record->delay.ToDFloat();
    m_curCycTime = record->curCycTime.ToDFloat();
}

void PowerGrid::AddToTrace(StateTrace& trace) const
{
    SElement::AddToTrace(trace);
    // The same three values as in the record.
    trace.Field("isEnable", _isEnable);
    trace.Field("delay", m_delay);
    trace.Field("curCycTime", m_curCycTime);
}
