#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "screens/battle/IGroupInDivisionUI.h"
#include "screens/battle/LeveStar.h"

#include <vector>

namespace DivisionChanges {

// A row of stars: one star per child of the row's object, in child order.
// A change lights or puts out one star per call.
class StarsGroup : public IGroupInDivisionUI {
public:
    explicit StarsGroup(Engine::GameObject* row);

    void Reset(int curStar) override;
    void SetVisible(bool visible) override;
    bool StarEffect(Callback callback, int dif) override;

    int m_curStar = 0;
    Engine::Ref<Engine::GameObject> m_gameObject;
    std::vector<LeveStar> m_stars;
};

} // namespace DivisionChanges
