/*
 * Moves one player by gathering a velocity change in m_acceleration during Tick and adding it to
 * the body's velocity through SetVelocity, which applies the limits. Buttons come first, then
 * gravity, friction and drag, then the buffs' additions and scales, and last the wrap at the
 * arena's edges. After a dive the raised speed limits shrink back over several steps, so that
 * release state lives in members and travels through Record and Restore. Without a physics body,
 * reads give zero vectors and writes do nothing.
 */
#include "battle/movement/Movement.h"

#include "battle/BattleGround.h"
#include "battle/GameTimer.h"
#include "battle/SpawnPoint.h"
#include "battle/StateTrace.h"
#include "battle/movement/MovementMemento.h"
#include "battle/player/Player.h"
#include "data/DataCenter.h"
#include "data/config/DefaultConfig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "physics/Dynamics/Body.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/KRWorldComponent.h"

#include "PbCommon/PbCommon.pb.h"

#include <stdexcept>

namespace {

// (setting × (1 + bonus)) × dt: the order every client uses.
DFloat StepAmount(DFloat setting, DFloat bonus, DFloat dt) { return (setting * (DFloat(1) + bonus)) * dt; }

// setting × (1 + bonus) + add.
DFloat Limit(DFloat setting, DFloat bonus, DFloat add) { return (setting * (DFloat(1) + bonus)) + add; }

// Nothing held: the buttons of a player without an input part.
const InputData& NoInput()
{
    // One shared object whose flags are all false, so Tick can bind a reference to it instead of
    // testing for a missing input part at each button.
    static const InputData none;
    return none;
}

} // namespace

Movement::Movement() = default;

Movement::~Movement() = default;

void Movement::InitConfig()
{
    MaxSpeedLimitYUp = DFloat(DefaultConfig::GetInt("MaxSpeedLimitYUp"));
    MaxSpeedLimitYDown = DFloat(DefaultConfig::GetInt("MaxSpeedLimitYDown"));
    MaxSpeedLimitX = DFloat(DefaultConfig::GetInt("MaxSpeedLimitX"));
    SPMaxSpeedLimitX = DFloat(DefaultConfig::GetInt("SPMaxSpeedLimitX"));
    Gravity = DFloat(DefaultConfig::GetInt("Gravity"));
    AcceleratedSpeedX = DFloat(DefaultConfig::GetInt("AcceleratedSpeedX"));
    AcceleratedSpeedUp = DFloat(DefaultConfig::GetInt("AcceleratedSpeedUp"));
    SPAcceleratedSpeedDown = DFloat(DefaultConfig::GetInt("SPAcceleratedSpeedDown"));
    SPAcceleratedSpeedX = DFloat(DefaultConfig::GetInt("SPAcceleratedSpeedX"));
    InvertAcceleratedSpeedX = DFloat(DefaultConfig::GetInt("InvertAcceleratedSpeedX"));
    AllowTurnWithoutUp = DefaultConfig::GetBool("AllowTurnWithoutUp");
    SPMaxSpeedLimitYDown = DFloat(DefaultConfig::GetInt("SPMaxSpeedLimitYDown"));
    // The one setting read as a float, so the release may last a fraction of a second.
    SPReleaseTime = DFloat(DefaultConfig::GetFloat("SPReleaseTime"));
}

void Movement::Initialize(Player* player)
{
    PlayerComponentBase::Initialize(player);
    _bodyComponent = player != nullptr ? player->GetComponent<KRBodyComponent>() : nullptr;
    movementPrediction.Initialize(player);
}

KestrowPhysics::Dynamics::Body* Movement::m_rigidbody() const
{
    KRBodyComponent* component = _bodyComponent.Get();
    if (component == nullptr)
        return nullptr;
    // A body is built only in a collision world; without one there is none
    // yet (a player made outside a battle scene).
    if (!component->initialized && KRWorldComponent::Instance() == nullptr)
        return nullptr;
    // This may build the body although the method is const, so code that must not change anything
    // has to read the component's body itself.
    return component->PhysicsBody();
}

void Movement::SyncRender() const
{
    if (KRBodyComponent* component = _bodyComponent.Get())
        component->SyncRenderImmediately();
}

DVector2 Movement::velocity() const
{
    const KestrowPhysics::Dynamics::Body* body = m_rigidbody();
    return body != nullptr ? body->LinearVelocity() : DVector2();
}

