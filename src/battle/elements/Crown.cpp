/*
 * Runs a crown's life from creation through drawing and pick-up to respawn, pooling or
 * destruction. Initialize parks a new crown switched off; Rebirth, CreateByPlayer or Restore
 * brings it into play. Contacts choose the aim or call Dead, while Tick counts the timers down and
 * moves the crown by setting its body's velocity. m_isVaild says whether the crown is in play and
 * m_isRegisterTick whether its step runs; the two differ for an area crown waiting to respawn.
 * Record and Restore carry this state over, with the aim stored as a player id and resolved later.
 */
#include "battle/elements/Crown.h"

#include "battle/BattleGround.h"
#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/StateTrace.h"
#include "battle/elements/CrowDieAni.h"
#include "battle/elements/CrownMmt.h"
#include "battle/elements/ElemManager.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/config/Constants.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/Fixture.h"
#include "random/BattleRandom.h"

#include <stdexcept>

using KestrowPhysics::Dynamics::Body;
using KestrowPhysics::Dynamics::Fixture;
using KestrowPhysics::Dynamics::Contacts::Contact;

namespace {

// Where a dead crown waits.
constexpr int kParkedAt = 9999;

// Skin effect types that raise the draw speed limit and the pull.
constexpr int kStarFlySpeedAdd = 2;
constexpr int kStarFlyAccelerationAdd = 13;

// A crown object from the crown template under the battle ground; none
// (logged) when the template or its Crown is missing.
Crown* InstantiateCrown()
{
    auto source = Engine::Resources::Load<Engine::Template>(Crown::ResPath);
    if (!source) {
        Engine::Debug::LogError("Crown: the crown template \"" + Crown::ResPath + "\" is missing");
        return nullptr;
    }
    BattleGround* ground = BattleGround::Instance();
    Engine::GameObject* object = Engine::Instantiate(source, ground != nullptr ? ground->transform() : nullptr);
    Crown* crown = object != nullptr ? object->GetComponent<Crown>() : nullptr;
    if (crown == nullptr)
        Engine::Debug::LogError("Crown: the crown template \"" + Crown::ResPath + "\" has no Crown");
    return crown;
}

} // namespace

int Crown::FixtureIdOffset(std::uint64_t id)
{
    // Added as unsigned 32-bit values, so a large id wraps round instead of overflowing a signed
    // int; only the low 32 bits of the id count.
    return static_cast<int>(static_cast<std::uint32_t>(FixtureIdBase) + static_cast<std::uint32_t>(id));
}

Crown* Crown::CreateByPlayer(DVector2 startSpeed, DVector2 position)
{
    ElemManager* registry = ElemManager::Instance();
    // A pooled crown is preferred. It is not initialized again, so it keeps the handlers and
    // timers from its first use.
    Crown* crown = registry != nullptr ? registry->m_crownPool.TryGetObject() : nullptr;
    if (crown == nullptr) {
        crown = InstantiateCrown();
        if (crown == nullptr)
            return nullptr;
        crown->m_creator = Creator::Player;
        crown->Initialize(true);
    }
    Body* physics = crown->PhysicsBody();
    // Without a physics body the crown is returned as it is, still switched off and not launched.
    if (physics == nullptr)
        return crown;
    crown->SetIsVaild(true);
    // Switching on does not move a crown, so it has to be brought back from its parking place; the
    // render sync follows the new position so that it isn't drawn at the old one.
    physics->SetPosition(position);
    crown->body->SyncRenderImmediately();
    crown->SetVelocity(startSpeed);
    // While this timer runs, pick areas and players are ignored, so a crown just thrown can't be
    // taken back at once.
    crown->m_protectedTimer->Reset(crown->m_protectedTime);
    crown->RegisterTick();
    return crown;
}

Crown* Crown::CreateForRestore(std::uint64_t id)
{
    Crown* crown = InstantiateCrown();
    if (crown == nullptr)
        return nullptr;
    crown->m_creator = Creator::Player;
    // Set before Initialize, which derives the fixture IDs from m_id and is told not to generate a
    // new one. The crown comes back parked until Restore fills it in.
    crown->m_id = id;
    crown->Initialize(false);
    return crown;
}

