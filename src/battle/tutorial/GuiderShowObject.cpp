/*
 * Switches an object together with the physics bodies on and below it; showing and hiding both go
 * through SetShown.
 */
#include "battle/tutorial/GuiderShowObject.h"

#include "physics/components/KRBodyComponent.h"

void GuiderShowObject::Execute()
{
    if (Engine::GameObject* object = target.Get())
        SetShown(*object, true);
}

void GuiderShowObject::SetShown(Engine::GameObject& object, bool shown)
{
    object.SetActive(shown);
    // The argument true asks for inactive objects too: when hiding, the object has just been
    // deactivated.
    for (KRBodyComponent* component : object.GetComponentsInChildren<KRBodyComponent>(true))
        if (KestrowPhysics::Dynamics::Body* body = component->PhysicsBody())
            body->SetEnabled(shown);
}