DVector2 Movement::position() const
{
    const KestrowPhysics::Dynamics::Body* body = m_rigidbody();
    return body != nullptr ? body->Position() : DVector2();
}

void Movement::SetPosition(const DVector2& value)
{
    if (KestrowPhysics::Dynamics::Body* body = m_rigidbody())
        body->SetPosition(value);
}

// The lower bound makes the countdown in Tick end at exactly 0, which the button and gravity code
// compares against: 0.05 less a step of 0.1 becomes 0, not -0.05.
void Movement::SetCollisiontime(DFloat value) { m_collisiontime = DFloat::Clamp(value, DFloat(0), DFloat(2)); }

// More than a plain addition: the sum passes through SetVelocity, so it is limited, and outside a
// dive the call also advances a running release by one dt.
void Movement::AddVelocity(const DVector2& value) { SetVelocity(velocity() + value); }

void Movement::Tick()
{
    const DFloat dt = GameTimer::Instance().deltaTime;

    // Cleared before the buttons, since only Up or a dive sets it again; a leftover true would
    // switch gravity off for this step.
    ignoreGravity = false;
    const InputData& input = owner->comRef.inputHandle ? owner->comRef.inputHandle->curInput() : NoInput();
    // The buttons change only m_acceleration, so all four see the velocity from before this step.
    // Left and Right held together from a standstill cancel out.
    HandleButton(InputType::Left, input, dt);
    HandleButton(InputType::Right, input, dt);
    HandleButton(InputType::Up, input, dt);
    HandleButton(InputType::Down, input, dt);

    // Needs the finished sum of the buttons: friction acts only when no horizontal push was
    // gathered.
    ExtraProcess(dt);

    // Counted down after its readers, so the step in which it reaches 0 is still locked: with 0.05
    // left and dt 0.1, the buttons act again from the next step.
    SetCollisiontime(m_collisiontime - dt);

    const BridgeData& bridge = owner->bridgeData;
    // The addition comes before the scale and is scaled with the rest: 2 gathered, plus 1, at
    // scale 0.5 gives 1.5. Both apply during the collision time too.
    m_acceleration = m_acceleration + bridge.acceleratedSpeedAdd;
    m_acceleration.x = m_acceleration.x * bridge.acceleratedSpeedScale.x;
    m_acceleration.y = m_acceleration.y * bridge.acceleratedSpeedScale.y;

    // The button, gravity and friction amounts already contain dt, so the sum is a velocity change
    // and must not be multiplied by dt again.
    AddVelocity(m_acceleration);

    Wrap();

    // The buttons add to this value rather than set it, so it has to be zero again before the next
    // step.
    m_acceleration = DVector2(0, 0);
    // Written last, because SetVelocity above compares the previous tick's state with the current
    // one to notice that a dive has ended.
    lastHoldDown = owner->IsInDashState();
}

