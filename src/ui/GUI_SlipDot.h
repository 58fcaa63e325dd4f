#pragma once

#include "engine/FieldTraits.h"
#include "ui/GUI_MutexCouple.h"

#include <vector>

// The page dots of a pager: each dot's positive side is the lit dot, its
// negative side the unlit one.
class GUI_SlipDot {
public:
    std::vector<GUI_MutexCouple> DotList;

    // Lights the dot of page dotPos, unlights the other pages' dots and
    // hides the dots beyond totalCount pages. Dots the list does not have
    // are left out.
    void SlipDot(int dotPos, int totalCount);
};

// {"DotList": [couple, ...]}
template <>
struct Engine::FieldTraits<GUI_SlipDot> {
    static GUI_SlipDot Read(const nlohmann::json& j, LoadContext& ctx);
};
