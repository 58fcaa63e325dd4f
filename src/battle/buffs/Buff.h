#pragma once

#include "battle/snapshot/IRecordable.h"
#include "battle/timers/Timer.h"

#include <vector>

class BuffManager;
class BridgeData;
class Player;
class StateTrace;

// A timed effect on one player. A new buff is not valid until AddEffect puts
// it into its manager's collection; RemoveEffect takes it out. Buffs of one
// id write their combined effect into the bridge data fields of that id.
class Buff : public IRecordable {
public:
    // The buffs of one manager in the order they joined.
    class Collection {
    public:
        // False when the buff is already valid; otherwise appends it and
        // marks it valid.
        bool Add(Buff* buff);
        // Marks it invalid and takes it out.
        void Remove(Buff* buff);
        int Count() const { return static_cast<int>(m_buffs.size()); }
        void Clear();
        Buff* operator[](int index) const { return m_buffs[static_cast<std::size_t>(index)]; }
        bool Contains(int id) const;
        bool Contains(int id, int subid) const;
        // Clear ret, then append every match in list order.
        void Find(int id, std::vector<Buff*>& ret) const;
        void Find(int id, int subid, std::vector<Buff*>& ret) const;
        void Find(const void* creater, std::vector<Buff*>& ret) const;

    private:
        std::vector<Buff*> m_buffs;
    };

    Buff(BuffManager* manager, int id, int subid, int subPriority, const void* creater);
    ~Buff() override = default;
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    int id() const { return m_id; }
    int subid() const { return m_subid; }
    int subPriority() const { return m_subPriority; }
    const void* creater() const { return m_creater; }
    bool isValid() const { return m_isValid; }
    BuffManager* manager() const { return m_manager; }
    // The manager's bridge data and its owner.
    BridgeData& bridgeData() const;
    Player* owner() const;

    // The subPriority of b minus that of a.
    static int ComparePriority(const Buff* a, const Buff* b);

    // Joins the manager's collection.
    virtual void AddEffect();
    // Leaves it.
    virtual void RemoveEffect();
    virtual void Renewal(Buff*) {}
    virtual void UpdateEffect() {}
    // The id's bridge data fields back to their neutral value.
    virtual void ResetRelBriData() {}
    // Folds this buff's value into the id's fields.
    virtual void Apply() {}

    // Recomputes the id's fields: this buff's reset, then Apply of every buff
    // of the id in the collection, in order.
    void EffectsCalculateHelper(bool isIgnorePriority);

    virtual void AddToTrace(StateTrace& trace) const;

protected:
    friend class Collection;
    BuffManager* m_manager;
    int m_id;
    int m_subid;
    int m_subPriority;
    const void* m_creater;
    bool m_isValid = false;
};