void Movement::HandleButton(InputType type, const InputData& input, DFloat dt)
{
    const bool onGround = owner->isOnGround;
    if (!input.GetByType(type) || m_collisiontime != DFloat(0))
        return;

    const ExteriorEffectManager& skin = owner->exteriorEffectManager;
    const DFloat flyAcc = skin.GetRealValue(PbCommon::E_Character_Fly_Acceleration_Add);
    const DFloat accX = StepAmount(AcceleratedSpeedX, flyAcc, dt);
    const DFloat spAccX = StepAmount(SPAcceleratedSpeedX, flyAcc, dt);
    const DFloat invAccX = StepAmount(InvertAcceleratedSpeedX, skin.GetRealValue(PbCommon::E_Turn_Speed_Add), dt);
    const DFloat accUp = StepAmount(AcceleratedSpeedUp, flyAcc, dt);
    const DFloat spAccDown =
        StepAmount(SPAcceleratedSpeedDown, skin.GetRealValue(PbCommon::E_Character_Dash_Acceleration_Add), dt);

    const bool dash = owner->IsInDashState();
    // A dive pushes sideways as well as down. The side comes from the animation part's intention,
    // as Left and Right do nothing during a dive; without that part it is left.
    if (type == InputType::Down && dash) {
        if (onGround)
            return;
        m_acceleration.y = m_acceleration.y - spAccDown;
        ignoreGravity = true;
        const bool right = owner->comRef.playerAnim && owner->comRef.playerAnim->IntentionRight();
        m_acceleration.x = right ? m_acceleration.x + spAccX : m_acceleration.x - spAccX;
        return;
    }
    if (type == InputType::Up && !dash) {
        m_acceleration.y = m_acceleration.y + accUp;
        ignoreGravity = true;
        return;
    }
    // Also stops Up during a dive and Down outside one, for instance when the energy has run out.
    if ((type != InputType::Left && type != InputType::Right) || dash)
        return;

    const bool left = type == InputType::Left;
    const DFloat dir(left ? -1 : 1);
    const DFloat vx = velocity().x;
    // Pushing against the motion uses the turning rate: Left at vx 50 takes invAccX, while Left at
    // vx 0 or -50 takes accX.
    const DFloat rate = ((left && vx > DFloat(0)) || (!left && vx < DFloat(0))) ? invAccX : accX;
    if (onGround) {
        DFloat factor(1);
        DFloat brake(0);
        // The ground's factor is a percentage, so 80 gives 0.8. Without ground data the push is
        // full, and a brake of 0 never blocks a turn.
        if (const auto& ground = owner->bridgeData.curOnGroundData) {
            factor = DFloat(ground->accelerationFactorX) / DFloat(100);
            brake = DFloat(ground->brakingSpeedLimit);
        }
        // Against the motion at or below the braking speed the button does
        // nothing: friction alone slows the player.
        if (dir * vx < DFloat(0) && DFloat::Abs(vx) <= brake)
            return;
        m_acceleration.x = m_acceleration.x + (dir * rate) * factor;
    } else {
        // In the air, steering needs Up held as well unless the setting allows turning without it.
        if (!AllowTurnWithoutUp && !input.GetByType(InputType::Up))
            return;
        m_acceleration.x = m_acceleration.x + dir * rate;
    }
}

void Movement::ExtraProcess(DFloat dt)
{
    const bool onGround = owner->isOnGround;
    // A running collision time suspends gravity, friction and drag along with the buttons, so the
    // body keeps its velocity apart from buffs and limits.
    if (m_collisiontime != DFloat(0))
        return;
    const BridgeData& bridge = owner->bridgeData;

    // A player resting on the ground gets no gravity unless something has already changed the
    // vertical sum.
    if (!ignoreGravity && (!onGround || m_acceleration.y != DFloat(0)))
        m_acceleration.y = m_acceleration.y + (-Gravity) * dt;

    // Only a net upward push is scaled; falling and diving keep their full strength.
    if (m_acceleration.y > DFloat(0))
        m_acceleration.y = bridge.flySpeedScale * m_acceleration.y;

    if (onGround) {
        const DFloat fr = bridge.curOnGroundData ? DFloat(bridge.curOnGroundData->friction) * dt : DFloat(0);
        const DVector2 v = velocity();
        if (m_acceleration.x == DFloat(0) && v.x != DFloat(0)) {
            const DFloat s(v.x > DFloat(0) ? 1 : -1);
            // Friction may stop the player but not reverse it. With fr 3, a speed of 2 is set to
            // 0, while 10 gets -3 and -10 gets +3, both ending at a magnitude of 7.
            if (s * v.x - fr <= DFloat(0))
                SetVelocity(DVector2(DFloat(0), v.y));
            else
                m_acceleration.x = m_acceleration.x - s * fr;
        }
    }

    const DFloat d = bridge.speedDrag * dt;
    if (d != DFloat(0)) {
        const DVector2 v = velocity();
        if (v.Magnitude() > d * d)
            m_acceleration = m_acceleration - v.Normalized() * d;
    }
}

