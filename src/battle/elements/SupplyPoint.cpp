/*
 * Runs a supply point's cycle of loading, reward and rest. A contact lists the character's id and
 * gives it a loading buff; when the loading ends, LoadingCallback pays the prop and puts the point
 * to rest. Resting switches the body off and starts m_timer, which Tick advances until cdOver
 * makes the point ready again. SetIsVaild drives both changes, whereas Restore writes the state
 * directly. Without a body component OnAwake stops early and no timer exists, so awaking and
 * sleeping must not be called then.
 */
#include "battle/elements/SupplyPoint.h"

#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/StateTrace.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/ElemSupplyLoading.h"
#include "battle/elements/ContactRules.h"
#include "battle/elements/SupplyPointMmt.h"
#include "battle/elements/SupplyProp.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace {
// E_Supply_Time_Reduce: the skin effect that shortens the loading.
constexpr int SupplyTimeReduce = 3;

Player* FindPlayer(std::uint64_t id)
{
    PlayerManager* roster = PlayerManager::Instance();
    return roster != nullptr ? roster->GetPlayer(id) : nullptr;
}
} // namespace

void SupplyPoint::OnAwake()
{
    SElement::OnAwake();
    if (!body)
        return;
    initTagAndProp();
    auto* physics = body->PhysicsBody();
    physics->AddOnCollision([this](auto* self, auto* other, auto* contact) { return OnEnter(self, other, contact); });
    physics->AddOnSeparation([this](auto* self, auto* other) { OnExit(self, other); });
    m_cdTIme = DFloat(cdTime);
    m_pickTime = DFloat(pickTime);
    // Made before awaking(), which stops the timer and so needs it to exist. Its callbacks capture
    // this, and the timer is owned by the point, so they do not outlive it.
    m_timer = std::make_unique<TickTImer>(
        DFloat::Zero, [this](DFloat delta) { tickCallback(delta); }, [this] { cdOver(); });
    m_timer->Stop();
    m_isVaild = true;
    awaking();
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Add(this);
}

void SupplyPoint::OnDestroy()
{
    // The point leaves the ticker before its timer is released, so no further tick is asked of a
    // destroyed element.
    if (GameTicker* ticker = GameTicker::Instance())
        ticker->Remove(this);
    SElement::OnDestroy();
    m_timer.reset();
}

void SupplyPoint::initTagAndProp()
{
    body->gameObject()->SetTag("SupplyPoint");
    m_prop = std::make_unique<SupplyProp>();
}

void SupplyPoint::SetIsVaild(bool value)
{
    m_isVaild = value;
    if (value)
        awaking();
    else
        sleeping();
}

void SupplyPoint::SetBodyEnabled(bool enabled)
{
    if (body && body->body)
        body->body->SetEnabled(enabled);
}

void SupplyPoint::awaking()
{
    m_timer->Stop();
    SetBodyEnabled(true);
    setProgress(1.0f);
    if (Engine::GameObject* shown = effect.Get())
        shown->SetActive(true);
}

void SupplyPoint::sleeping()
{
    // A rest begun here runs for the full cdTIme; Restore resets the timer itself to resume one
    // part way.
    m_timer->Reset(m_cdTIme);
    SetBodyEnabled(false);
    if (Engine::GameObject* shown = effect.Get())
        shown->SetActive(false);
    setProgress(0.0f);
    // LoadingCallback erases from m_players, so the loop walks a copy and stays valid should
    // removing a buff lead there. SetIsVaild has already cleared m_isVaild, so such a callback
    // pays no reward.
    const std::vector<std::uint64_t> loading = m_players;
    for (std::uint64_t id : loading)
        if (Player* player = FindPlayer(id))
            RemoveLoading(player);
    m_players.clear();
}

bool SupplyPoint::OnEnter(KestrowPhysics::Dynamics::Fixture*, KestrowPhysics::Dynamics::Fixture* other,
                          KestrowPhysics::Dynamics::Contacts::Contact*)
{
    if (GameTimer::Instance().restoreWorld || !m_isVaild)
        return true;
    Player* player = ContactRules::BodyFixturePlayer(other);
    if (player == nullptr)
        return true;
    // One entry per character: a second contact while it is loading neither lists it twice nor
    // starts another loading.
    if (std::find(m_players.begin(), m_players.end(), player->id) != m_players.end())
        return true;
    m_players.push_back(player->id);
    AddLoading(player);
    return true;
}

void SupplyPoint::OnExit(KestrowPhysics::Dynamics::Fixture*, KestrowPhysics::Dynamics::Fixture* other)
{
    // A resting point has nothing to cancel here, because sleeping() removes the loadings and
    // empties the list itself.
    if (!m_isVaild)
        return;
    Player* player = ContactRules::BodyFixturePlayer(other);
    if (player == nullptr)
        return;
    std::erase(m_players, static_cast<std::uint64_t>(player->id));
    RemoveLoading(player);
}

