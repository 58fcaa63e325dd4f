#pragma once

#include "engine/CallbackList.h"
#include "engine/MethodBinding.h"
#include "engine/PointerEvents.h"
#include "engine/Selectable.h"

#include <vector>

namespace Engine {

// Clicked when a pointer lifts over it after pressing it: runs the methods
// bound by name in its file ("onClick"), then the handlers added in code.
class Button : public Selectable, public IPointerClickHandler {
public:
    CallbackList<>& OnClick() { return onClick_; }
    std::vector<MethodBinding> Bindings;

    void Press(); // a click from code
    void OnPointerClick(const PointerEventData& data) override;

private:
    CallbackList<> onClick_{"Button.onClick"};
};

} // namespace Engine
