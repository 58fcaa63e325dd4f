/*
 * Hands out copies of one template and takes them back, so a list can be refilled without
 * instantiating everything again. GetOneLogicComponent moves an object from the recycled stack to
 * the in-use list, and the object's own Recycle leads back through RecycleOneLogicComponent. Both
 * lists hold Refs that read as null once an object has been destroyed elsewhere, so dead entries
 * are pruned or skipped. Each object points back at the pool through _Controller, which is cleared
 * when the pool goes away or destroys the object.
 */
#include "ui/GUI_LogicObjectPool.h"

#include "ui/GUI_LogicObject.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace {
// Only an explicit boolean false makes the template inactive; a missing or non-boolean "active"
// counts as true.
bool TemplateActive(const std::shared_ptr<Engine::Template>& proto)
{
    if (!proto)
        return false;
    const nlohmann::json& object = proto->Object();
    auto it = object.find("active");
    return it == object.end() || !it->is_boolean() || it->get<bool>();
}
} // namespace

// A step below 1 would leave an empty pool unable to grow, so it is raised to 1.
GUI_LogicObjectPool::GUI_LogicObjectPool(std::shared_ptr<Engine::Template> proto, int initialCount, int increaseStep)
    : _Proto(std::move(proto)), _IncreaseStep(std::max(1, increaseStep))
{
    InCreaseLogicPool(initialCount);
}

GUI_LogicObjectPool::~GUI_LogicObjectPool()
{
    // The objects are not destroyed here and may outlive the pool. Clearing the pointer keeps
    // their later Recycle or destructor from reaching a pool that is gone; an object with another
    // controller is left alone.
    for (auto* list : {&_UsingList, &_RecycleList})
        for (const Engine::Ref<GUI_LogicObject>& ref : *list)
            if (GUI_LogicObject* o = ref.Get(); o != nullptr && o->_Controller == this)
                o->_Controller = nullptr;
}

void GUI_LogicObjectPool::InCreaseLogicPool(int count)
{
    for (int i = 0; i < count; ++i) {
        if (!_Proto) {
            Engine::Debug::LogError("GUI_LogicObjectPool: no template to copy");
            return;
        }
        Engine::GameObject* copy = _Proto->Instantiate(nullptr);
        if (copy == nullptr)
            return;
        auto* logic = copy->GetComponent<GUI_LogicObject>();
        if (logic == nullptr) {
            Engine::Debug::LogError("GUI_LogicObjectPool: template \"" + _Proto->Path() +
                                    "\" has no GUI_LogicObject component");
            Engine::Destroy(copy);
            return;
        }
        // Init runs before the copy is deactivated, so OnInit sees it as the template made it.
        logic->Init(this);
        copy->SetActive(false);
        _RecycleList.emplace_back(logic);
    }
}

void GUI_LogicObjectPool::Prune()
{
    std::erase_if(_UsingList, [](const Engine::Ref<GUI_LogicObject>& r) { return r.Get() == nullptr; });
    std::erase_if(_RecycleList, [](const Engine::Ref<GUI_LogicObject>& r) { return r.Get() == nullptr; });
}

GUI_LogicObject* GUI_LogicObjectPool::GetOneLogicComponent()
{
    // Pruning first leaves only live entries, so the top of the stack can be used below without a
    // null check.
    Prune();
    if (_RecycleList.empty())
        InCreaseLogicPool(_IncreaseStep);
    if (_RecycleList.empty())
        return nullptr;
    GUI_LogicObject* logic = _RecycleList.back().Get();
    _RecycleList.pop_back();
    _UsingList.emplace_back(logic);
    logic->gameObject()->SetActive(TemplateActive(_Proto));
    return logic;
}

void GUI_LogicObjectPool::RecycleOneLogicComponent(GUI_LogicObject* logicObject)
{
    if (logicObject == nullptr || !logicObject->IsAlive())
        return;
    std::erase_if(_UsingList, [logicObject](const Engine::Ref<GUI_LogicObject>& r) { return r.Get() == logicObject; });
    // An object recycled twice must not be stacked twice, or two later callers would be given the
    // same one.
    bool pooled = std::any_of(_RecycleList.begin(), _RecycleList.end(),
                              [logicObject](const Engine::Ref<GUI_LogicObject>& r) { return r.Get() == logicObject; });
    if (!pooled)
        _RecycleList.emplace_back(logicObject);
    logicObject->gameObject()->SetActive(false);
}

void GUI_LogicObjectPool::RecycleAll()
{
    Prune();
    while (!_UsingList.empty()) {
        GUI_LogicObject* first = _UsingList.front().Get();
        // An object can die during an earlier Recycle, and one with another controller would not
        // be given back to this pool; both are just dropped from the list.
        if (first == nullptr || first->_Controller != this) {
            _UsingList.erase(_UsingList.begin());
            continue;
        }
        first->Recycle();
        // Recycle gave it back to this pool; the check keeps the walk finite
        // whatever a derived OnRecycle did.
        if (!_UsingList.empty() && _UsingList.front().Get() == first)
            _UsingList.erase(_UsingList.begin());
    }
}

void GUI_LogicObjectPool::ClearPool()
{
    // The lists are copied and emptied before anything is destroyed, so code that runs during a
    // destruction finds the pool already empty.
    std::vector<Engine::Ref<GUI_LogicObject>> all;
    all.insert(all.end(), _UsingList.begin(), _UsingList.end());
    all.insert(all.end(), _RecycleList.rbegin(), _RecycleList.rend());
    _UsingList.clear();
    _RecycleList.clear();
    for (const Engine::Ref<GUI_LogicObject>& ref : all) {
        if (GUI_LogicObject* o = ref.Get()) {
            // With no controller, the object's destructor does not call Forget on this pool.
            o->_Controller = nullptr;
            Engine::Destroy(o->gameObject());
        }
    }
}

int GUI_LogicObjectPool::GetLogicObjectUsingIndex(const GUI_LogicObject* logicObject) const
{
    // The index is the place in the order taken and shifts as earlier objects leave: with A, B, C
    // in use, recycling A moves B from 1 to 0.
    for (std::size_t i = 0; i < _UsingList.size(); ++i)
        if (_UsingList[i].Get() == logicObject && logicObject != nullptr)
            return static_cast<int>(i);
    return -1;
}

std::vector<GUI_LogicObject*> GUI_LogicObjectPool::UsingList() const
{
    std::vector<GUI_LogicObject*> out;
    for (const auto& r : _UsingList)
        if (GUI_LogicObject* o = r.Get())
            out.push_back(o);
    return out;
}

std::vector<GUI_LogicObject*> GUI_LogicObjectPool::RecycleList() const
{
    std::vector<GUI_LogicObject*> out;
    for (const auto& r : _RecycleList)
        if (GUI_LogicObject* o = r.Get())
            out.push_back(o);
    return out;
}

void GUI_LogicObjectPool::Forget(const GUI_LogicObject* logicObject)
{
    // Dead entries match as well, so the object is removed whether or not its Ref still resolves
    // during destruction.
    auto gone = [logicObject](const Engine::Ref<GUI_LogicObject>& r) {
        return r.Get() == nullptr || r.Get() == logicObject;
    };
    std::erase_if(_UsingList, gone);
    std::erase_if(_RecycleList, gone);
}
