/*
 * Wraps common engine calls for the windows and builds strings for type names and rich text,
 * keeping no state between calls. Overloads funnel into one implementation: object lookups go
 * through FindTransform, atlas names become a path for the path-based SetIcon, and the layer and
 * raycast tools convert between object and transform before doing the work. The parenting tools
 * attach first and adjust the local placement afterwards, because that placement is relative to
 * the new parent.
 */
#include "ui/GUI_Tools.h"

#include "engine/Atlas.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

// CommonTool

Engine::Transform* GUI_Tools::CommonTool::FindTransform(const std::string& target,
                                                        const Engine::GameObject* parentToSearch)
{
    if (parentToSearch == nullptr)
        return nullptr;
    return parentToSearch->transform()->Find(target);
}

Engine::GameObject* GUI_Tools::CommonTool::FindObject(const std::string& target,
                                                      const Engine::GameObject* parentToSearch)
{
    Engine::Transform* found = FindTransform(target, parentToSearch);
    return found != nullptr ? found->gameObject() : nullptr;
}

// Falls back to the raw name when demangling fails, so a non-null name gives a string either way;
// name itself must not be null.
std::string GUI_Tools::CommonTool::Demangle(const char* name)
{
    int status = 0;
    // __cxa_demangle allocates the result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

// The later of the two separators wins: in "A::B.C" the "::" gives start 3, the dot at 4 raises it
// to 5, and "C" remains. A separator at the very end gives an empty string, since substr accepts a
// start equal to the length.
std::string GUI_Tools::CommonTool::StripNameSpace(const std::string& fullName)
{
    std::size_t colons = fullName.rfind("::");
    std::size_t dot = fullName.rfind('.');
    std::size_t start = 0;
    if (colons != std::string::npos)
        start = colons + 2;
    if (dot != std::string::npos && dot + 1 > start)
        start = dot + 1;
    return fullName.substr(start);
}

// ObjectTool

bool GUI_Tools::ObjectTool::ObjectActive(const Engine::GameObject* go)
{
    return go != nullptr && go->ActiveInHierarchy();
}

void GUI_Tools::ObjectTool::ActiveObject(Engine::GameObject* go, bool active)
{
    if (go != nullptr && go->ActiveInHierarchy() != active)
        go->SetActive(active);
}

// Hands go back even when there was no parent to attach it to, so the result can be used directly.
Engine::GameObject* GUI_Tools::ObjectTool::AddChild(Engine::GameObject* parent, Engine::GameObject* go)
{
    if (parent != nullptr && go != nullptr)
        go->transform()->SetParent(parent->transform(), true);
    return go;
}

Engine::GameObject* GUI_Tools::ObjectTool::AddUIChild(Engine::GameObject* parent, Engine::GameObject* go,
                                                      bool worldPositionStays)
{
    if (parent == nullptr || go == nullptr)
        return go;
    Engine::Transform* t = go->transform();
    t->SetParent(parent->transform(), worldPositionStays);
    // z is read after SetParent, so it is already relative to the new parent. As x, y, rotation
    // and scale are overwritten here, z is the part of the placement that worldPositionStays can
    // still influence.
    t->SetLocalPosition({0.0f, 0.0f, t->LocalPosition().z});
    t->SetLocalRotation(Engine::Quaternion::Identity());
    t->SetLocalScale(Engine::Vector3::One());
    go->SetLayer(parent->Layer());
    return go;
}

Engine::GameObject* GUI_Tools::ObjectTool::AddUIEffectChild(Engine::GameObject* parent, Engine::GameObject* go)
{
    if (parent == nullptr || go == nullptr)
        return go;
    go->transform()->SetParent(parent->transform(), true);
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    go->SetLayer(parent->Layer());
    return go;
}

// IconTool

void GUI_Tools::IconTool::SetIcon(Engine::Image* image, std::shared_ptr<const Engine::Sprite> sprite)
{
    if (image != nullptr)
        image->SetSprite(std::move(sprite));
}

// Unlike the overload taking a sprite, which passes on even an empty one, this one leaves the
// image alone when the atlas or the sprite is not found.
void GUI_Tools::IconTool::SetIcon(Engine::Image* image, const std::string& atlasPath, const std::string& spriteName)
{
    if (image == nullptr)
        return;
    auto atlas = Engine::Resources::Load<Engine::Atlas>(atlasPath);
    auto sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
    if (sprite)
        image->SetSprite(std::move(sprite));
}

void GUI_Tools::IconTool::SetIconByAtlasName(Engine::Image* image, const std::string& atlasName,
                                             const std::string& spriteName)
{
    SetIcon(image, std::string(Engine::Atlas::Folder) + atlasName, spriteName);
}

// TextTool, SliderTool

void GUI_Tools::TextTool::SetText(Engine::Text* text, const std::string& content)
{
    if (text != nullptr)
        text->SetText(content);
}

void GUI_Tools::SliderTool::SetValue(Engine::Slider* slider, float value)
{
    if (slider != nullptr)
        slider->SetValue(value);
}

// LayerTool

void GUI_Tools::LayerTool::SetLayer(Engine::GameObject* go, int layer)
{
    if (go != nullptr)
        go->SetLayer(layer);
}

void GUI_Tools::LayerTool::SetLayer(Engine::Transform* transform, int layer)
{
    if (transform != nullptr)
        SetLayer(transform->gameObject(), layer);
}

// Hands over to the Transform overload, which does the walk.
void GUI_Tools::LayerTool::SetLayerRecursive(Engine::GameObject* go, int layer)
{
    if (go != nullptr)
        SetLayerRecursive(go->transform(), layer);
}

// Recurses once per hierarchy level; a leaf has no children and just gets its own layer set.
void GUI_Tools::LayerTool::SetLayerRecursive(Engine::Transform* transform, int layer)
{
    if (transform == nullptr)
        return;
    for (Engine::Transform* child : transform->Children())
        SetLayerRecursive(child, layer);
    transform->gameObject()->SetLayer(layer);
}

// LirnBehaviourTool

void GUI_Tools::LirnBehaviourTool::DisableRaycast(Engine::GameObject* go)
{
    if (go == nullptr)
        return;
    for (Engine::Graphic* graphic : go->GetComponentsInChildren<Engine::Graphic>(true))
        graphic->RaycastTarget = false;
}

void GUI_Tools::LirnBehaviourTool::DisableRaycast(Engine::Transform* transform)
{
    if (transform != nullptr)
        DisableRaycast(transform->gameObject());
}

// RichTextTool

std::string GUI_Tools::RichTextTool::IntProgressString(int progress, int baseValue)
{
    return std::to_string(progress) + "/" + std::to_string(baseValue);
}

std::string GUI_Tools::RichTextTool::Color(const Engine::Color& color, const std::string& text)
{
    // Clamping first keeps each channel within two hex digits: 1.0 becomes FF, 0.5 becomes 127.5,
    // rounds to 128 and prints as 80, and 1.7 is cut to FF.
    auto byte = [](float channel) {
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    // Eight digits plus the terminating zero.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return "<color=\"#" + std::string(hex) + "\">" + text + "</color>";
}

// htmlcolor goes between the quotes as it stands, so a hex value must bring its own "#". The text
// is inserted unchanged too, which lets the results of these tools be nested, such as Bold around
// Color.
std::string GUI_Tools::RichTextTool::Color(const std::string& htmlcolor, const std::string& text)
{
    return "<color=\"" + htmlcolor + "\">" + text + "</color>";
}

std::string GUI_Tools::RichTextTool::Size(int textSize, const std::string& text)
{
    return "<size=\"" + std::to_string(textSize) + "\">" + text + "</size>";
}

std::string GUI_Tools::RichTextTool::Italic(const std::string& text) { return "<i>" + text + "</i>"; }

std::string GUI_Tools::RichTextTool::Bold(const std::string& text) { return "<b>" + text + "</b>"; }
