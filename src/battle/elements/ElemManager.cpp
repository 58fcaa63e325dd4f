#include "battle/elements/ElemManager.h"

#include "battle/StateTrace.h"

#include <algorithm>

void ElemManager::Awake()
{
    SingletonMB<ElemManager>::Awake();
    m_generateId = 0;
    std::vector<Engine::Ref<SElement>> placed = std::move(ElemsInScene);
    ElemsInScene.clear();
    for (const auto& element : placed)
        if (SElement* e = element.Get())
            e->init();
}

std::uint64_t ElemManager::Register(Element* element, bool isGenerateId)
{
    m_elems.push_back(element);
    if (!isGenerateId)
        return element->id();
    return ++m_generateId;
}

void ElemManager::UnRegister(Element* element) { std::erase(m_elems, element); }

Element* ElemManager::GetElem(std::uint64_t id) const
{
    for (Element* element : m_elems)
        if (element->id() == id)
            return element;
    return nullptr;
}

void ElemManager::AddToTrace(StateTrace& trace) const
{
    StateTrace::Scope scope(trace, "elements");
    trace.Field("generateId", m_generateId);
    for (std::size_t i = 0; i < m_elems.size(); ++i) {
        StateTrace::Scope entry(trace, StateTrace::Indexed("elem", i));
        m_elems[i]->AddToTrace(trace);
    }
}
