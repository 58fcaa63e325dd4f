#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The engine's bookkeeping of objects and their lifecycle: root objects in
// order, behaviours in creation order (the order of every per-frame hook),
// the start queue, the destroy queue. Used by the engine's own classes; game
// code goes through GameObject, Behaviour, Destroy and the scene manager.
class Runtime {
public:
    // Hook runner: guarded, logged with the behaviour's object and hook name.
    template <typename F>
    static void Call(Behaviour* behaviour, const char* hook, F&& f)
    {
        ++callbackDepth_;
        Guarded([behaviour, hook] { return behaviour->DebugName() + " " + hook; }, std::forward<F>(f));
        --callbackDepth_;
    }
    // True while an engine callback runs (a hook, routine step, event).
    static bool InCallback() { return callbackDepth_ > 0; }
    struct CallbackScope {
        CallbackScope() { ++callbackDepth_; }
        ~CallbackScope() { --callbackDepth_; }
    };

    // True while the frame loop runs a frame.
    static bool InFrame() { return inFrame_; }
    static void SetInFrame(bool inFrame) { inFrame_ = inFrame; }

    static const std::vector<GameObject*>& Roots() { return roots_; }
    static std::vector<GameObject*> RootsOfScene(int sceneHandle);

    // Lifecycle transitions.
    static void Wake(Behaviour* behaviour); // Awake + OnEnable if due
    static void HierarchyActivated(GameObject* object);
    static void HierarchyDeactivated(GameObject* object);
    static void BehaviourEnabledChanged(Behaviour* behaviour);

    // Frame phases.
    static void RunStarts();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunOnGUI();
    static void RunTimedDestroys();
    static void RunDestroys();

    static void ScheduleDestroy(Object* target, float delaySeconds);
    // Destroys objects now, hooks first, then frees them. Only from outside
    // callbacks (end of frame, scene changes, reset).
    static void DestroyNow(const std::vector<GameObject*>& objects);
    // Frees a tree that never woke (a failed load), without hooks.
    static void Discard(GameObject* object);

    static void SetScene(GameObject* root, int sceneHandle) { root->scene_ = sceneHandle; }

    // Destroys everything (hooks run) and clears the queues.
    static void Reset();

    static std::size_t BehaviourCount();

private:
    friend class GameObject;
    friend class Transform;
    static void AddRoot(GameObject* object);
    static void RemoveRoot(GameObject* object);
    static void Register(Behaviour* behaviour);
    static void QueueStart(Behaviour* behaviour);
    static void RunDestroyHooks(Behaviour* behaviour);
    static void FreeComponent(Component* component);
    static void FreeTree(GameObject* object);
    template <typename Hook>
    static void ForEachRunning(std::vector<Behaviour*>& list, const char* name, Hook hook);

    static inline int callbackDepth_ = 0;
    static inline bool inFrame_ = false;
    static inline std::vector<GameObject*> roots_;
    static inline std::vector<Behaviour*> behaviours_;
    static inline std::vector<Ref<Behaviour>> pendingStarts_;
    struct Doomed {
        Object* target;
        ObjectId id;
        double at = 0.0;
    };
    static inline std::vector<Doomed> destroyQueue_;
    static inline std::vector<Doomed> timedDestroys_;
};

} // namespace Engine
