/*
 * Builds one tutorial step from its table rows and starts it. The overload taking an id looks the
 * rows up and hands them to the other one, which creates the behaviours and the condition.
 */
#include "battle/tutorial/Guider.h"

#include "battle/tutorial/CompleteConditionFactory.h"
#include "battle/tutorial/GuiderBehaviourFactory.h"
#include "data/config/CSV_c_guide_behaviour.h"
#include "data/config/CSV_c_guide_template.h"

void Guider::ReadData(int csvId)
{
    const CSV_c_guide_template::RowPtr templateRow = CSV_c_guide_template::FindData(csvId);
    std::vector<CSV_c_guide_behaviour::RowPtr> behaviourRows;
    if (templateRow)
        behaviourRows = CSV_c_guide_behaviour::FindAll(templateRow->Id);
    // These pointers only borrow from behaviourRows, which stays alive until the call below has
    // returned.
    std::vector<const CSV_c_guide_behaviour*> rows;
    rows.reserve(behaviourRows.size());
    for (const auto& row : behaviourRows)
        rows.push_back(row.get());
    ReadData(templateRow.get(), rows);
    // The call leaves 0 when there is no template row; this puts back the id asked for, so a
    // missing row 7 still reads as step 7.
    id = csvId;
}

void Guider::ReadData(const CSV_c_guide_template* templateRow, const std::vector<const CSV_c_guide_behaviour*>& rows)
{
    id = templateRow != nullptr ? templateRow->Id : 0;
    behaviourList.clear();
    for (const CSV_c_guide_behaviour* row : rows)
        behaviourList.push_back(row != nullptr ? GuiderBehaviourFactory::Create(*row) : nullptr);
    completeCondition = templateRow != nullptr ? CompleteConditionFactory::Create(*templateRow) : nullptr;
}

void Guider::OnEnter()
{
    // The condition starts first, so a duration is measured from before the behaviours run.
    if (completeCondition)
        completeCondition->Initialize();
    for (const auto& behaviour : behaviourList)
        if (behaviour)
            behaviour->Execute();
}

bool Guider::IsComplete() const { return !completeCondition || completeCondition->IsComplete(); }
