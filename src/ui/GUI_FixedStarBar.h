#pragma once

#include "engine/FieldTraits.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/GUI_MutexCouple.h"

#include <vector>

// A row of stars under one root: lit stars, unlit stars up to the maximum,
// the rest hidden. Each star's positive side is the lit star.
class GUI_FixedStarBar {
public:
    Engine::Ref<Engine::GameObject> StarBarRoot;
    std::vector<GUI_MutexCouple> Stars;

    void ShowStarBar();
    void HideStarBar();
    // starNum of maxNum stars lit, only while the root is shown; a count
    // outside 0..maxNum hides every star. Stars beyond the list are not
    // there to set: a maximum above the star count lights and unlights only
    // the stars the bar has.
    void SetStarNum(int starNum, int maxNum);
    // Hides every star (while the root is shown).
    void NonCountable();
};

// {"StarBarRoot": {"ref": "<id>"}, "Stars": [couple, ...]}
template <>
struct Engine::FieldTraits<GUI_FixedStarBar> {
    static GUI_FixedStarBar Read(const nlohmann::json& j, LoadContext& ctx);
};
