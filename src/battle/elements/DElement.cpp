/*
 * Ties an element's registration to its object's life: Initialize needs a body before it
 * registers, and OnDestroy takes the element out again.
 */
#include "battle/elements/DElement.h"

#include "battle/elements/ElemManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

void DElement::Initialize(bool isGenerateId)
{
    body = GetComponentInChildren<KRBodyComponent>(true);
    if (!body) {
        Engine::Debug::LogError("There is no KRBodyComponent on " + gameObject()->Name());
        return;
    }
    // With no registry the element keeps the id it had.
    if (ElemManager* registry = ElemManager::Instance())
        m_id = registry->Register(this, isGenerateId);
}

void DElement::OnDestroy()
{
    if (ElemManager* registry = ElemManager::Instance())
        registry->UnRegister(this);
}
