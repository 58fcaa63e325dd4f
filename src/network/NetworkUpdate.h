#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"

namespace Network {

// The per-frame pump: a component on the object "NetworkUpdate", kept across
// scene changes, that runs NetworkManager::OnUpdate once per rendered frame.
// When the application quits it empties the layer's queues and stops its
// threads.
class NetworkUpdate : public Engine::Behaviour {
public:
    // A new object "NetworkUpdate" carrying this component, kept across
    // scene changes.
    static NetworkUpdate* CreateInstance();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void OnApplicationQuit();

    Engine::CallbackList<>::Token quitToken_ = 0;
};

} // namespace Network
