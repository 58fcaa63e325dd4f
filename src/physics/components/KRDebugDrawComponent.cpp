/*
 * Owns a PhysicsDebugView for the awake world and draws it from OnGUI. OnGUI and OnDestroy both go
 * through WorldAlive, which drops the view once the world component is gone or torn down.
 */
#include "physics/components/KRDebugDrawComponent.h"

#include "physics/components/KRWorldComponent.h"

using KestrowPhysics::DebugViewFlags;

void KRDebugDrawComponent::Start()
{
    KestrowPhysics::Dynamics::World& world = KRWorldComponent::PhysicsWorld();
    _world = KRWorldComponent::Instance();
    debugView = std::make_unique<PhysicsDebugView>(&world);
    debugView->AppendFlags(DebugViewFlags::ContactPoints);
    debugView->AppendFlags(DebugViewFlags::CenterOfMass);
    debugView->AppendFlags(DebugViewFlags::DebugPanel);
}

bool KRDebugDrawComponent::WorldAlive()
{
    if (!debugView)
        return false;
    KRWorldComponent* world = _world.Get();
    if (world != nullptr && !world->IsTornDown())
        return true;
    // The view's destructor unsubscribes through its world pointer, so the pointer and the token
    // are cleared before the reset.
    debugView->ForgetWorld();
    debugView.reset();
    return false;
}

void KRDebugDrawComponent::OnGUI()
{
    if (!WorldAlive())
        return;
    debugView->RenderDebugData(projection, GLMaterial);
    debugView->DrawStrings();
}

void KRDebugDrawComponent::OnDestroy()
{
    if (WorldAlive())
        debugView.reset();
}
