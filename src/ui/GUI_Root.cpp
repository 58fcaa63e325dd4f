/*
 * Keeps the first root to wake as the single instance, routes Escape to the window manager and
 * maintains a mask of shown layers. LateUpdate records whether the top window is being typed in,
 * and Update of the next frame reads that record before passing the key on.
 */
#include "ui/GUI_Root.h"

#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/LayerMask.h"
#include "ui/GUI_Manager.h"

Engine::Ref<GUI_Root>& GUI_Root::Kept()
{
    static Engine::Ref<GUI_Root> kept;
    return kept;
}

GUI_Root* GUI_Root::Instance() { return Kept().Get(); }

void GUI_Root::Awake()
{
    if (Kept() && Kept().Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    Kept() = this;
    Engine::DontDestroyOnLoad(gameObject());
}

void GUI_Root::Update()
{
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && !typing_)
        GUI_Manager::Instance()->OnBackKey();
}

void GUI_Root::LateUpdate() { typing_ = GUI_Manager::Instance()->TopWindowTyping(); }

void GUI_Root::OnDestroy()
{
    // A duplicate destroyed by Awake also ends here and must not clear the kept root.
    if (Kept().Get() == this)
        Kept() = nullptr;
}

Engine::GameObject* GUI_Root::GUIRootObject()
{
    if (!_RootObject)
        _RootObject = Engine::GameObject::Find(RootObjectName);
    return _RootObject.Get();
}

Engine::GameObject* GUI_Root::Find(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    Engine::Transform* found = transform()->Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

int GUI_Root::LayerBit(const std::string& layerName) const
{
    int layer = Engine::LayerMask::NameToLayer(layerName);
    if (layer < 0)
        Engine::Debug::LogError("GUI_Root: no rendering layer is named \"" + layerName + "\"");
    // Layer 35 gives bit 3, so it shares that bit with layer 3; -1 makes the callers leave the
    // mask unchanged.
    return layer < 0 ? -1 : layer % 32;
}

void GUI_Root::ShowLayer(const std::string& layerName)
{
    int bit = LayerBit(layerName);
    if (bit >= 0)
        cullingMask_ |= (1u << bit);
}

void GUI_Root::HideLayer(const std::string& layerName)
{
    int bit = LayerBit(layerName);
    if (bit >= 0)
        cullingMask_ &= ~(1u << bit);
}
