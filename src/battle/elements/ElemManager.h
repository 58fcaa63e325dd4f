#pragma once

#include "battle/elements/SElement.h"
#include "core/SingletonMB.h"
#include "engine/Ref.h"

#include <cstdint>
#include <vector>

class StateTrace;

// The registry of a battle map's elements. When it wakes it sets up the
// placed elements of ElemsInScene in their order, each taking the next id
// of the counter (from 1).
//
// The least form: registration and look-up; the records of the recorded
// elements and the crown pool come with the elements.
class ElemManager : public SingletonMB<ElemManager> {
public:
    std::vector<Engine::Ref<SElement>> ElemsInScene;

    // Appends it; with isGenerateId the counter is raised and its new value
    // returned, else the element's own id.
    std::uint64_t Register(Element* element, bool isGenerateId);
    void UnRegister(Element* element);
    Element* GetElem(std::uint64_t id) const;
    const std::vector<Element*>& GetElemList() const { return m_elems; }
    std::uint64_t GenerateId() const { return m_generateId; }

    // The counter, then every element in registration order.
    void AddToTrace(StateTrace& trace) const;

protected:
    void Awake() override;

private:
    std::vector<Element*> m_elems;
    std::uint64_t m_generateId = 0;
};
