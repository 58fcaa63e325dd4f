/*
 * Sets a scene element up in two steps: OnAwake finds the body component and registers the
 * element, then init builds the physics body. With hasCollision but no body component, both
 * registration and OnInit are skipped.
 */
#include "battle/elements/SElement.h"

#include "battle/elements/ElemManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

void SElement::init()
{
    OnAwake();
    if (hasCollision && body)
        body->PhysicsBody();
}

void SElement::OnAwake()
{
    if (hasCollision) {
        body = GetComponentInChildren<KRBodyComponent>(true);
        if (!body) {
            Engine::Debug::LogError("There is no KRBodyComponent on " + gameObject()->Name());
            return;
        }
    }
    if (ElemManager* registry = ElemManager::Instance())
        m_id = registry->Register(this, true);
    OnInit();
}
