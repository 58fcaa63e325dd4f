#pragma once

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {
class Image;
class Slider;
class Sprite;
class Text;
} // namespace Engine

// Small stateless tools the windows use everywhere, grouped by subject.
// Every tool that takes an object, widget or transform does nothing (or
// returns none) when it is none. Main thread only.
class GUI_Tools {
public:
    // Finding objects and components.
    class CommonTool {
    public:
        // The descendant of parentToSearch at the '/'-separated path
        // ("Viewport/Content"), inactive ones included; none when absent.
        static Engine::Transform* FindTransform(const std::string& target, const Engine::GameObject* parentToSearch);
        static Engine::GameObject* FindObject(const std::string& target, const Engine::GameObject* parentToSearch);
        // The T of the active scene object found by name or path.
        template <class T>
        static T* GetComponent(const std::string& target)
        {
            Engine::GameObject* found = Engine::GameObject::Find(target);
            return found != nullptr ? found->GetComponent<T>() : nullptr;
        }
        // The T of the descendant at the path.
        template <class T>
        static T* GetComponent(const std::string& target, const Engine::GameObject* parentToSearch)
        {
            Engine::GameObject* found = FindObject(target, parentToSearch);
            return found != nullptr ? found->GetComponent<T>() : nullptr;
        }
        // The type's name without its namespaces.
        template <class T>
        static std::string GetClassNameWithoutNameSpace()
        {
            return StripNameSpace(Demangle(typeid(T).name()));
        }
        static std::string Demangle(const char* name);
        // The text after the last "::" or "." (the whole text without one).
        static std::string StripNameSpace(const std::string& fullName);
    };

    // Activation, parenting, cloning.
    class ObjectTool {
    public:
        // Exists and is active in the hierarchy.
        static bool ObjectActive(const Engine::GameObject* go);
        // Sets the object's own flag, but only when its state in the
        // hierarchy differs from active.
        static void ActiveObject(Engine::GameObject* go, bool active);
        // go below parent, world placement kept.
        static Engine::GameObject* AddChild(Engine::GameObject* parent, Engine::GameObject* go);
        // go below parent; local position (0, 0, its z), no rotation, unit
        // scale, the parent's layer.
        static Engine::GameObject* AddUIChild(Engine::GameObject* parent, Engine::GameObject* go,
                                              bool worldPositionStays);
        // go below parent, world placement kept, then local position 0 and
        // the parent's layer; rotation and scale untouched.
        static Engine::GameObject* AddUIEffectChild(Engine::GameObject* parent, Engine::GameObject* go);
        // A copy of the template, handed out through clone; its T (none
        // without a template).
        template <class T>
        static T* CloneObject(const std::shared_ptr<Engine::Template>& source, Engine::GameObject*& clone)
        {
            clone = source ? source->Instantiate() : nullptr;
            return clone != nullptr ? clone->GetComponent<T>() : nullptr;
        }
    };

    // Sprites from atlases.
    class IconTool {
    public:
        static void SetIcon(Engine::Image* image, std::shared_ptr<const Engine::Sprite> sprite);
        // The sprite of the atlas at atlasPath; the image keeps its sprite
        // when there is none.
        static void SetIcon(Engine::Image* image, const std::string& atlasPath, const std::string& spriteName);
        // The same with the atlas "GUI/UIAtlas/" + atlasName.
        static void SetIconByAtlasName(Engine::Image* image, const std::string& atlasName,
                                       const std::string& spriteName);
    };

    class TextTool {
    public:
        static void SetText(Engine::Text* text, const std::string& content);
    };

    class SliderTool {
    public:
        static void SetValue(Engine::Slider* slider, float value);
    };

    class LayerTool {
    public:
        static void SetLayer(Engine::GameObject* go, int layer);
        static void SetLayer(Engine::Transform* transform, int layer);
        // Every descendant, depth first (children before their parent),
        // then the object itself.
        static void SetLayerRecursive(Engine::GameObject* go, int layer);
        static void SetLayerRecursive(Engine::Transform* transform, int layer);
    };

    // Pointer hits.
    class LirnBehaviourTool {
    public:
        // Every graphic of the object and its descendants, inactive ones
        // included, stops receiving pointer hits.
        static void DisableRaycast(Engine::GameObject* go);
        static void DisableRaycast(Engine::Transform* transform);
    };

    // Markup of the text widget.
    class RichTextTool {
    public:
        static std::string IntProgressString(int progress, int baseValue);
        // <color="#RRGGBBAA">text</color>
        static std::string Color(const Engine::Color& color, const std::string& text);
        static std::string Color(const std::string& htmlcolor, const std::string& text);
        static std::string Size(int textSize, const std::string& text);
        static std::string Italic(const std::string& text);
        static std::string Bold(const std::string& text);
    };
};
