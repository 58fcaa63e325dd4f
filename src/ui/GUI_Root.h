#pragma once

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

// The root of the user interface, one per process, kept across scene
// changes: finds the object "GameUI" under which windows are placed, and
// holds the UI camera and the canvas scaler set on its scene object. A
// second root that wakes destroys its own object.
class GUI_Root : public Engine::Behaviour {
public:
    static constexpr const char* RootObjectName = "GameUI";

    // Set on the scene object.
    Engine::Ref<Engine::Camera> _UICamera;
    Engine::Ref<Engine::CanvasScaler> _ScreenScaler;

    // The kept root, none before one woke or after it was destroyed.
    static GUI_Root* Instance();

    // The "GameUI" object, searched for by name while none is cached.
    Engine::GameObject* GUIRootObject();
    Engine::Camera* UICamera() const { return _UICamera.Get(); }
    Engine::CanvasScaler* ScreenScaler() const { return _ScreenScaler.Get(); }

    // The object at the name or '/'-separated path below this root's own
    // object, inactive ones included; none when absent.
    Engine::GameObject* Find(const std::string& name) const;

    // Sets or clears the named rendering layer's bit (layer number modulo
    // 32) in the layers the UI shows; an unknown name is logged.
    void ShowLayer(const std::string& layerName);
    void HideLayer(const std::string& layerName);
    // The layers the UI camera draws (every layer when made).
    std::uint32_t CullingMask() const { return cullingMask_; }

protected:
    void Awake() override;
    // The back key (Escape) goes to the window manager, unless the top
    // window was being typed in at the end of the last frame (the key ends
    // the typing there, whichever of the two sees it first).
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static Engine::Ref<GUI_Root>& Kept();
    bool typing_ = false;
    int LayerBit(const std::string& layerName) const;

    Engine::Ref<Engine::GameObject> _RootObject;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
};
