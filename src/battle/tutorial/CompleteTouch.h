#pragma once

#include "battle/tutorial/CompleteCondition.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Complete once a character of the tutorial has touched the target. It
// listens from the moment it is made (the script is read at set-up), so a
// touch before its step starts completes the step as soon as it starts.
class CompleteTouch : public CompleteCondition {
public:
    explicit CompleteTouch(Engine::GameObject* object);
    ~CompleteTouch() override;
    CompleteTouch(const CompleteTouch&) = delete;
    CompleteTouch& operator=(const CompleteTouch&) = delete;

    Engine::Ref<Engine::GameObject> target;
    bool touched = false;

    bool IsComplete() override { return touched; }
    void OnTouchObject(Engine::GameObject* object);
};