void Crown::Initialize(bool isGenerateId)
{
    DElement::Initialize(isGenerateId);
    if (!body)
        return;
    // The body copies the user object, the tag and the fixture IDs when it
    // is built, which the handlers below ask for.
    body->additionInfo = KestrowPhysics::Common::UserObject::Of(this);
    body->gameObject()->SetTag("Crown");
    body->fixtureIdOffset = FixtureIdOffset(m_id);
    Body* physics = body->PhysicsBody();
    // The handlers hold a bare this pointer, so OnDestroy has to remove them by these tokens.
    m_enterToken = physics->AddOnCollision(
        [this](Fixture* self, Fixture* other, Contact* contact) { return OnEnter(self, other, contact); });
    m_stayToken =
        physics->AddOnStay([this](Fixture* self, Fixture* other, Contact* contact) { OnStay(self, other, contact); });
    m_exitToken = physics->AddOnSeparation([this](Fixture* self, Fixture* other) { OnExit(self, other); });
    // Starts parked and off; the caller decides when the crown comes into play.
    SetIsVaild(false);
    m_protectedTime = DFloat(protectedTime);
    m_protectedTimer = std::make_unique<Timer>(DFloat::Zero, nullptr);
    m_protectedTimer->Stop();
    // Fires only for a respawn: Dead starts it for area crowns, and Restore when time was left on
    // it.
    m_timer = std::make_unique<Timer>(DFloat::Zero, [this] { Rebirth(); });
    m_timer->Stop();
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Add(this);
}

void Crown::CreateByRect(DFloat cdtime, DVector2 min, DVector2 max)
{
    m_creator = Creator::CrownRect;
    Initialize(true);
    m_cdTime = cdtime;
    m_min = min;
    m_max = max;
    // Makes Dead wait m_cdTime and respawn the crown instead of pooling or destroying it.
    isAutoRebirth = true;
    // The first crown appears at once, without waiting for the cooldown.
    if (PhysicsBody() != nullptr)
        Rebirth();
}

void Crown::Rebirth()
{
    Body* physics = PhysicsBody();
    if (physics == nullptr)
        return;
    SetIsVaild(true);
    m_timer->Stop();
    BattleRandom& random = BattleRandom::Instance();
    // x is drawn before y; swapping the two calls would give another position from the same random
    // sequence.
    const DFloat x = random.Range(m_min.x, m_max.x);
    const DFloat y = random.Range(m_min.y, m_max.y);
    physics->SetPosition(DVector2(x, y));
    body->SyncRenderImmediately();
    // The respawned crown lies still until a pick area draws it or something pushes it.
    SetVelocity(DVector2::Zero());
}

void Crown::Dead()
{
    // Two contacts of one physics step may both end the crown (two players,
    // a player and thorns): only the first counts.
    if (!m_isVaild)
        return;
    // Also parks the crown, so anything that needs its last position must run before Dead.
    SetIsVaild(false);
    UnRegisterTick();
    m_aim = nullptr;
    if (isAutoRebirth) {
        // Switched on again because the respawn timer is counted down in Tick, which does nothing
        // while unregistered.
        RegisterTick();
        m_timer->Reset(m_cdTime);
        return;
    }
    ElemManager* registry = ElemManager::Instance();
    // Crowns made by players go back to the pool. If the pool does not take one, or there is no
    // registry, it leaves the ticker and is destroyed.
    if (m_creator == Creator::Player && registry != nullptr && registry->m_crownPool.Recollect(this))
        return;
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Remove(this);
    Engine::Destroy(gameObject());
}