void Movement::SetVelocity(const DVector2& value)
{
    KestrowPhysics::Dynamics::Body* body = m_rigidbody();
    if (body == nullptr)
        return;
    const DFloat dt = GameTimer::Instance().deltaTime;
    const BridgeData& bridge = owner->bridgeData;
    const ExteriorEffectManager& skin = owner->exteriorEffectManager;
    const DVector2 add = bridge.speedLimitAdd;
    const DFloat flySpeed = skin.GetRealValue(PbCommon::E_Character_Fly_Speed_Add);
    const DFloat dashSpeed = skin.GetRealValue(PbCommon::E_Character_Dash_Speed_Add);

    // The skin bonus scales the setting and the buff adds on top: 200 with a bonus of 0.1 and an
    // addition of 10 gives 230.
    DFloat limitX = Limit(MaxSpeedLimitX, flySpeed, add.x);
    const DFloat spLimitX = Limit(SPMaxSpeedLimitX, flySpeed, add.x);
    DFloat limitYUp = Limit(MaxSpeedLimitYUp, flySpeed, add.y);
    DFloat limitYDown = Limit(MaxSpeedLimitYDown, flySpeed, add.y);
    // The dive's downward limit takes the dash bonus, whereas its horizontal limit takes the
    // flying one.
    const DFloat spLimitYDown = Limit(SPMaxSpeedLimitYDown, dashSpeed, add.y);

    const bool onGround = owner->isOnGround;
    if (owner->IsInDashState()) {
        // A dive in the air may exceed the normal limits; a new dive leaves
        // a running release untouched.
        if (!onGround) {
            limitX = spLimitX;
            limitYDown = spLimitYDown;
        }
    } else {
        if (lastHoldDown) {
            // The dive ended after the previous tick: a speed above a normal
            // limit starts that axis's release from it.
            if (value.y < -limitYDown) {
                // The limits are magnitudes, hence the sign changes. With a normal limit of 200, a
                // dive limit of 300, a release time of 2 and value.y -260, the limit starts at 260
                // and shrinks by 30 a second, so a step of 0.1 leaves 257.
                currentLimtYDown = -value.y > spLimitYDown ? spLimitYDown : -value.y;
                spYReleaseDelta = (-limitYDown - value.y) / SPReleaseTime;
            }
            // One pair of fields serves both directions, because the horizontal limit is
            // symmetric.
            if (value.x > limitX) {
                currentLimtXDown = value.x > spLimitX ? spLimitX : value.x;
                spXReleaseDelta = (value.x - limitX) / SPReleaseTime;
            } else if (value.x < -limitX) {
                currentLimtXDown = -value.x > spLimitX ? spLimitX : -value.x;
                spXReleaseDelta = (-limitX - value.x) / SPReleaseTime;
            }
        }
        if (spYReleaseDelta > DFloat(0)) {
            currentLimtYDown = currentLimtYDown - spYReleaseDelta * dt;
            // Compared with the normal limit of this call, buffs included, so a raised limit can
            // end the release early: at 210 it stops once the normal limit is 220. The limit used
            // is never below the normal one.
            if (currentLimtYDown < limitYDown)
                spYReleaseDelta = DFloat(0);
            else
                limitYDown = currentLimtYDown;
        }
        if (spXReleaseDelta > DFloat(0)) {
            currentLimtXDown = currentLimtXDown - spXReleaseDelta * dt;
            if (currentLimtXDown < limitX)
                spXReleaseDelta = DFloat(0);
            else
                limitX = currentLimtXDown;
        }
    }

    // Scaled after the release, so the buff's scale also acts on a raised limit while the stored
    // release values stay unscaled.
    limitX = limitX * bridge.speedLimitScale.x;
    limitYUp = limitYUp * bridge.speedLimitScale.y;
    limitYDown = limitYDown * bridge.speedLimitScale.y;

    // A percentage again, for the horizontal limit only: 50 turns a limit of 200 into 100.
    if (bridge.curOnGroundData && onGround)
        limitX = (DFloat(bridge.curOnGroundData->maxspeedFatorX) / DFloat(100)) * limitX;

    body->SetLinearVelocity(
        DVector2(DFloat::Clamp(value.x, -limitX, limitX), DFloat::Clamp(value.y, -limitYDown, limitYUp)));

    // Runs after the body has its new velocity, and on every limited assignment, not just once per
    // tick.
    if (DataCenter::UIBlackBoard().SelectedRoomType() == PbCommon::E_Room_AI)
        movementPrediction.Prediction();
}

