/*
 * Takes behaviours from waking to freeing. Wake runs Awake and OnEnable and queues Start;
 * RunStarts marks a behaviour as started, and the per-frame passes visit only those both started
 * and enabled. Destruction has two steps: ScheduleDestroy records the target, and RunDestroys
 * later runs the hooks and frees it. Since a hook can create, disable or destroy things, the
 * activation, start and destroy loops walk lists of Ref and test each one before use. A flag such
 * as woken_ or enableCalled_ changes before its hook runs, so a nested call cannot run the hook
 * twice.
 */
#include "engine/Runtime.h"

#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <algorithm>

namespace Engine {
namespace {

// Objects of the subtree that are (or were) active in the hierarchy below
// `root`, pre-order, descending only through active children.
void CollectActive(GameObject* root, std::vector<Ref<GameObject>>& out)
{
    out.emplace_back(root);
    for (Transform* child : root->transform()->Children()) {
        // Testing ActiveSelf, not the hierarchy state, lets the same walk serve deactivation:
        // below a parent that has just gone inactive, a child with its own flag on is still
        // collected. A child switched off itself is skipped with its whole subtree.
        if (child->gameObject()->ActiveSelf())
            CollectActive(child->gameObject(), out);
    }
}

void CollectAll(GameObject* root, std::vector<GameObject*>& out)
{
    out.push_back(root);
    for (Transform* child : root->transform()->Children())
        CollectAll(child->gameObject(), out);
}

// Returns a separate list, so hooks may add or remove components while a caller walks it.
std::vector<Ref<Behaviour>> BehavioursOf(GameObject* object)
{
    std::vector<Ref<Behaviour>> list;
    for (const auto& c : object->Components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            list.emplace_back(b);
    }
    return list;
}

bool DoomedInHierarchy(const Behaviour* b)
{
    if (b->IsDestroyScheduled())
        return true;
    // ScheduleDestroy marks only its target, so a doomed ancestor shows up only by walking up the
    // parents.
    for (const Transform* t = b->transform(); t != nullptr; t = t->Parent()) {
        if (t->gameObject()->IsDestroyScheduled())
            return true;
    }
    return false;
}

} // namespace

std::vector<GameObject*> Runtime::RootsOfScene(int sceneHandle)
{
    std::vector<GameObject*> list;
    for (GameObject* root : roots_) {
        if (root->scene_ == sceneHandle)
            list.push_back(root);
    }
    return list;
}

void Runtime::AddRoot(GameObject* object) { roots_.push_back(object); }

void Runtime::RemoveRoot(GameObject* object)
{
    auto it = std::find(roots_.begin(), roots_.end(), object);
    if (it != roots_.end())
        roots_.erase(it);
}

void Runtime::Register(Behaviour* behaviour) { behaviours_.push_back(behaviour); }

std::size_t Runtime::BehaviourCount() { return behaviours_.size(); }

void Runtime::QueueStart(Behaviour* behaviour)
{
    // startQueued_ keeps a behaviour that is disabled and enabled again before RunStarts from
    // being queued twice.
    if (behaviour->started_ || behaviour->startQueued_)
        return;
    behaviour->startQueued_ = true;
    pendingStarts_.emplace_back(behaviour);
}

void Runtime::Wake(Behaviour* b)
{
    Ref<Behaviour> self(b);
    GameObject* object = b->gameObject();
    if (!object->ActiveInHierarchy() || b->destroyHooksRun_)
        return;
    if (!b->woken_) {
        b->woken_ = true;
        Call(b, "Awake", [b] { b->Awake(); });
    }
    // Awake may have disabled, deactivated or destroyed the behaviour, so everything is tested
    // again. A behaviour that is disabled from the outset still gets Awake; its OnEnable waits
    // until BehaviourEnabledChanged calls Wake again, and woken_ then skips Awake.
    if (self && b->enabled_ && !b->enableCalled_ && !b->destroyHooksRun_ && object->ActiveInHierarchy()) {
        b->enableCalled_ = true;
        Call(b, "OnEnable", [b] { b->OnEnable(); });
        if (self)
            QueueStart(b);
    }
}

void Runtime::HierarchyActivated(GameObject* object)
{
    std::vector<Ref<GameObject>> order;
    CollectActive(object, order);
    for (const Ref<GameObject>& o : order) {
        GameObject* current = o.Get();
        // A hook run earlier in this walk may have switched this object off again.
        if (current == nullptr || !current->ActiveInHierarchy())
            continue;
        for (const Ref<Behaviour>& b : BehavioursOf(current)) {
            if (!current->ActiveInHierarchy())
                break;
            if (Behaviour* behaviour = b.Get())
                Wake(behaviour);
        }
    }
}

void Runtime::HierarchyDeactivated(GameObject* object)
{
    std::vector<Ref<GameObject>> order;
    CollectActive(object, order);
    for (const Ref<GameObject>& o : order) {
        GameObject* current = o.Get();
        if (current == nullptr || current->ActiveInHierarchy())
            continue;
        for (const Ref<Behaviour>& ref : BehavioursOf(current)) {
            Behaviour* b = ref.Get();
            if (b == nullptr || !b->enableCalled_)
                continue;
            b->enableCalled_ = false;
            // Routines stop when the object goes inactive. Disabling just the behaviour, in
            // BehaviourEnabledChanged, does not stop them.
            RoutineScheduler::StopAll(b);
            Call(b, "OnDisable", [b] { b->OnDisable(); });
        }
    }
}

void Runtime::BehaviourEnabledChanged(Behaviour* b)
{
    // On an inactive object no hook is due now; Wake reads enabled_ when the object is activated.
    if (b->destroyHooksRun_ || !b->gameObject()->ActiveInHierarchy())
        return;
    if (b->enabled_) {
        Wake(b);
    } else if (b->enableCalled_) {
        b->enableCalled_ = false;
        Call(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void Runtime::RunStarts()
{
    std::vector<Ref<Behaviour>> due;
    // After the swap, behaviours queued by a Start hook land in the emptied list and wait for the
    // next call.
    due.swap(pendingStarts_);
    for (const Ref<Behaviour>& ref : due) {
        Behaviour* b = ref.Get();
        if (b == nullptr)
            continue;
        // Cleared before the checks below, or QueueStart would refuse this behaviour when it is
        // enabled later.
        b->startQueued_ = false;
        if (b->started_ || !b->enableCalled_)
            continue; // a disabled behaviour is queued again when enabled
        if (DoomedInHierarchy(b))
            continue; // destroyed before its first frame: never starts
        b->started_ = true;
        Call(b, "Start", [b] { b->Start(); });
    }
}

template <typename Hook>
void Runtime::ForEachRunning(std::vector<Behaviour*>& list, const char* name, Hook hook)
{
    // New behaviours are appended; they have not started yet, so the size
    // taken here covers every behaviour due this frame.
    std::size_t count = list.size();
    // Walks by index because a hook may append to the list and move its storage, which would break
    // iterators.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Behaviour* b = list[i];
        // started_ stays set through a disable, so a behaviour enabled again rejoins the passes
        // without a second Start.
        if (b != nullptr && b->started_ && b->enableCalled_)
            Call(b, name, [b, &hook] { hook(b); });
    }
}

void Runtime::RunUpdate()
{
    ForEachRunning(behaviours_, "Update", [](Behaviour* b) { b->Update(); });
}

void Runtime::RunLateUpdate()
{
    ForEachRunning(behaviours_, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
}

void Runtime::RunOnGUI()
{
    ForEachRunning(behaviours_, "OnGUI", [](Behaviour* b) { b->OnGUI(); });
}

void Runtime::ScheduleDestroy(Object* target, float delaySeconds)
{
    if (target == nullptr || !target->IsAlive())
        return;
    if (dynamic_cast<Transform*>(target) != nullptr) {
        Debug::LogError("Destroy: the Transform of " + target->DebugName() +
                        " cannot be destroyed on its own; destroy its object");
        return;
    }
    if (delaySeconds > 0.0f) {
        // With a scaled time of 10.0 and a delay of 2.5, the entry falls due at 12.5.
        // destroyScheduled_ stays unset until then, so a target may have several timed entries;
        // the earliest one wins.
        timedDestroys_.push_back({target, target->InstanceId(), Time::ScaledTime() + delaySeconds});
        return;
    }
    if (target->destroyScheduled_)
        return;
    target->destroyScheduled_ = true;
    destroyQueue_.push_back({target, target->InstanceId()});
}

void Runtime::RunTimedDestroys()
{
    double now = Time::ScaledTime();
    std::vector<Doomed> due;
    std::erase_if(timedDestroys_, [&](const Doomed& d) {
        // The id is checked before the pointer is used, since the target may have been freed
        // during the delay.
        if (!Object::IsAlive(d.id))
            return true;
        if (d.at > now)
            return false;
        due.push_back(d);
        return true;
    });
    for (const Doomed& d : due)
        ScheduleDestroy(d.target, 0.0f);
}

void Runtime::RunDestroyHooks(Behaviour* b)
{
    if (b->destroyHooksRun_)
        return;
    // Set first, so that Wake and BehaviourEnabledChanged return at once if OnDisable or OnDestroy
    // enables the behaviour again.
    b->destroyHooksRun_ = true;
    RoutineScheduler::StopAll(b);
    RoutineScheduler::CancelInvoke(b, nullptr);
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        Call(b, "OnDisable", [b] { b->OnDisable(); });
    }
    // OnDestroy pairs with Awake: a behaviour that never woke gets neither.
    if (b->woken_ && b->IsAlive())
        Call(b, "OnDestroy", [b] { b->OnDestroy(); });
}

void Runtime::FreeComponent(Component* component)
{
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        auto it = std::find(behaviours_.rbegin(), behaviours_.rend(), b);
        // The slot is emptied, not erased, so the indices of a running ForEachRunning stay valid.
        if (it != behaviours_.rend())
            *it = nullptr;
    }
    component->Release();
}

void Runtime::FreeTree(GameObject* object)
{
    // A copy, because each child detaches itself from this object as it is freed.
    std::vector<Transform*> children = object->transform()->Children();
    for (Transform* child : children)
        FreeTree(child->gameObject());
    if (object->transform()->Parent() != nullptr)
        object->transform()->DetachFromParent();
    else
        RemoveRoot(object);
    for (const auto& c : object->components_)
        FreeComponent(c.get());
    object->Release();
    delete object;
}

void Runtime::DestroyNow(const std::vector<GameObject*>& objects)
{
    // The list may name both a parent and its descendant. Freeing the parent frees the descendant
    // too, and its Ref then yields null in the last loop.
    std::vector<Ref<GameObject>> roots(objects.begin(), objects.end());
    // Hooks until no object of the doomed trees is left without them (a hook
    // may parent something new under a doomed object).
    for (bool ranHooks = true; ranHooks;) {
        // Each behaviour runs its hooks once, so another pass finds work only if a hook added
        // behaviours to these trees.
        ranHooks = false;
        std::vector<GameObject*> all;
        for (const auto& root : roots) {
            if (GameObject* r = root.Get())
                CollectAll(r, all);
        }
        std::vector<Ref<Behaviour>> pending;
        for (GameObject* o : all) {
            o->destroyScheduled_ = true;
            for (const Ref<Behaviour>& b : BehavioursOf(o)) {
                if (!b->destroyHooksRun_)
                    pending.push_back(b);
            }
        }
        for (const Ref<Behaviour>& b : pending) {
            if (Behaviour* behaviour = b.Get()) {
                RunDestroyHooks(behaviour);
                ranHooks = true;
            }
        }
    }
    // Nothing is freed until all hooks have run, so a hook can still reach the other doomed
    // objects.
    for (const auto& root : roots) {
        if (GameObject* r = root.Get())
            FreeTree(r);
    }
}

void Runtime::Discard(GameObject* object)
{
    if (object != nullptr && object->IsAlive())
        FreeTree(object);
}

void Runtime::RunDestroys()
{
    // Hooks may schedule further destroys; these are handled in another round of the same call.
    for (int round = 0; !destroyQueue_.empty(); ++round) {
        std::vector<Doomed> batch;
        batch.swap(destroyQueue_);
        std::vector<GameObject*> objects;
        std::vector<Ref<Component>> components;
        for (const Doomed& d : batch) {
            if (!Object::IsAlive(d.id))
                continue;
            if (auto* o = dynamic_cast<GameObject*>(d.target))
                objects.push_back(o);
            else if (auto* c = dynamic_cast<Component*>(d.target))
                components.emplace_back(c);
        }
        for (const Ref<Component>& ref : components) {
            if (auto* b = dynamic_cast<Behaviour*>(ref.Get()))
                RunDestroyHooks(b);
        }
        // Components go before whole objects, so one queued together with its owner is already off
        // the owner's list when FreeTree walks it.
        for (const Ref<Component>& ref : components) {
            Component* c = ref.Get();
            if (c == nullptr)
                continue;
            GameObject* owner = c->gameObject();
            FreeComponent(c);
            std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
        }
        DestroyNow(objects);
    }
}

void Runtime::Reset()
{
    destroyQueue_.clear();
    timedDestroys_.clear();
    // A copy, because FreeTree removes entries from roots_.
    std::vector<GameObject*> all = roots_;
    DestroyNow(all);
    // Hooks run by DestroyNow can start routines or queue starts, so this clearing comes after it.
    RoutineScheduler::Reset();
    pendingStarts_.clear();
    behaviours_.clear();
    roots_.clear();
}

} // namespace Engine