void Crown::Tick()
{
    // The timer is gone after OnDestroy and missing before Initialize, so such a crown is skipped.
    if (!m_isRegisterTick || !m_timer)
        return;
    const DFloat dt = GameTimer::Instance().deltaTime;
    // May call Rebirth, so the position and velocity read below can already be those of the
    // respawned crown.
    m_timer->Tick(dt);
    m_protectedTimer->Tick(dt);

    Player* aim = m_aim.Get();
    // A dead player stops drawing the crown, which then brakes like a free one.
    if (aim != nullptr && aim->isDead) {
        m_aim = nullptr;
        aim = nullptr;
    }
    if (aim != nullptr && m_protectedTimer->isStop) {
        // Drawn towards the aim, no faster than maxSpeed.
        DVector2 dir = AimPosition(*aim) - position();
        dir.Normalize();
        DVector2 v = velocity() + (dir * pull) * dt;
        // Magnitude is the squared length here and SqrtMagnitude the length itself. With maxSpeed
        // 5, v = (6, 8) gives 100 > 25 and is scaled by 5 / 10 to (3, 4).
        if (v != DVector2::Zero() && v.Magnitude() > maxSpeed * maxSpeed)
            v = v * (maxSpeed / v.SqrtMagnitude());
        SetVelocity(v);
    } else {
        const DVector2 v = velocity();
        if (v != DVector2::Zero()) {
            // Braking that would turn the crown round stops it instead.
            DVector2 w = v - (v.Normalized() * DFloat(Constants::CrownDrag)) * dt;
            if (DVector2::Dot(v, w) < DFloat::Zero)
                w = DVector2::Zero();
            SetVelocity(w);
        }
    }
    // At rest with nothing to count down, the step switches itself off; touching a pick area
    // switches it on again.
    if (velocity() == DVector2::Zero() && m_timer->isStop && m_protectedTimer->isStop)
        UnRegisterTick();

    // Last in the step because Dead may pool or destroy the crown. A crown exactly on the border
    // stays in play, and an area crown that leaves the field respawns after its cooldown.
    if (m_isVaild) {
        if (BattleGround* ground = BattleGround::Instance()) {
            const DVector2 p = position();
            if (p.x > DFloat(ground->MaxX) || p.x < DFloat(ground->MinX) || p.y > DFloat(ground->MaxY) ||
                p.y < DFloat(ground->MinY))
                Dead();
        }
    }
}

DVector2 Crown::AimPosition(const Player& aim)
{
    // The position of the player's body (what its movement reports).
    if (auto* component = aim.GetComponent<KRBodyComponent>())
        if (Body* physics = component->body)
            return physics->Position();
    return DVector2::Zero();
}

bool Crown::OnEnter(Fixture* self, Fixture* other, Contact* contact)
{
    // Contacts reported while the world is restored must not pick up or destroy a crown.
    if (GameTimer::Instance().restoreWorld)
        return true;
    // Taken or destroyed by an earlier contact of this physics step.
    if (!m_isVaild)
        return true;
    if (other->Body()->UserTag == "Thorns") {
        // Shown before Dead, which moves the transform the effect takes its position from.
        ShowDeathEffect();
        Dead();
        return true;
    }
    // During protection both player branches are skipped, and Collide ignores player bodies, so
    // the crown passes through them. A pick area entered in that time sets no aim until it is
    // entered again.
    const bool isProtected = !m_protectedTimer->isStop;
    if (other->UserTag == "PickArea" && !isProtected) {
        if (Player* player = other->UserData.As<Player>()) {
            // The pick area entered last wins: a second player's replaces the aim, and with it the
            // limit and the pull.
            m_aim = player;
            TakeAimSettings(*player);
            RegisterTick();
        }
    } else if (other->UserTag == "Player" && !isProtected) {
        if (Player* player = other->UserData.As<Player>())
            player->SetCrownCount(player->crownCount() + 1);
        // The crown is used up even when the fixture carries no Player to count it for.
        Dead();
        return true;
    }
    Collide(self, other, contact);
    return true;
}

void Crown::OnStay(Fixture* self, Fixture* other, Contact* contact)
{
    // A crown ended by an earlier contact of the same step is already parked and must not be
    // bounced.
    if (m_isVaild)
        Collide(self, other, contact);
}

void Crown::OnExit(Fixture*, Fixture* other)
{
    Player* aim = m_aim.Get();
    // Another player's pick area may leave without releasing the crown. After its own aim leaves,
    // the crown keeps its velocity and brakes in Tick.
    if (aim != nullptr && other->UserTag == "PickArea" && other->UserData.As<Player>() == aim)
        m_aim = nullptr;
}

