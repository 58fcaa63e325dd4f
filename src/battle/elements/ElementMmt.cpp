/*
 * Turns a record's id back into the live element by asking the registry, if there is one.
 */
#include "battle/elements/ElementMmt.h"

#include "battle/elements/ElemManager.h"
#include "battle/snapshot/IRecordable.h"

IRecordable* ElementMmt::FindRecordable() const
{
    ElemManager* registry = ElemManager::Instance();
    if (registry == nullptr)
        return nullptr;
    // Null for an unknown id as well as for an element that is not recordable.
    return dynamic_cast<IRecordable*>(registry->GetElem(id));
}
