/*
 * Holds the battle's elements, hands out their ids and saves and restores the static ones together
 * with the moving or hiding scene parts. Registering sorts an element by record type: static ones
 * are recorded here, others go to the EntityManager. Elements are matched to their records by id,
 * scene parts by their place in the tick list, so that order must be the same when saving and
 * restoring. Crown aims are resolved in a separate, later step, once the entities exist.
 */
#include "battle/elements/ElemManager.h"

#include "battle/GameTicker.h"
#include "battle/StateTrace.h"
#include "battle/elements/Crown.h"
#include "battle/elements/CrownMmt.h"
#include "battle/elements/CyclicalHideMmt.h"
#include "battle/elements/ElemLinearMotionMmt.h"
#include "battle/elements/ElemManagerMmt.h"
#include "battle/player/Player.h"
#include "battle/snapshot/EntityManager.h"
#include "battle/snapshot/MementoRegistry.h"
#include "battle/snapshot/SnapshotError.h"
#include "engine/Debug.h"
#include "physics/components/KRWorldComponent.h"
#include "physics/components/ObjectPath.h"

#include <algorithm>
#include <stdexcept>

void RegisterElementRecords()
{
    MementoRegistry& registry = MementoRegistry::Instance();
    registry.Register<ElemManagerMmt>("ElemManagerMmt");
    registry.Register<CrownMmt>("CrownMmt");
    registry.Register<CyclicalHideMmt>("CyclicalHideMmt");
    registry.Register<ElemLinearMotionMmt>("ElemLinearMotionMmt");
}

// Done in the constructor, so the record types are registered before Awake sets up any element.
ElemManager::ElemManager() { RegisterElementRecords(); }

void ElemManager::Awake()
{
    SingletonMB<ElemManager>::Awake();
    // Reset before the elements register, so the first generated id is 1.
    m_generateId = 0;
    // Setting the elements up builds their bodies and puts some of them into
    // the tick list, so both must be there first.
    const bool hasWorld = KRWorldComponent::Instance() != nullptr;
    const bool hasTicker = GameTicker::Instance() != nullptr;
    if (!hasWorld || !hasTicker) {
        std::string missing = !hasWorld && !hasTicker ? "the KRWorldComponent and the GameTicker"
                              : !hasWorld             ? "the KRWorldComponent"
                                                      : "the GameTicker";
        Engine::Debug::LogError("ElemManager on \"" + PhysicsObjectPath(gameObject()) + "\" woke before " + missing +
                                ": their objects must come before the element registry in the scene file; the "
                                "map's elements were not set up");
        return;
    }
    // The list is moved into a local one, so nothing that init does to ElemsInScene can disturb
    // the loop. The clear is needed because a moved-from vector is not guaranteed to be empty.
    std::vector<Engine::Ref<SElement>> placed = std::move(ElemsInScene);
    ElemsInScene.clear();
    for (const auto& element : placed)
        if (SElement* e = element.Get())
            e->init();
}

std::uint64_t ElemManager::Register(Element* element, bool isGenerateId)
{
    m_elems.push_back(element);
    if (auto* recordable = dynamic_cast<IRecordable*>(element)) {
        // The type is read once, here. A crown's type follows from its creator, so an area crown
        // must have its creator set before it registers, or it would be handed to the entities
        // instead.
        if (element->GetRecordType() == Element::RecordType::Static)
            m_recordElems.push_back(recordable);
        else if (EntityManager* entities = EntityManager::Instance())
            entities->Add(recordable);
    }
    // An element that brings its own id, such as a crown made for a record, leaves the counter
    // untouched.
    if (!isGenerateId)
        return element->id();
    return ++m_generateId;
}

void ElemManager::UnRegister(Element* element)
{
    // Removal tries both places without asking for the record type, so it works whatever the type
    // is by now.
    std::erase(m_elems, element);
    if (auto* recordable = dynamic_cast<IRecordable*>(element)) {
        std::erase(m_recordElems, recordable);
        if (EntityManager* entities = EntityManager::Instance())
            entities->Remove(recordable);
    }
}

// A linear search that gives the first element with the id, or null.
Element* ElemManager::GetElem(std::uint64_t id) const
{
    for (Element* element : m_elems)
        if (element->id() == id)
            return element;
    return nullptr;
}

std::unique_ptr<IMemento> ElemManager::Record()
{
    auto record = std::make_unique<ElemManagerMmt>();
    record->generateId = m_generateId;
    for (IRecordable* element : m_recordElems)
        record->recordElems.push_back(element->Record());
    for (IRecordable* part : SceneParts())
        record->sceneParts.push_back(part->Record());
    return record;
}

// An aim is a player, so it can be found only after the players are back; crowns restored earlier
// wait for this call.
void ElemManager::OnEntitiesRestored()
{
    for (Element* element : m_elems)
        if (auto* crown = dynamic_cast<Crown*>(element))
            crown->ResolveRestoredAim();
}

// Collects the recordable parts in tick order. Elements and players are left out: a crown is in
// the tick list too and would otherwise be recorded a second time.
std::vector<IRecordable*> ElemManager::SceneParts()
{
    std::vector<IRecordable*> parts;
    if (GameTicker* ticker = GameTicker::Instance())
        for (ITick* tick : ticker->Ticks())
            if (auto* part = dynamic_cast<IRecordable*>(tick);
                part != nullptr && dynamic_cast<Element*>(tick) == nullptr && dynamic_cast<Player*>(tick) == nullptr)
                parts.push_back(part);
    return parts;
}

void ElemManager::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const ElemManagerMmt*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("ElemManager::Restore: not an ElemManagerMmt");
    // Puts the counter back so that later elements get the same ids as in the recorded battle:
    // after 12, the next one is 13.
    m_generateId = record->generateId;
    for (const auto& element : record->recordElems) {
        if (!element)
            continue;
        // Build gives null when there is no element for the record, and the record is then
        // skipped.
        if (IRecordable* live = element->Build())
            live->Restore(*element);
    }
    // A snapshot without scene parts is accepted, and the parts keep their present state.
    if (record->sceneParts.empty())
        return;
    const std::vector<IRecordable*> parts = SceneParts();
    // Records and parts are paired by index alone, so with different counts a part could be given
    // another part's record.
    if (parts.size() != record->sceneParts.size())
        throw SnapshotError("the snapshot has " + std::to_string(record->sceneParts.size()) +
                            " moving or hiding scene parts, the scene " + std::to_string(parts.size()));
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (record->sceneParts[i])
            parts[i]->Restore(*record->sceneParts[i]);
}

void ElemManager::AddToTrace(StateTrace& trace) const
{
    StateTrace::Scope scope(trace, "elements");
    trace.Field("generateId", m_generateId);
    for (std::size_t i = 0; i < m_elems.size(); ++i) {
        StateTrace::Scope entry(trace, StateTrace::Indexed("elem", i));
        m_elems[i]->AddToTrace(trace);
    }
    // The pool is traced as ids in list order, since that order decides which crown the next drop
    // takes.
    const auto& pooled = m_crownPool.Crowns();
    trace.Field("crownPool.count", static_cast<std::uint64_t>(pooled.size()));
    for (std::size_t i = 0; i < pooled.size(); ++i)
        trace.Field(StateTrace::Indexed("crownPool", i), pooled[i]->id());
}
