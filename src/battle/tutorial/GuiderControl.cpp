/*
 * Queues one step per template row and runs them front to back, with at most one start and one
 * completion per tick: three steps whose conditions hold at once take three ticks.
 */
#include "battle/tutorial/GuiderControl.h"

#include "data/config/CSV_c_guide_template.h"

void GuiderControl::ReadData()
{
    for (const auto& row : CSV_c_guide_template::AllData()) {
        auto guider = std::make_unique<Guider>();
        guider->ReadData(row->Id);
        guiderList.push_back(std::move(guider));
    }
}

void GuiderControl::Tick()
{
    if (!current && !guiderList.empty()) {
        current = std::move(guiderList.front());
        guiderList.pop_front();
        current->OnEnter();
    }
    if (current && current->IsComplete())
        current.reset();
}
