#pragma once

#include "engine/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Text;
}
class GUI_Tweener;

// Tween playback over a whole object, text cutting and text measuring.
// Stateless; main thread only.
class UIHelper {
public:
    // Plays the tweeners of obj (and, with findInChild, of its descendants
    // active in the hierarchy) in the given direction, each reset to the
    // beginning of that direction right after; the one with the largest
    // delay + duration (the first of equals) gets the callback, the others
    // none. Then obj is activated. Include "ui/GUI_Tweener.h" where it is
    // called; the tweener type is a parameter only so that this header does
    // not need it.
    template <class Tweener = GUI_Tweener>
    static void PlayTweenerAni(Engine::GameObject* obj, std::function<void()> action, bool isforward, bool findInChild)
    {
        if (obj == nullptr)
            return;
        std::vector<Tweener*> tweeners =
            findInChild ? obj->GetComponentsInChildren<Tweener>(false) : obj->GetComponents<Tweener>();
        if (findInChild && !obj->ActiveInHierarchy())
            tweeners = obj->GetComponents<Tweener>(); // an inactive obj still plays its own
        Tweener* longest = nullptr;
        for (Tweener* tweener : tweeners) {
            if (longest == nullptr || tweener->delay + tweener->duration > longest->delay + longest->duration)
                longest = tweener;
        }
        for (Tweener* tweener : tweeners) {
            if (tweener == longest)
                tweener->Play(isforward, action);
            else
                tweener->Play(isforward, {});
            tweener->ResetToBeginning();
        }
        obj->SetActive(true);
    }

    // The first limit characters (16-bit units, never splitting a code
    // point) of str when it is longer; str itself otherwise.
    static std::string LimitCharacter(const std::string& str, int limit);

    // The width of message on the widget at its font size and style: 5 plus
    // the advance of every character outside markup tags ("<" opens a tag,
    // ">" closes one).
    static int GetTextLength(const Engine::Text* text, const std::string& message);
};
