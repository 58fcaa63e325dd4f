/*
 * Runs a two-state cycle from the game tick. Once the delay is used up, Tick counts cycle time,
 * flips the target state at each full cycle through SetIsEnable, and lets UpdateChangeAni move the
 * alpha towards it. The body is hidden by moving it far away, not by disabling it, so Start must
 * note its place before anything parks it. The record holds the phase only; place and durations
 * come from the scene.
 */
#include "battle/elements/CyclicalHide.h"

#include "battle/elements/CyclicalHideMmt.h"

#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/StateTrace.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "physics/components/KRBodyComponent.h"

#include <stdexcept>

void CyclicalHide::Awake()
{
    m_renderers = GetComponentsInChildren<Engine::SpriteRenderer>(true);
    body = GetComponentInChildren<KRBodyComponent>(true);
    if (!body) {
        Engine::Debug::LogError("There is no KRBodyComponent on " + gameObject()->Name());
        return;
    }
    m_cycletime = DFloat(cycletime);
    m_changeInterval = DFloat(changeInterval);
    m_delay = DFloat(delay);
}

void CyclicalHide::Start()
{
    // Without a body the part stays inert.
    if (!body)
        return;
    if (GameTicker* ticker = GameTicker::Instance()) {
        ticker->Add(this);
        m_registered = true;
    }
    // Read before Init, which parks the body of a part that begins hidden; read afterwards, the
    // parking place would become its home.
    m_collisionPos = body->PhysicsBody()->Position();
    Init(isShowAtBegin);
}

void CyclicalHide::OnDestroy()
{
    if (GameTicker* ticker = GameTicker::Instance(); ticker && m_registered)
        ticker->Remove(this);
}

void CyclicalHide::Init(bool isShow)
{
    _isEnable = isShow;
    SetAlpha(isShow ? 1.0f : 0.0f);
    SetBodyEnable(_isEnable);
    m_curCycTime = DFloat::Zero;
    _isChanging = false;
}

// Moves the body only and leaves _isEnable alone, so the body can be away while the part is
// already turning on.
void CyclicalHide::SetBodyEnable(bool enable)
{
    KRBodyComponent* component = body.Get();
    if (component == nullptr || component->body == nullptr)
        return;
    component->body->SetPosition(enable ? m_collisionPos : DVector2(ParkedAt, ParkedAt));
}

// The body moves at one end of each fade: turning off parks it at the start, turning on brings it
// back at the end. Both branches read _isEnable, so the new state must be stored before this is
// called.
void CyclicalHide::SetIsChanging(bool value)
{
    if (value) {
        m_curChangeInterval = DFloat::Zero;
        _isChanging = true;
        if (!_isEnable)
            SetBodyEnable(false);
    } else {
        _isChanging = false;
        if (_isEnable)
            SetBodyEnable(true);
    }
}

void CyclicalHide::SetIsEnable(bool value)
{
    _isEnable = value;
    SetIsChanging(true);
}

void CyclicalHide::SetAlpha(float a)
{
    m_alpha = a;
    for (Engine::SpriteRenderer* renderer : m_renderers) {
        Engine::Color color = renderer->GetColor();
        color.a = a;
        renderer->SetColor(color);
    }
}

void CyclicalHide::Tick()
{
    const DFloat dt = GameTimer::Instance().deltaTime;
    // The tick that uses up the delay also returns, and its overshoot is not carried into the
    // cycle: a delay of 2 with steps of 0.5 takes four ticks, and the fifth is the first to count.
    if (m_delay > DFloat::Zero) {
        m_delay -= dt;
        return;
    }
    m_curCycTime += dt;
    if (m_curCycTime > m_cycletime) {
        // Subtracting keeps the overshoot, so flips do not drift: with a cycle of 5, a time of
        // 5.02 goes on from 0.02.
        m_curCycTime -= m_cycletime;
        SetIsEnable(!_isEnable);
    }
    // Every tick after the delay, so that a fade runs on tick by tick.
    UpdateChangeAni();
}

void CyclicalHide::UpdateChangeAni()
{
    if (!_isChanging)
        return;
    m_curChangeInterval += GameTimer::Instance().deltaTime;
    // Tested before the division: with an interval of zero, a positive time step ends the change
    // in the tick that began it, and nothing is divided by zero.
    if (m_curChangeInterval > m_changeInterval) {
        SetIsChanging(false);
        SetAlpha(_isEnable ? 1.0f : 0.0f);
        return;
    }
    const DFloat r = m_curChangeInterval / m_changeInterval;
    const float faded = static_cast<float>(r);
    // With an interval of 2 and 0.5 elapsed, r is 0.25: a part turning on has alpha 0.25, one
    // turning off 0.75.
    SetAlpha(_isEnable ? faded : 1.0f - faded);
}

std::unique_ptr<IMemento> CyclicalHide::Record()
{
    auto record = std::make_unique<CyclicalHideMmt>();
    record->isEnable = _isEnable;
    record->isChanging = _isChanging;
    record->delay = m_delay;
    record->curCycTime = m_curCycTime;
    record->curChangeInterval = m_curChangeInterval;
    return record;
}

void CyclicalHide::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const CyclicalHideMmt*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("CyclicalHide: not a CyclicalHideMmt");
    _isEnable = record->isEnable;
    _isChanging = record->isChanging;
    m_delay = record->delay;
    m_curCycTime = record->curCycTime;
    m_curChangeInterval = record->curChangeInterval;
    // Solid only while fully shown; the fade goes on from its time.
    SetBodyEnable(_isEnable && !_isChanging);
    // In mid-fade the alpha is left to the next UpdateChangeAni, which works it out from the
    // restored fade time.
    if (!_isChanging)
        SetAlpha(_isEnable ? 1.0f : 0.0f);
}

void CyclicalHide::AddToTrace(StateTrace& trace) const
{
    trace.Field("isEnable", _isEnable);
    trace.Field("isChanging", _isChanging);
    trace.Field("delay", m_delay);
    trace.Field("curCycTime", m_curCycTime);
    trace.Field("curChangeInterval", m_curChangeInterval);
}
