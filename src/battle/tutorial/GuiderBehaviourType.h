#pragma once

// The kinds of a tutorial behaviour: the "BehaviourType" column of
// c_guide_behaviour.
enum class GuiderBehaviourType {
    SpawnSelf = 1,
    SpawnEnemy = 2,
    ShowObject = 3,
    HideObject = 4,
    ShowUI = 5,
    HideUI = 6,
};
