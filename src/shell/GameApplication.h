#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

// Brings the game up: the first one to wake keeps its object across scene
// changes and initialises the process-wide services once, in a fixed order;
// a later copy (the start scene loaded again) destroys its own object. Every
// copy sets the engine's frame timing when it wakes. Main thread only.
class GameApplication : public Engine::Behaviour {
public:
    // The first instance; none before it woke and after it was destroyed.
    static GameApplication* Instance() { return instance_.Get(); }

    // The store's handlers and preferences, the login sequence's handlers,
    // the network layer, the platform layer, the movement, collision, camera
    // and game settings from the defaults file, then the audio manager. Each
    // one is logged by name as it begins ("start-up: DataCenter.RegisterHandler").
    void InitManagers();

protected:
    void Awake() override;

private:
    static inline Engine::Ref<GameApplication> instance_;
};
