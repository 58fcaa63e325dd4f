#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "screens/battle/IGroupInDivisionUI.h"
#include "screens/battle/LeveStar.h"

namespace DivisionChanges {

// The top division's display: a single lit star ("Star_01") with a counter
// ("StarCount_Text") and the effects of a rise ("CountIncrease_Effect") and
// a fall ("CountReduce_Effect"). A change is applied whole in one call.
class LastStar : public IGroupInDivisionUI {
public:
    explicit LastStar(Engine::GameObject* parent);

    void Reset(int curStar) override;
    void SetVisible(bool visible) override;
    bool StarEffect(Callback callback, int dif) override;

    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Ref<Engine::GameObject> addEffect;
    Engine::Ref<Engine::GameObject> minusEffect;
    LeveStar star;
    Engine::Ref<Engine::Text> starCountTxt;
    int m_curStar = 0;

private:
    // Shows the effect's text, plays it, then the counter and the callback.
    void PlayCountEffect(Engine::GameObject* effect, const std::string& text, Callback callback);
};

} // namespace DivisionChanges
