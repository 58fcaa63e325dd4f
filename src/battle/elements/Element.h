#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "math/DVector2.h"
#include "physics/components/KRBodyComponent.h"

#include <cstdint>

class StateTrace;
namespace KestrowPhysics::Dynamics {
class Body;
class Fixture;
namespace Contacts {
class Contact;
}
} // namespace KestrowPhysics::Dynamics

// Base of the map elements: a scene component with a physics body and an id
// from the element registry's counter.
class Element : public Engine::Behaviour {
public:
    enum class RecordType { Static = 0, Dynamic = 1 };

    Engine::Ref<KRBodyComponent> body;
    std::uint64_t m_id = 0;
    std::uint64_t id() const { return m_id; }

    virtual RecordType GetRecordType() const = 0;

    // Penetration above which revertCollision also moves the body.
    static inline DFloat PosRepairLimit = DFloat::FromRaw(131072);
    // The contact's world normal, normalised, pointing from other's body
    // toward self.
    static DVector2 getNormal(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                              KestrowPhysics::Dynamics::Contacts::Contact* contact);
    // Bounces body off along normal and pushes it out of a deep overlap.
    static void revertCollision(KestrowPhysics::Dynamics::Body* body, DVector2 normal, DVector2 relSpeed,
                                DFloat penetration, DFloat elasticity);
    // The element's simulation state (its id; elements add theirs).
    virtual void AddToTrace(StateTrace& trace) const;
};
