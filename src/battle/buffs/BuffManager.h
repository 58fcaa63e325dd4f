#pragma once

#include "battle/buffs/Buff.h"
#include "battle/snapshot/IRecordable.h"

#include <memory>
#include <vector>

class BridgeData;
class StateTrace;

// One player's buffs. The manager owns every buff made for it: a buff that
// left the collection stays alive (and its timer safe to hold) until the
// manager goes.
class BuffManager : public IRecordable {
public:
    explicit BuffManager(BridgeData* bData);
    ~BuffManager() override;

    Buff::Collection& collection() { return m_collection; }
    BridgeData& bridgeData() const { return *m_bridgeData; }

    // Takes ownership of a new buff of this manager; returns it.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        auto buff = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = buff.get();
        m_owned.push_back(std::move(buff));
        return raw;
    }

    bool Contains(int id) const { return m_collection.Contains(id); }
    bool Contains(int id, int subid) const { return m_collection.Contains(id, subid); }
    // The matches in collection order: in the scratch list (cleared first)
    // when isUseTmp, else in a new list.
    std::vector<Buff*> GetBuffs(int id, bool isUseTmp);
    std::vector<Buff*> GetBuffs(int id, int subid, bool isUseTmp);
    std::vector<Buff*> GetBuffs(const void* creater, bool isUseTmp);
    // The scratch list that GetBuffs(..., true) filled.
    const std::vector<Buff*>& findedTmp() const { return m_findedTmp; }
    // Gathers the matches, then RemoveEffect on each in that order.
    void RemoveBuffs(int id);
    void RemoveBuffs(int id, int subid);
    void RemoveBuffs(const void* creater);
    // RemoveEffect on the first buff while any remains, then an empty
    // collection.
    void Clear();

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    void AddToTrace(StateTrace& trace) const;

private:
    Buff::Collection m_collection;
    BridgeData* m_bridgeData;
    std::vector<Buff*> m_findedTmp;
    std::vector<std::unique_ptr<Buff>> m_owned;
};
