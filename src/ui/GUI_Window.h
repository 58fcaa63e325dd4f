#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

class GUI_WindowNeeds;

// Base of every window: a component on the root object of a window
// template. The window manager makes it from its template by window name
// (GUI_Manager::ShowWindowWithName); hiding destroys the window's object at
// the end of the frame, so every showing starts from the template again.
//
// A window's life: made (wakes: OnAwake) -> PreShowWindow -> active and
// registered with the manager (drawing order set, open sound) -> OnStart
// before its first frame -> PostShowWindow on its first frame -> OnUpdate
// every frame -> hide: PreHideWindow, unregistered, destruction scheduled,
// PostHideWindow -> destroyed at the end of the frame: OnDestroyed.
class GUI_Window : public Engine::Behaviour {
public:
    // Set on the template.
    bool CloseOnEscape = true;        // OnEscape hides the window
    std::string Sound;                // played each time the window is shown; empty: none
    float Delay = 0.0f;               // not read by the framework
    int Order = 0;                    // drawing rank among shown windows; higher is drawn above
    bool isDontDestroyOnLoad = false; // survives the unloading of a scene

    // Where the open sound goes (by default it is logged). The audio side
    // sets it; tests record it.
    static std::function<void(const std::string& sound)> SoundPlayer;
    static void ResetSoundPlayer();

    void ShowWindow();
    void HideWindow();
    // Whether the window's object exists.
    bool ValidWindow() const;
    void SetWindowName(const std::string& name) { _WindowName = name; }
    void OnEscape();

    Engine::GameObject* WindowObject() const { return _WindowObject.Get(); }
    const std::string& WindowName() const { return _WindowName; }
    // False from waking and after each hide; true from the first rendered
    // frame after showing.
    bool _Visual() const { return _visual; }

    // What this window's template lacks of what its class needs (see
    // DeclareNeeds), one line per need; empty when nothing is missing.
    std::vector<std::string> MissingFromTemplate() const;

    virtual void PreShowWindow() {}
    virtual void PostShowWindow() {}
    virtual void PreHideWindow() {}
    virtual void PostHideWindow() {}

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDestroyed() {}

    // Lists the children and fields this class needs its template to
    // have. Empty in the base.
    virtual void DeclareNeeds(GUI_WindowNeeds& needs) const { (void)needs; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::GameObject> _WindowObject;
    std::string _WindowName;
    bool _visual = false;
    bool _templateBroken = false; // its template lacks a need: the class's hooks stay silent
};