void Crown::Collide(Fixture* self, Fixture* other, Contact* contact)
{
    const std::string& bodyTag = other->Body()->UserTag;
    // Players never deflect a crown; they draw it or take it.
    if (bodyTag == "Player" || !Constants::hasCollistionEffect(bodyTag, other->UserTag))
        return;
    Body* physics = PhysicsBody();
    if (physics == nullptr)
        return;
    const DVector2 normal = getNormal(self, other, contact);
    revertCollision(physics, normal, velocity() - other->Body()->LinearVelocity(), contact->GetPenetration(),
                    DFloat::One);
}

void Crown::TakeAimSettings(Player& aim)
{
    // The effects are added as a share of the base: a limit of 400 with 0.25 gives 500, and 0
    // leaves it at 400. The values are fixed here and not updated while the crown is drawn.
    maxSpeed =
        aim.prepareInfo.crownDrawSpeedSLimit * (DFloat::One + aim.exteriorEffectManager.GetRealValue(kStarFlySpeedAdd));
    pull = aim.prepareInfo.crownDrawCrownForce *
           (DFloat::One + aim.exteriorEffectManager.GetRealValue(kStarFlyAccelerationAdd));
}

void Crown::ShowDeathEffect() const
{
    auto source = Engine::Resources::Load<Engine::Template>(AniPath);
    if (!source) {
        Engine::Debug::LogError("Crown: the death effect template \"" + AniPath + "\" is missing");
        return;
    }
    BattleGround* ground = BattleGround::Instance();
    Engine::GameObject* object = Engine::Instantiate(source, ground != nullptr ? ground->transform() : nullptr);
    if (object == nullptr)
        return;
    object->transform()->SetPosition(transform()->Position());
    if (auto* effect = object->GetComponent<CrowDieAni>())
        effect->Play();
}

// Null while the component or its physics body is missing; velocity and position then read as zero
// and SetVelocity does nothing.
Body* Crown::PhysicsBody() const { return body ? body->body : nullptr; }

DVector2 Crown::velocity() const
{
    Body* physics = PhysicsBody();
    return physics != nullptr ? physics->LinearVelocity() : DVector2::Zero();
}

void Crown::SetVelocity(DVector2 value)
{
    if (Body* physics = PhysicsBody())
        physics->SetLinearVelocity(value);
}

DVector2 Crown::position() const
{
    Body* physics = PhysicsBody();
    return physics != nullptr ? physics->Position() : DVector2::Zero();
}

void Crown::SetIsVaild(bool value)
{
    m_isVaild = value;
    gameObject()->SetActive(value);
    Body* physics = PhysicsBody();
    if (physics == nullptr)
        return;
    physics->SetEnabled(value);
    // Clearing the velocity keeps a parked crown from drifting. Transform and physics body are
    // both moved, so neither stays behind in the field. Switching on restores no position; that is
    // up to the caller.
    if (!value) {
        physics->SetLinearVelocity(DVector2::Zero());
        transform()->SetPosition(Engine::Vector3(static_cast<float>(kParkedAt), static_cast<float>(kParkedAt), 0.0f));
        physics->SetPosition(DVector2(kParkedAt, kParkedAt));
    }
}

std::unique_ptr<IMemento> Crown::Record()
{
    auto record = std::make_unique<CrownMmt>();
    record->id = m_id;
    record->position = position();
    record->velocity = velocity();
    record->creator = static_cast<std::int32_t>(m_creator);
    record->isVaild = m_isVaild;
    Player* aim = m_aim.Get();
    // Id 0 stands for no aim, which ResolveRestoredAim relies on.
    record->aim = aim != nullptr ? aim->id : 0;
    if (aim != nullptr) {
        record->maxSpeed = maxSpeed;
        record->pull = pull;
    }
    // A stopped timer is written as zero, and Restore reads zero as stopped.
    record->rebirthRemaining = m_timer && !m_timer->isStop ? m_timer->remainingTime : DFloat::Zero;
    record->protectedRemaining =
        m_protectedTimer && !m_protectedTimer->isStop ? m_protectedTimer->remainingTime : DFloat::Zero;
    return record;
}

