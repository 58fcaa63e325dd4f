#pragma once

#include "battle/buffs/Buff.h"
#include "battle/snapshot/IRecordable.h"

#include <memory>
#include <vector>

class BridgeData;
class StateTrace;

// One player's buffs.
//
// Ownership: the manager owns every buff made for it (Make) through a shared
// pointer. A buff that is done (ended, or refused to start) is released at
// the manager's next safe point: the next Make, the end of Clear, and the
// start of Restore. A buff that ends inside its own timer callback is kept
// alive by that callback until it returns (Buff::WhileHeld), and the walks
// of RemoveBuffs and Clear hold each buff they end, so a release never frees
// a buff whose code is still running. The owner's TimerManager shares the
// buffs' timers; a timer it still lists after its buff was released is
// stopped and its callbacks find no buff, so it touches nothing freed.
class BuffManager : public IRecordable {
public:
    explicit BuffManager(BridgeData* bData);
    ~BuffManager() override;
    BuffManager(const BuffManager&) = delete;
    BuffManager& operator=(const BuffManager&) = delete;

    Buff::Collection& collection() { return m_collection; }
    const Buff::Collection& collection() const { return m_collection; }
    BridgeData& bridgeData() const { return *m_bridgeData; }

    // Takes ownership of a new buff of this manager (not yet started);
    // returns it. Releases the buffs that are done first.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        ReleaseDone();
        auto buff = std::make_shared<T>(this, std::forward<Args>(args)...);
        *buff->m_self = buff;
        m_owned.push_back(buff);
        return buff.get();
    }

    bool Contains(int id) const { return m_collection.Contains(id); }
    bool Contains(int id, int subid) const { return m_collection.Contains(id, subid); }
    // The matches in collection order: in the scratch list (cleared first)
    // when isUseTmp, else in a new list. Either way a copy is returned; the
    // recompute walks the scratch list itself.
    std::vector<Buff*> GetBuffs(int id, bool isUseTmp);
    std::vector<Buff*> GetBuffs(int id, int subid, bool isUseTmp);
    std::vector<Buff*> GetBuffs(const void* creater, bool isUseTmp);
    // The scratch list that GetBuffs(..., true) and the recompute filled.
    const std::vector<Buff*>& findedTmp() const { return m_findedTmp; }
    // Gathers the matches, then RemoveEffect on each in that order.
    void RemoveBuffs(int id);
    void RemoveBuffs(int id, int subid);
    void RemoveBuffs(const void* creater);
    // RemoveEffect on the first buff while any remains, then an empty
    // collection.
    void Clear();

    // A BuffManagerMemento with every listed buff's record in list order.
    std::unique_ptr<IMemento> Record() override;
    // Clear, then each record's Build and the built buff's Restore in order.
    // SnapshotError (after the clear) for a record that is not a
    // BuffManagerMemento or a buff record that builds no buff.
    void Restore(const IMemento& memento) override;

    // The buff count, then each buff in collection order ("buff[i]").
    void AddToTrace(StateTrace& trace) const;

    // Buffs the manager still owns (listed, not yet started, or done and
    // not yet released).
    int ownedCount() const { return static_cast<int>(m_owned.size()); }

private:
    friend class Buff;

    void ReleaseDone();
    std::shared_ptr<Buff> Hold(Buff* buff) const;
    void RemoveAll(const std::vector<Buff*>& matches);

    Buff::Collection m_collection;
    BridgeData* m_bridgeData;
    std::vector<Buff*> m_findedTmp;
    std::vector<std::shared_ptr<Buff>> m_owned;
};
