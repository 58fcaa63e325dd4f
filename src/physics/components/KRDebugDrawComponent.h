#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ResourceRef.h"
#include "math/FMatrix.h"
#include "physics/components/PhysicsDebugView.h"

class KRWorldComponent;

// Draws the scene's collision world over the picture: shapes, contact
// points, body transforms and the object panel, through the engine's
// immediate-mode drawing seam in the GUI pass of every frame.
class KRDebugDrawComponent : public Engine::Behaviour {
public:
    // The material of the lines (handed to the renderer with the calls).
    Engine::ResourceRef GLMaterial;
    std::unique_ptr<PhysicsDebugView> debugView;
    FMatrix projection = FMatrix::Identity();

protected:
    // Makes the view for the scene's world (an error while no world
    // component is awake) with ContactPoints, CenterOfMass and DebugPanel on.
    void Start() override;
    // The gathered lines and triangles, then the panel texts.
    void OnGUI() override;
    void OnDestroy() override;

private:
    // False (the view dropped) once the world it draws has gone.
    bool WorldAlive();

    Engine::Ref<KRWorldComponent> _world;
};
