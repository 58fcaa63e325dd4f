#include "battle/elements/SElement.h"

#include "battle/elements/ElemManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

void SElement::init() { OnAwake(); }

void SElement::OnAwake()
{
    body = GetComponentInChildren<KRBodyComponent>(true);
    if (!body)
        Engine::Debug::LogError("There is no KRBodyComponent on " + gameObject()->Name());
    if (ElemManager* registry = ElemManager::Instance())
        m_id = registry->Register(this, true);
    OnInit();
}
