#pragma once

#include "battle/elements/CrownPool.h"
#include "battle/elements/SElement.h"
#include "battle/snapshot/IRecordable.h"
#include "core/SingletonMB.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

class StateTrace;

// The registry of a battle map's elements. When it wakes it sets up the
// placed elements of ElemsInScene in their order, each taking the next id
// of the counter (from 1); elements made later (crowns) continue the
// counter. The scene's world component and tick list must wake before it.
//
// It takes part in battle snapshots: its record holds the counter and the
// records of the placed elements that are recordable; the records of the
// dynamic elements (dropped crowns) go to the entity list.
class ElemManager : public SingletonMB<ElemManager>, public IRecordable {
public:
    ElemManager();

    std::vector<Engine::Ref<SElement>> ElemsInScene;
    // The crowns dropped by players that died, waiting to be dropped again.
    CrownPool m_crownPool;

    // Appends it (a recordable one also to the placed records or, dynamic,
    // to the entity list); with isGenerateId the counter is raised and its
    // new value returned, else the element's own id. The caller stores it.
    std::uint64_t Register(Element* element, bool isGenerateId);
    void UnRegister(Element* element);
    // The first registered element of that id, or none.
    Element* GetElem(std::uint64_t id) const;
    const std::vector<Element*>& GetElemList() const { return m_elems; }
    const std::vector<IRecordable*>& GetRecordElems() const { return m_recordElems; }
    std::uint64_t GenerateId() const { return m_generateId; }

    // The scene parts of the tick list that take part in snapshots without
    // being elements, in tick-list order.
    static std::vector<IRecordable*> SceneParts();
    // Every entity of a snapshot is back: restored crowns find their aims.
    void OnEntitiesRestored();
    std::unique_ptr<IMemento> Record() override;
    // The counter, then each element record built and restored in order;
    // a record whose element is not found is skipped. std::invalid_argument
    // for a record of another class.
    void Restore(const IMemento& memento) override;

    // The counter, every element in registration order, then the pool.
    void AddToTrace(StateTrace& trace) const;

protected:
    void Awake() override;

private:
    std::vector<Element*> m_elems;
    std::vector<IRecordable*> m_recordElems;
    std::uint64_t m_generateId = 0;
};

// Makes the element records known to the snapshot reader and writer.
void RegisterElementRecords();
