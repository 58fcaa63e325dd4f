#include "screens/battle/DivisionTweens.h"

#include "ui/GUI_Tweener.h"
#include "ui/UIHelper.h"

namespace DivisionTweens {

bool HasOwnTweener(const Engine::GameObject* go) { return go != nullptr && go->GetComponent<GUI_Tweener>() != nullptr; }

void Play(Engine::GameObject* go, std::function<void()> onFinished, bool forward, bool withChildren)
{
    // The helper plays the object's own tweeners when it is inactive, so
    // those decide whether a callback will come.
    const bool willCall =
        go != nullptr && (HasOwnTweener(go) || (withChildren && go->ActiveInHierarchy() &&
                                                !go->GetComponentsInChildren<GUI_Tweener>(false).empty()));
    if (!willCall) {
        if (go != nullptr)
            go->SetActive(true);
        if (onFinished)
            onFinished();
        return;
    }
    UIHelper::PlayTweenerAni<GUI_Tweener>(go, std::move(onFinished), forward, withChildren);
}

} // namespace DivisionTweens
