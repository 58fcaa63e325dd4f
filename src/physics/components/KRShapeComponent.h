#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "physics/Collision/Shapes/Shape.h"
#include "physics/Common/Vertices.h"

class KRBodyComponent;

// Base of the shape components: the shape values a designer sets on a scene
// object, turned into a collision shape for the body component found on the
// object or one of its parents. Positions are relative to the body's object.
class KRShapeComponent : public Engine::Behaviour {
public:
    // Editor switch of the shape gizmos.
    bool Edit = false;
    // The fixture's ID, from which contact keys are made.
    int ID = 0;

    // A new shape each call (density 0); none when the values make no shape.
    virtual std::unique_ptr<KestrowPhysics::Collision::Shapes::Shape> GetShape() = 0;

    // Editor aid: the body component on this object or its nearest parent.
    void LocateCarryBody();
    KRBodyComponent* CarryBody() const { return _carryBody.Get(); }

    // Editor gizmos (only while Edit is on), through the drawing seam in the
    // shape colour: placed by the body's transform once the body is built,
    // by the body object's position before.
    void OnDrawGizmos();

protected:
    // Draws the shape for the body object (built tells whether its body exists).
    virtual void DrawGizmo(const KRBodyComponent& carry, bool built) = 0;
    // A closed outline of the vertices, relative to the body.
    static void DrawOutline(const KRBodyComponent& carry, bool built, const KestrowPhysics::Common::Vertices& vertices);
    // Logs a warning naming the component's class and its object.
    void Warn(const std::string& className, const std::string& problem) const;

    Engine::Ref<KRBodyComponent> _carryBody;
};
