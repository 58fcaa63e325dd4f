#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

class GUI_LogicObjectPool;

// Base of every pooled row of a list: the component on each copy a
// GUI_LogicObjectPool makes, which shows one data item. The pool caches the
// copy's transform and object when it makes it.
class GUI_LogicObject : public Engine::Behaviour {
public:
    ~GUI_LogicObject() override;

    // The pool it belongs to (none until pooled, or once the pool is gone).
    GUI_LogicObjectPool* _Controller = nullptr;

    Engine::Transform* CachedTransform() const { return _CachedTransform; }
    Engine::GameObject* CachedGameObject() const { return _CachedGameObject; }

    // Reset when given back to the pool.
    virtual void OnRecycle() = 0;
    // Run once, when the pool makes the object.
    virtual void OnInit() {}
    // Redraw from the current data.
    virtual void RefreshObject() {}

    // Joins the pool: sets the controller, caches transform and object, runs
    // OnInit.
    void Init(GUI_LogicObjectPool* pool);
    // OnRecycle, back to the pool, then out of its parent (world placement
    // kept), so it is under no window any more.
    void Recycle();
    int GetSelfIndexInUsingList() const;

private:
    Engine::Transform* _CachedTransform = nullptr;
    Engine::GameObject* _CachedGameObject = nullptr;
};
