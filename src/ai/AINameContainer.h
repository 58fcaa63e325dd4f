#pragma once

#include "battle/snapshot/IRecordable.h"
#include "data/config/CSV_c_ai_name.h"

#include <memory>
#include <string>
#include <vector>

// The rotating list of bot names of a battle: the first name is handed out
// and goes to the end, so names repeat after as many bots as the list holds.
class AINameContainer : public IRecordable {
public:
    std::vector<CSV_c_ai_name::RowPtr> nameList;

    // size different names drawn with the battle random generator (one draw
    // per name); a size above the table's row count takes every row, with a
    // log line, and an empty table gives an empty list.
    void Initialize(int size);
    // The first name, moved to the end; empty when the list is empty.
    std::string GetOneName();
    bool Empty() const { return nameList.empty(); }

    std::unique_ptr<IMemento> Record() override;
    // The list rebuilt from the recorded ids in order; an id the table lacks
    // is left out.
    void Restore(const IMemento& memento) override;
};
