#pragma once

#include "battle/player/PlayerEffect.h"
#include "battle/snapshot/IRecordable.h"
#include "battle/timers/Timer.h"
#include "math/DFloat.h"

#include <cstdint>
#include <memory>
#include <vector>

class BuffManager;
class BridgeData;
class Player;
class StateTrace;

// A timed effect on one player. A new buff is not valid until AddEffect puts
// it into its manager's collection; RemoveEffect takes it out. Buffs of one
// id write their combined effect into the bridge data fields of that id.
//
// Life: made by BuffManager::Make (the manager owns it), started once with
// AddEffect (it joins and its timer runs in the owner's TimerManager), ended
// once with RemoveEffect (it leaves; its timer is stopped and let go). A buff
// that refuses to start (a second sign of one kind) or has ended is done: it
// is never started again, and the manager releases it at its next safe
// point. Its timer may stay in the owner's TimerManager a little longer; the
// timer's callbacks reach the buff only while the manager still holds it.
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
    // Stops the timer, so a timer manager that still lists it drops it.
    ~Buff() override;
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    int id() const { return m_id; }
    int subid() const { return m_subid; }
    int subPriority() const { return m_subPriority; }
    const void* creater() const { return m_creater; }
    bool isValid() const { return m_isValid; }
    // Ended, or refused to start: the buff never takes effect again.
    bool isDone() const { return m_isDone; }
    BuffManager* manager() const { return m_manager; }
    // The manager's bridge data and its owner.
    BridgeData& bridgeData() const;
    Player* owner() const;
    // The timer's remaining time; 0 once the buff has let its timer go.
    DFloat RemainingTime() const;
    // The buff's timer (none once the buff has ended).
    const TimerPtr& timer() const { return m_timer; }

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
    // of the id in the collection, in order (sorted by descending priority
    // first unless isIgnorePriority). Walks the manager's scratch list.
    void EffectsCalculateHelper(bool isIgnorePriority);

    // id, subid, remaining time; each class adds its values.
    virtual void AddToTrace(StateTrace& trace) const;

protected:
    // The common start: false (and nothing done) when the buff is already
    // valid or done; otherwise the base AddEffect and the timer into the
    // owner's TimerManager.
    bool Join();
    // The common end: false (and nothing done) when the buff is not valid;
    // otherwise the base RemoveEffect, and the timer stopped and let go.
    bool Leave();
    // Neither started yet nor done.
    bool CanStart() const { return !m_isValid && !m_isDone; }
    // A start refused by the class's own rule: the buff is done at once.
    void Refuse()
    {
        if (!m_isValid)
            m_isDone = true;
    }
    // The owner's effect, when it has one.
    void PlayEffect(PlayerEffect::Ani ani) const;
    void StopEffect(PlayerEffect::Ani ani) const;

    // The timer for a record: std::logic_error once the buff has ended.
    Timer& LiveTimer() const;
    // The owner's player id (0 without an owner).
    std::uint64_t OwnerId() const;

    // A record of class R with the owner's id and the remaining time;
    // std::logic_error once the buff has ended.
    template <class R>
    std::unique_ptr<R> NewRecord() const
    {
        auto record = std::make_unique<R>();
        record->owerId = OwnerId();
        record->remainTime = LiveTimer().remainingTime;
        return record;
    }
    // The record as class R; SnapshotError for a record of another class.
    template <class R>
    static const R& RecordOf(const IMemento& memento)
    {
        const auto* record = dynamic_cast<const R*>(&memento);
        if (record == nullptr)
            WrongRecord();
        return *record;
    }
    [[noreturn]] static void WrongRecord();

    // A timer callback that runs fn on this buff while its manager still
    // holds the buff, keeping the buff alive until fn returns; once the
    // manager has released the buff the callback does nothing.
    template <class Self, class... Args>
    auto WhileHeld(void (Self::*fn)(Args...))
    {
        return [link = m_self, fn](Args... args) {
            if (std::shared_ptr<Buff> self = link->lock())
                (static_cast<Self*>(self.get())->*fn)(args...);
        };
    }

    TimerPtr m_timer;

private:
    friend class Collection;
    friend class BuffManager;

    BuffManager* m_manager;
    int m_id;
    int m_subid;
    int m_subPriority;
    const void* m_creater;
    bool m_isValid = false;
    bool m_isDone = false;
    // Filled by the manager when it takes the buff; the timer callbacks
    // share it and see the buff only while the manager holds it.
    std::shared_ptr<std::weak_ptr<Buff>> m_self = std::make_shared<std::weak_ptr<Buff>>();
};
