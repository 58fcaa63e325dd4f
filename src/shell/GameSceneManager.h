#pragma once

#include "core/SceneId.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class NetConfig;

// Reacts to scene changes and is the one place that loads a scene by its
// SceneId. The first one to wake reads the window and reminder tables and
// follows the engine's scene events for the rest of the process; a later
// copy removes itself. By the loaded scene's build index: the start scene
// reads the network settings and runs the start-up loading (login, then the
// lobby), the lobby opens its main window, every other scene (the tutorial,
// the battle maps) reads the collision settings again and opens the battle
// window. When a scene unloads, the windows that do not survive scene
// changes are hidden. Main thread only.
class GameSceneManager : public Engine::Behaviour {
public:
    // The first instance; none before it woke and after it was destroyed.
    static GameSceneManager* Instance() { return instance_.Get(); }

    // Loads the scene of that build index in place of the current one (a
    // load asked for inside a frame happens at the end of that frame).
    static void LoadScene(SceneId id);
    // Whether the active scene has that build index.
    static bool IsScene(SceneId id);

    // Builds the start-up loading run (assets, login, the lobby scene) and
    // starts it with its loading window.
    static void EnterStartScene();
    // The same after pointing the login at these network settings.
    static void EnterStartScene(const NetConfig& config);

protected:
    void Awake() override;
    // The instance ends its scene subscriptions (the engine shuts down).
    void OnDestroy() override;

private:
    static void OnSceneLoaded(int buildIndex);
    static void OnSceneUnloaded();

    static inline Engine::Ref<GameSceneManager> instance_;
};
