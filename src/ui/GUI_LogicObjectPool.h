#pragma once

#include "engine/Ref.h"
#include "engine/Template.h"

#include <memory>
#include <vector>

class GUI_LogicObject;

// A pool of copies of one object template, each carrying a GUI_LogicObject.
// Objects handed out are kept in the order taken; objects ready for use are
// a stack (last in, first out). A pooled object is inactive; it takes the
// template's active flag again when it is handed out.
class GUI_LogicObjectPool {
public:
    // Stores the template and the growth step (at least 1) and makes
    // `initialCount` copies.
    GUI_LogicObjectPool(std::shared_ptr<Engine::Template> proto, int initialCount, int increaseStep);
    ~GUI_LogicObjectPool();
    GUI_LogicObjectPool(const GUI_LogicObjectPool&) = delete;
    GUI_LogicObjectPool& operator=(const GUI_LogicObjectPool&) = delete;

    // Makes `count` copies at the scene root and pushes them on the stack.
    void InCreaseLogicPool(int count);
    // Pops one (growing by the step when the stack is empty) and appends it
    // to the objects in use; none when the template yields no logic object.
    GUI_LogicObject* GetOneLogicComponent();
    // Moves an object in use back to the stack.
    void RecycleOneLogicComponent(GUI_LogicObject* logicObject);
    // Recycles every object in use, first taken first.
    void RecycleAll();
    // Destroys every object of the pool, in use or not, and empties both lists.
    void ClearPool();
    int GetLogicObjectUsingIndex(const GUI_LogicObject* logicObject) const;

    const std::shared_ptr<Engine::Template>& Proto() const { return _Proto; }
    int IncreaseStep() const { return _IncreaseStep; }
    std::vector<GUI_LogicObject*> UsingList() const;
    std::vector<GUI_LogicObject*> RecycleList() const; // bottom of the stack first

    // A logic object that is being destroyed leaves both lists.
    void Forget(const GUI_LogicObject* logicObject);

private:
    void Prune();

    std::shared_ptr<Engine::Template> _Proto;
    std::vector<Engine::Ref<GUI_LogicObject>> _UsingList;
    std::vector<Engine::Ref<GUI_LogicObject>> _RecycleList;
    int _IncreaseStep = 1;
};
