#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "physics/components/KRBodyComponent.h"

#include <cstdint>

class StateTrace;

// Base of the map elements: a scene component with a physics body and an id
// from the element registry's counter.
class Element : public Engine::Behaviour {
public:
    enum class RecordType { Static = 0, Dynamic = 1 };

    Engine::Ref<KRBodyComponent> body;
    std::uint64_t m_id = 0;
    std::uint64_t id() const { return m_id; }

    virtual RecordType GetRecordType() const = 0;
    // The element's simulation state (its id; elements add theirs).
    virtual void AddToTrace(StateTrace& trace) const;
};
