/*
 * Binds the physics components' names, fields and methods to the engine's class registry, then
 * gives the contact manager its layer-collision table. Plain fields are registered by member
 * pointer, while Size and Vertices go through setters that check the value after storing it. The
 * box, circle and polygon entries build on the one for KRShapeComponent, and the two concave
 * classes share a template.
 */
#include "physics/components/PhysicsComponents.h"

#include "engine/ClassRegistry.h"
#include "physics/Dynamics/ContactManager.h"
#include "physics/components/EngineLayerCollisionTable.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/KRBoxComponent.h"
#include "physics/components/KRCircleComponent.h"
#include "physics/components/KRConcaveComponent.h"
#include "physics/components/KRDebugDrawComponent.h"
#include "physics/components/KRPolygonComponent.h"
#include "physics/components/KRWorldComponent.h"

using Engine::ClassRegistry;

namespace {

// The member names are the same in both concave classes, so one template serves them; a T that
// lacks one of these members does not compile.
template <typename T>
void RegisterConcave(const char* name)
{
    ClassRegistry::Register<T>(name)
        .Field("ConvertedVertices", &T::ConvertedVertices)
        .Field("PointInput", &T::PointInput)
        .Field("TransformPoints", &T::TransformPoints)
        .Field("ConcavePoints", &T::ConcavePoints)
        .Method("OnDrawGizmos", &T::OnDrawGizmos);
}

} // namespace

void RegisterPhysicsComponents()
{
    ClassRegistry::Register<KRWorldComponent>("KRWorldComponent");
    ClassRegistry::Register<KRBodyComponent>("KRBodyComponent")
        .Field("Type", &KRBodyComponent::Type)
        .Field("Visible", &KRBodyComponent::Visible)
        .Method("SyncRenderImmediately", &KRBodyComponent::SyncRenderImmediately);

    ClassRegistry::Register<KRShapeComponent>("KRShapeComponent")
        .Field("Edit", &KRShapeComponent::Edit)
        .Field("ID", &KRShapeComponent::ID)
        .Method("OnDrawGizmos", &KRShapeComponent::OnDrawGizmos);
    // Size is a property so that setting it through the registry also runs CheckSize; Center and
    // Degree are plain fields with no check.
    ClassRegistry::Register<KRBoxComponent>("KRBoxComponent")
        .Inherit<KRShapeComponent>()
        .Field("Center", &KRBoxComponent::Center)
        .Property<Engine::Vector2>("Size",
                                   [](KRBoxComponent& box, Engine::Vector2 size) {
                                       box.Size = size;
                                       // Must follow the store: CheckSize takes no argument, so it
                                       // can only look at what the component already holds.
                                       box.CheckSize();
                                   })
        .Field("Degree", &KRBoxComponent::Degree);
    ClassRegistry::Register<KRCircleComponent>("KRCircleComponent")
        .Inherit<KRShapeComponent>()
        .Field("Center", &KRCircleComponent::Center)
        .Field("Radius", &KRCircleComponent::Radius);
    ClassRegistry::Register<KRPolygonComponent>("KRPolygonComponent")
        .Inherit<KRShapeComponent>()
        .Property<std::vector<Engine::Vector2>>("Vertices",
                                                [](KRPolygonComponent& polygon, std::vector<Engine::Vector2> v) {
                                                    // The vector arrives by value and is moved into the
                                                    // component without another copy. CheckVertices then
                                                    // sees the new outline, and its warning does not
                                                    // undo the assignment.
                                                    polygon.Vertices = std::move(v);
                                                    polygon.CheckVertices();
                                                });

    ClassRegistry::Register<KRDebugDrawComponent>("KRDebugDrawComponent")
        .Field("GLMaterial", &KRDebugDrawComponent::GLMaterial);
    RegisterConcave<KRConcaveComponent>("KRConcaveComponent");
    RegisterConcave<KRConcaveShapeComponent>("KRConcaveShapeComponent");

    // Set on the class and not on an object, so no world has to exist yet.
    KestrowPhysics::Dynamics::ContactManager::SetLayerCollisionTable(&EngineLayerCollisionTable::Instance());
}
