/*
 * Hands out bot names from a list of table rows drawn once per battle. GetOneName rotates that
 * list, so its order is the state that Record saves as ids and Restore turns back into rows.
 */
#include "ai/AINameContainer.h"

#include "ai/AINameContainerMemento.h"
#include "engine/Debug.h"

#include <algorithm>

void AINameContainer::Initialize(int size)
{
    const int rows = static_cast<int>(CSV_c_ai_name::AllData().size());
    if (size > rows) {
        Engine::Debug::Log("AINameContainer: " + std::to_string(size) + " bot names asked for, the name table holds " +
                           std::to_string(rows) + "; taking " + std::to_string(rows));
        // Asking for 8 names from a table of 5 rows takes 5.
        size = rows;
    }
    nameList = CSV_c_ai_name::GetRandomList(size);
}

std::string AINameContainer::GetOneName()
{
    if (nameList.empty())
        return {};
    // Copied before the rotation, after which front() is another row: A, B, C hands out A and
    // leaves B, C, A.
    CSV_c_ai_name::RowPtr first = nameList.front();
    std::rotate(nameList.begin(), nameList.begin() + 1, nameList.end());
    return first->Name;
}

std::unique_ptr<IMemento> AINameContainer::Record()
{
    auto memento = std::make_unique<AINameContainerMemento>();
    for (const auto& row : nameList)
        memento->nameIdList.push_back(row->Id);
    return memento;
}

void AINameContainer::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const AINameContainerMemento*>(&memento);
    if (record == nullptr)
        return;
    nameList.clear();
    for (std::int32_t id : record->nameIdList)
        if (auto row = CSV_c_ai_name::FindData(id))
            nameList.push_back(row);
}