void Crown::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const CrownMmt*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("Crown::Restore: not a CrownMmt");
    Body* physics = PhysicsBody();
    // Needs a crown that Initialize has finished with a body; otherwise nothing is restored.
    if (physics == nullptr || !m_timer)
        return;
    physics->SetPosition(record->position);
    physics->SetLinearVelocity(record->velocity);
    // Both are stopped first, so a countdown running before the restore doesn't go on when the
    // record has none.
    m_timer->Stop();
    m_protectedTimer->Stop();
    if (record->rebirthRemaining.ToDFloat() != DFloat::Zero)
        m_timer->Reset(record->rebirthRemaining);
    if (record->protectedRemaining.ToDFloat() != DFloat::Zero)
        m_protectedTimer->Reset(record->protectedRemaining);
    // Comes after position and velocity: a crown out of play is parked again and its velocity
    // cleared, while one in play keeps the recorded values.
    SetIsVaild(record->isVaild);
    // An area crown is restored before the players are back: its aim is
    // found once every entity is (ResolveRestoredAim).
    m_restoredAim = record->aim;
    m_restoredMaxSpeed = record->maxSpeed;
    m_restoredPull = record->pull;
    ResolveRestoredAim();
    // A player's crown recorded out of play was waiting for reuse, so it is offered to the pool
    // again.
    if (m_creator == Creator::Player && !m_isVaild)
        if (ElemManager* registry = ElemManager::Instance())
            registry->m_crownPool.Recollect(this);
}

void Crown::ResolveRestoredAim()
{
    // Empty once the aim has been settled, so further calls change nothing.
    if (!m_restoredAim)
        return;
    Player* aim = PlayerManager::Instance() != nullptr ? PlayerManager::Instance()->GetPlayer(*m_restoredAim) : nullptr;
    // The id is kept for a later call. An id of 0 does not wait and simply clears the aim.
    if (aim == nullptr && *m_restoredAim != 0)
        return; // not back yet
    m_aim = aim;
    // Without our writer's extension, limit and pull follow from the aim as
    // when its pick area first touched the crown.
    if (aim != nullptr) {
        TakeAimSettings(*aim);
        // Recorded values replace the ones just computed, as the player's effects may have changed
        // since the crown was touched.
        maxSpeed = m_restoredMaxSpeed.value_or(maxSpeed);
        pull = m_restoredPull.value_or(pull);
    }
    m_restoredAim.reset();
    // The step runs as it does on the clients that played on: off for a
    // pooled crown and for one at rest with nothing left to count down or
    // to follow.
    const bool pooled = !m_isVaild && !isAutoRebirth;
    const bool resting = velocity() == DVector2::Zero() && m_timer->isStop && m_protectedTimer->isStop && !m_aim;
    // An area crown waiting to respawn is out of play but has its timer running, so it is neither
    // pooled nor resting and its step stays on.
    m_isRegisterTick = !pooled && !resting;
}

void Crown::OnDestroy()
{
    // Handlers, pool and ticker all refer to this object, so each has to let go of it before it is
    // gone.
    if (Body* physics = PhysicsBody()) {
        physics->RemoveOnCollision(m_enterToken);
        physics->RemoveOnStay(m_stayToken);
        physics->RemoveOnSeparation(m_exitToken);
    }
    if (ElemManager* registry = ElemManager::Instance())
        registry->m_crownPool.Remove(this);
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Remove(this);
    // With m_timer empty, Tick and Restore return early and Record writes zero for the time left.
    m_timer.reset();
    m_protectedTimer.reset();
    DElement::OnDestroy();
}

void Crown::AddToTrace(StateTrace& trace) const
{
    DElement::AddToTrace(trace);
    trace.Field("creator", m_creator);
    trace.Field("isVaild", m_isVaild);
    trace.Field("isRegisterTick", m_isRegisterTick);
    trace.Field("position", position());
    trace.Field("velocity", velocity());
    // The limit and the pull count only while drawn (a released crown keeps
    // old values that no step reads and no record carries).
    if (Player* aim = m_aim.Get()) {
        trace.Field("aim", static_cast<std::uint64_t>(aim->id));
        trace.Field("maxSpeed", maxSpeed);
        trace.Field("pull", pull);
    }
    if (m_timer) {
        // Each timer is traced within its own named scope, which keeps the fields of the two
        // apart.
        StateTrace::Scope timer(trace, "timer");
        m_timer->AddToTrace(trace);
    }
    if (m_protectedTimer) {
        StateTrace::Scope timer(trace, "protectedTimer");
        m_protectedTimer->AddToTrace(trace);
    }
}
