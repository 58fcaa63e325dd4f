#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

// What a window class needs of its template: children below the window's
// object (by '/'-separated path, inactive ones included), optionally carrying
// a component, and reference fields that the template must set. A window
// class lists them in GUI_Window::DeclareNeeds; the window manager refuses a
// template that lacks one, naming the template, the class and what is
// missing.
class GUI_WindowNeeds {
public:
    explicit GUI_WindowNeeds(const Engine::GameObject* windowObject) : windowObject_(windowObject) {}

    // A descendant at the path.
    void Child(const std::string& path);
    // A descendant at the path with a component of type T.
    template <class T>
    void ChildWith(const std::string& path, const std::string& componentName)
    {
        const Engine::GameObject* child = FindChild(path);
        if (child == nullptr)
            missing_.push_back("child \"" + path + "\"");
        else if (child->GetComponent<T>() == nullptr)
            missing_.push_back("component " + componentName + " on child \"" + path + "\"");
    }
    // A reference field that must be set.
    template <class T>
    void Field(const std::string& name, const Engine::Ref<T>& field)
    {
        if (!field)
            missing_.push_back("field " + name);
    }

    // What was missing, one entry per need, in the order declared.
    const std::vector<std::string>& Missing() const { return missing_; }

private:
    const Engine::GameObject* FindChild(const std::string& path) const;

    const Engine::GameObject* windowObject_;
    std::vector<std::string> missing_;
};