void Movement::Wrap()
{
    const BattleGround* ground = BattleGround::Instance();
    if (ground == nullptr)
        return;
    const DVector2 min(DFloat(ground->MinX), DFloat(ground->MinY));
    const DVector2 max(DFloat(ground->MaxX), DFloat(ground->MaxY));
    // Mirroring an edge about the centre gives the opposite edge. For an arena from 0 to 100 the
    // centre is 50, so 103 clamps to 100 and becomes 2 × 50 - 100 = 0.
    const DVector2 c = (min + max) * DFloat(0.5f);
    const DVector2 p = position();
    const DFloat cx = DFloat::Clamp(p.x, min.x, max.x);
    const DFloat cy = DFloat::Clamp(p.y, min.y, max.y);
    // Out by one edge, in exactly on the opposite one: the overshoot is
    // dropped.
    const DFloat x = cx != p.x ? DFloat(2) * c.x - cx : cx;
    const DFloat y = cy != p.y ? DFloat(2) * c.y - cy : cy;
    // The axes wrap independently and the velocity is kept, so the player flies on in the same
    // direction.
    if (cx != p.x || cy != p.y) {
        SetPosition(DVector2(x, y));
        SyncRender();
    }
}

void Movement::RandomPosition()
{
    SetPosition(SpawnPoint::GetOneSpawnPoint());
    SyncRender();
}

void Movement::GoFaraway()
{
    // The transform is set directly as well, so the object leaves the arena even when there is no
    // body.
    if (owner != nullptr)
        owner->transform()->SetPosition(Engine::Vector3(0.0f, 10000.0f, 0.0f));
    SetPosition(DVector2(DFloat(0), DFloat(10000)));
    // Keeps the next SetVelocity from starting a release out of a dive that was cut off here.
    lastHoldDown = false;
    spYReleaseDelta = DFloat(0);
}

std::unique_ptr<IMemento> Movement::Record()
{
    auto memento = std::make_unique<MovementMemento>();
    memento->position = position();
    memento->velocity = velocity();
    memento->collisiontime = m_collisiontime;
    memento->acceleration = DVector2Medium(m_acceleration);
    memento->ignoreGravity = ignoreGravity;
    memento->lastHoldDown = lastHoldDown;
    memento->spYReleaseDelta = spYReleaseDelta;
    memento->spXReleaseDelta = spXReleaseDelta;
    memento->currentLimtYDown = currentLimtYDown;
    memento->currentLimtXDown = currentLimtXDown;
    return memento;
}

void Movement::Restore(const IMemento& memento)
{
    // Checked before the first write, so a wrong record throws and leaves the state as it was.
    const auto* record = dynamic_cast<const MovementMemento*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("Movement::Restore: not a MovementMemento");
    if (KestrowPhysics::Dynamics::Body* body = m_rigidbody()) {
        // Written past SetVelocity, which would clamp the recorded velocity by the current limits
        // and advance the release.
        body->SetPosition(record->position.ToDVector2());
        body->SetLinearVelocity(record->velocity.ToDVector2());
    }
    SetCollisiontime(record->collisiontime.ToDFloat());
    // This and the values below are optional in the record; an absent one keeps the current value.
    if (record->acceleration)
        m_acceleration = record->acceleration->ToDVector2();
    ignoreGravity = record->ignoreGravity.value_or(ignoreGravity);
    lastHoldDown = record->lastHoldDown.value_or(lastHoldDown);
    spYReleaseDelta = record->spYReleaseDelta.value_or(spYReleaseDelta);
    spXReleaseDelta = record->spXReleaseDelta.value_or(spXReleaseDelta);
    currentLimtYDown = record->currentLimtYDown.value_or(currentLimtYDown);
    currentLimtXDown = record->currentLimtXDown.value_or(currentLimtXDown);
}

void Movement::AddToTrace(StateTrace& trace) const
{
    // Reading the trace builds nothing: a body not yet built reads as none.
    const KRBodyComponent* component = _bodyComponent.Get();
    const KestrowPhysics::Dynamics::Body* body =
        component != nullptr && component->initialized ? component->body : nullptr;
    // A missing body still writes both fields, as zero vectors, so the trace has the same fields
    // in the same order either way.
    trace.Field("position", body != nullptr ? body->Position() : DVector2());
    trace.Field("velocity", body != nullptr ? body->LinearVelocity() : DVector2());
    trace.Field("collisiontime", m_collisiontime);
    trace.Field("acceleration", m_acceleration);
    trace.Field("ignoreGravity", ignoreGravity);
    trace.Field("lastHoldDown", lastHoldDown);
    trace.Field("spYReleaseDelta", spYReleaseDelta);
    trace.Field("spXReleaseDelta", spXReleaseDelta);
    trace.Field("currentLimtYDown", currentLimtYDown);
    trace.Field("currentLimtXDown", currentLimtXDown);
}