DFloat SupplyPoint::LoadingTime(const Player* player) const
{
    // The effect value is a fraction of the pick time: with m_pickTime 2 and a value of 0.25 the
    // loading takes 2 * (1 - 0.25) = 1.5.
    return m_pickTime * (DFloat::One - player->exteriorEffectManager.GetRealValue(SupplyTimeReduce));
}

void SupplyPoint::AddLoading(Player* player)
{
    player->buffManager.Make<Buffs::ElemSupplyLoading>(LoadingTime(player), id())->AddEffect();
}

void SupplyPoint::RemoveLoading(Player* player)
{
    for (Buff* buff : player->buffManager.GetBuffs(BuffTypes::ElemSign, SubBuffTypes::Elem_SupplyLoading, false))
        buff->RemoveEffect();
}

void SupplyPoint::LoadingCallback(Player* player, bool isAbort)
{
    if (player == nullptr)
        return;
    // The id is dropped in every case, so after an abort a new contact can start the loading
    // afresh.
    std::erase(m_players, static_cast<std::uint64_t>(player->id));
    if (!m_isVaild || isAbort)
        return;
    // The prop is shared by all takers, so the owner is set just for this call and cleared after
    // it. The rest below begins even if Apply found nothing to give.
    m_prop->SetOwner(player);
    m_prop->Apply();
    m_prop->SetOwner(nullptr);
    SetIsVaild(false);
}

void SupplyPoint::Tick()
{
    // The timer is missing when the point was set up without a body, and stopped while the point
    // is ready.
    if (!m_timer || m_timer->isStop)
        return;
    m_timer->Tick(GameTimer::Instance().deltaTime);
}

void SupplyPoint::cdOver() { SetIsVaild(true); }

void SupplyPoint::tickCallback(DFloat)
{
    // The share of the rest already done: with m_cdTIme 10 and 4 remaining the bar stands at 1 - 4
    // / 10 = 0.6.
    const DFloat rested = DFloat::One - m_timer->remainingTime / m_cdTIme;
    setProgress(static_cast<float>(rested));
}

void SupplyPoint::setProgress(float p)
{
    Engine::SpriteRenderer* bar = loadingSprite.Get();
    if (bar == nullptr)
        return;
    bar->Material().SetFloat("RepeatY", p);
    bar->transform()->SetLocalScale(Engine::Vector3{1.0f, p, 1.0f});
}

std::unique_ptr<IMemento> SupplyPoint::Record()
{
    auto record = std::make_unique<SupplyPointMmt>();
    record->id = id();
    record->misVaild = m_isVaild;
    // A stopped timer is recorded as zero, which Restore reads as no rest running.
    record->remainingTime = DFloatMedium(m_timer && !m_timer->isStop ? m_timer->remainingTime : DFloat::Zero);
    record->players = m_players;
    return record;
}

void SupplyPoint::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const SupplyPointMmt*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("SupplyPoint.Restore: not a SupplyPointMmt");
    if (!m_timer)
        return;
    // Set directly, not through SetIsVaild: sleeping() would restart the full rest and empty the
    // list of loading characters.
    m_isVaild = record->misVaild;
    const DFloat remaining = record->remainingTime.ToDFloat();
    if (remaining != DFloat::Zero && !m_isVaild)
        m_timer->Reset(remaining);
    else
        m_timer->Stop();
    // Only the ids come back here; no loading buff is added or removed for them.
    m_players = record->players;
    // The body, the effect and the bar follow the restored state: a resting
    // point's body is off on the live clients, and only switching it on again
    // at the end of the rest lets characters standing in it begin loading.
    SetBodyEnabled(m_isVaild);
    if (Engine::GameObject* shown = effect.Get())
        shown->SetActive(m_isVaild);
    // The division is reached only for a running rest with a nonzero m_cdTIme; otherwise the bar
    // is simply full when ready and empty when resting.
    if (m_isVaild || m_timer->isStop || m_cdTIme == DFloat::Zero)
        setProgress(m_isVaild ? 1.0f : 0.0f);
    else
        setProgress(static_cast<float>(DFloat::One - m_timer->remainingTime / m_cdTIme));
}

void SupplyPoint::AddToTrace(StateTrace& trace) const
{
    SElement::AddToTrace(trace);
    trace.Field("isVaild", m_isVaild);
    if (m_timer) {
        StateTrace::Scope rest(trace, "timer");
        m_timer->AddToTrace(trace);
    }
    for (std::size_t i = 0; i < m_players.size(); ++i)
        trace.Field(StateTrace::Indexed("player", i), m_players[i]);
}
