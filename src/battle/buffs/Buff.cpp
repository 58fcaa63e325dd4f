/*
 * Carries the life cycle shared by the buffs: joining the manager's collection, handing the timer
 * to the owner's TimerManager, leaving, and recomputing the bridge data of an id. A subclass calls
 * Join or Leave and, on success, EffectsCalculateHelper, which rebuilds the fields from neutral
 * through the virtual ResetRelBriData and Apply. The valid flag follows membership of the
 * collection, while the done flag bars a restart.
 */
#include "battle/buffs/Buff.h"

#include "battle/StateTrace.h"
#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/player/Player.h"
#include "battle/snapshot/SnapshotError.h"

#include <algorithm>
#include <stdexcept>

bool Buff::Collection::Add(Buff* buff)
{
    // The flag doubles as the duplicate check, so a buff is listed at most once and no search is
    // needed.
    if (buff->m_isValid)
        return false;
    m_buffs.push_back(buff);
    buff->m_isValid = true;
    return true;
}

void Buff::Collection::Remove(Buff* buff)
{
    buff->m_isValid = false;
    std::erase(m_buffs, buff);
}

// Only delists the buffs: none is marked done, no RemoveEffect runs and no timer is stopped.
void Buff::Collection::Clear()
{
    for (Buff* buff : m_buffs)
        buff->m_isValid = false;
    m_buffs.clear();
}

bool Buff::Collection::Contains(int id) const
{
    return std::any_of(m_buffs.begin(), m_buffs.end(), [id](const Buff* b) { return b->m_id == id; });
}

bool Buff::Collection::Contains(int id, int subid) const
{
    return std::any_of(m_buffs.begin(), m_buffs.end(),
                       [id, subid](const Buff* b) { return b->m_id == id && b->m_subid == subid; });
}

void Buff::Collection::Find(int id, std::vector<Buff*>& ret) const
{
    ret.clear();
    for (Buff* buff : m_buffs)
        if (buff->m_id == id)
            ret.push_back(buff);
}

void Buff::Collection::Find(int id, int subid, std::vector<Buff*>& ret) const
{
    ret.clear();
    for (Buff* buff : m_buffs)
        if (buff->m_id == id && buff->m_subid == subid)
            ret.push_back(buff);
}

void Buff::Collection::Find(const void* creater, std::vector<Buff*>& ret) const
{
    ret.clear();
    for (Buff* buff : m_buffs)
        if (buff->m_creater == creater)
            ret.push_back(buff);
}

Buff::Buff(BuffManager* manager, int id, int subid, int subPriority, const void* creater)
    : m_manager(manager), m_id(id), m_subid(subid), m_subPriority(subPriority), m_creater(creater)
{
}

Buff::~Buff()
{
    // The timer is shared with the owner's TimerManager and can outlive the buff.
    if (m_timer)
        m_timer->Stop();
}

BridgeData& Buff::bridgeData() const { return m_manager->bridgeData(); }

Player* Buff::owner() const { return m_manager->bridgeData().owner; }

DFloat Buff::RemainingTime() const { return m_timer ? m_timer->remainingTime : DFloat::Zero; }

// With priorities a = 1 and b = 5 the result is 4; the sort treats only negative results as "a
// first", so b goes ahead.
int Buff::ComparePriority(const Buff* a, const Buff* b) { return b->m_subPriority - a->m_subPriority; }

void Buff::AddEffect() { m_manager->collection().Add(this); }

void Buff::RemoveEffect()
{
    // Must come before Remove, which clears the valid flag. A buff that never started is not
    // marked done here and can still start.
    if (m_isValid)
        m_isDone = true;
    m_manager->collection().Remove(this);
}

bool Buff::Join()
{
    if (!CanStart())
        return false;
    Buff::AddEffect();
    // Without an owner the buff still joins, but its timer is not handed to a TimerManager.
    if (Player* player = owner())
        player->timerManager.AddTimer(m_timer);
    return true;
}

bool Buff::Leave()
{
    if (!m_isValid)
        return false;
    Buff::RemoveEffect();
    if (m_timer) {
        m_timer->Stop();
        // From here on RemainingTime gives 0 and LiveTimer throws.
        m_timer.reset();
    }
    return true;
}

void Buff::PlayEffect(PlayerEffect::Ani ani) const
{
    Player* player = owner();
    if (player != nullptr && player->comRef.playerEffect)
        player->comRef.playerEffect->Play(ani);
}

void Buff::StopEffect(PlayerEffect::Ani ani) const
{
    Player* player = owner();
    if (player != nullptr && player->comRef.playerEffect)
        player->comRef.playerEffect->Stop(ani, false);
}

Timer& Buff::LiveTimer() const
{
    if (!m_timer)
        throw std::logic_error("a buff that has ended has no timer to record or restore");
    return *m_timer;
}

std::uint64_t Buff::OwnerId() const
{
    const Player* player = owner();
    return player != nullptr ? player->id : 0;
}

void Buff::WrongRecord() { throw SnapshotError("a buff restored from a record of another class"); }

void Buff::EffectsCalculateHelper(bool isIgnorePriority)
{
    // This is the manager's shared scratch list, so an Apply must not start another recompute or
    // call GetBuffs with isUseTmp: either would change the list during the walk below.
    std::vector<Buff*>& list = m_manager->m_findedTmp;
    m_manager->collection().Find(m_id, list);
    if (!isIgnorePriority)
        std::stable_sort(list.begin(), list.end(),
                         [](const Buff* a, const Buff* b) { return ComparePriority(a, b) < 0; });
    // Works even when this buff has already left: its reset still clears the fields, and an empty
    // list leaves them neutral.
    ResetRelBriData();
    for (Buff* buff : list)
        buff->Apply();
}

void Buff::AddToTrace(StateTrace& trace) const
{
    trace.Field("id", m_id);
    trace.Field("subid", m_subid);
    trace.Field("remainingTime", RemainingTime());
}
