/*
 * Owns one player's buffs and keeps the list of those in effect, which is a subset of the owned
 * ones. Bulk removal and clearing end buffs through their own RemoveEffect, so timers and bridge
 * data follow, and the shared pointers are dropped separately in ReleaseDone. Snapshots store the
 * listed buffs in order; restoring clears first, then builds and restarts each buff in that same
 * order.
 */
#include "battle/buffs/BuffManager.h"

#include "battle/StateTrace.h"
#include "battle/buffs/BuffManagerMemento.h"
#include "battle/snapshot/SnapshotError.h"

BuffManager::BuffManager(BridgeData* bData) : m_bridgeData(bData) {}

BuffManager::~BuffManager() = default;

std::vector<Buff*> BuffManager::GetBuffs(int id, bool isUseTmp)
{
    if (isUseTmp) {
        m_collection.Find(id, m_findedTmp);
        return m_findedTmp;
    }
    std::vector<Buff*> ret;
    m_collection.Find(id, ret);
    return ret;
}

std::vector<Buff*> BuffManager::GetBuffs(int id, int subid, bool isUseTmp)
{
    if (isUseTmp) {
        m_collection.Find(id, subid, m_findedTmp);
        return m_findedTmp;
    }
    std::vector<Buff*> ret;
    m_collection.Find(id, subid, ret);
    return ret;
}

std::vector<Buff*> BuffManager::GetBuffs(const void* creater, bool isUseTmp)
{
    if (isUseTmp) {
        m_collection.Find(creater, m_findedTmp);
        return m_findedTmp;
    }
    std::vector<Buff*> ret;
    m_collection.Find(creater, ret);
    return ret;
}

// Goes through the weak link that Make filled, so a buff constructed without Make yields a null
// pointer. The raw pointer itself must still be alive.
std::shared_ptr<Buff> BuffManager::Hold(Buff* buff) const { return buff->m_self->lock(); }

void BuffManager::RemoveAll(const std::vector<Buff*>& matches)
{
    // Each buff is held while it ends, whatever its RemoveEffect sets off.
    std::vector<std::shared_ptr<Buff>> held;
    held.reserve(matches.size());
    for (Buff* buff : matches)
        held.push_back(Hold(buff));
    // An earlier RemoveEffect may already have ended a later match; for a class built on Leave the
    // second call does nothing.
    for (std::size_t i = 0; i < matches.size(); ++i)
        matches[i]->RemoveEffect();
}

void BuffManager::RemoveBuffs(int id)
{
    // A local list, because RemoveEffect alters the collection and its recompute overwrites
    // m_findedTmp.
    std::vector<Buff*> matches;
    m_collection.Find(id, matches);
    RemoveAll(matches);
}

void BuffManager::RemoveBuffs(int id, int subid)
{
    std::vector<Buff*> matches;
    m_collection.Find(id, subid, matches);
    RemoveAll(matches);
}

void BuffManager::RemoveBuffs(const void* creater)
{
    std::vector<Buff*> matches;
    m_collection.Find(creater, matches);
    RemoveAll(matches);
}

void BuffManager::Clear()
{
    // Takes the front each time instead of indexing, since each RemoveEffect shrinks the
    // collection.
    while (m_collection.Count() > 0) {
        Buff* first = m_collection[0];
        std::shared_ptr<Buff> held = Hold(first);
        first->RemoveEffect();
        // A RemoveEffect that left the buff listed would never end the walk.
        if (m_collection.Count() > 0 && m_collection[0] == first)
            m_collection.Remove(first);
    }
    m_collection.Clear();
    ReleaseDone();
}

void BuffManager::ReleaseDone()
{
    // A buff that was made but not yet started is not done, so it is kept.
    std::erase_if(m_owned, [](const std::shared_ptr<Buff>& buff) { return buff->isDone() && !buff->isValid(); });
}

std::unique_ptr<IMemento> BuffManager::Record()
{
    auto record = std::make_unique<BuffManagerMemento>();
    // A listed buff that has lost its timer makes NewRecord throw, and the whole recording fails
    // with it.
    for (int i = 0; i < m_collection.Count(); ++i)
        record->buffs.push_back(m_collection[i]->Record());
    return record;
}

void BuffManager::Restore(const IMemento& memento)
{
    Clear();
    const auto* record = dynamic_cast<const BuffManagerMemento*>(&memento);
    if (record == nullptr)
        throw SnapshotError("the buff manager needs a BuffManagerMemento");
    for (const std::unique_ptr<IMemento>& buffRecord : record->buffs) {
        if (!buffRecord)
            throw SnapshotError("a none buff record");
        auto* buff = dynamic_cast<Buff*>(buffRecord->Build());
        if (buff == nullptr)
            throw SnapshotError("a buff record that builds no buff");
        // Held, so a failed restore leaves it done and released.
        std::shared_ptr<Buff> held = Hold(buff);
        try {
            buff->Restore(*buffRecord);
        } catch (...) {
            // A buff that failed before joining is neither valid nor done, and ReleaseDone would
            // keep it without this mark.
            buff->m_isDone = true;
            // Build chooses the manager that makes the buff, so the release asks the buff for its
            // manager instead of assuming this one.
            buff->manager()->ReleaseDone();
            throw;
        }
    }
}

void BuffManager::AddToTrace(StateTrace& trace) const
{
    trace.Field("buffCount", static_cast<std::int64_t>(m_collection.Count()));
    for (int i = 0; i < m_collection.Count(); ++i) {
        // The index is the position in the collection, so the same buffs joined in another order
        // give a different trace.
        StateTrace::Scope scope(trace, StateTrace::Indexed("buff", static_cast<std::uint64_t>(i)));
        m_collection[i]->AddToTrace(trace);
    }
}
