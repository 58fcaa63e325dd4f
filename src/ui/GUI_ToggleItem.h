#pragma once

#include "ui/GUI_LogicObject.h"

#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"

#include <functional>

// A pooled row or tab wrapping the toggle widget on its object: the widget's
// value changes become selected and deselected calls with the item itself
// (as T, the concrete item class). In button mode every change reports; in
// toggle mode only a change away from the state last reported does, and a
// change back to it sets the widget back silently.
template <typename T>
class GUI_ToggleItem : public GUI_LogicObject {
public:
    using OnToggleItemSelected = std::function<void(T*)>;

    // Shown while the item is selected in toggle mode (may be none).
    Engine::Ref<Engine::GameObject> ExtendCheckMark;
    int ToggleIndex = 0;

    Engine::Toggle* Target()
    {
        if (!_toggle) {
            _toggle = GetComponent<Engine::Toggle>();
            if (!_toggle)
                Engine::Debug::LogError(DebugName() + ": no Toggle on the item");
        }
        return _toggle.Get();
    }
    bool IsSelect()
    {
        Engine::Toggle* t = Target();
        return t != nullptr && t->IsOn();
    }
    bool IsOn() const { return _IsOn; }
    bool IsButton() const { return _AsButton; }

    void InitToggleItem(OnToggleItemSelected onItemSelected, OnToggleItemSelected onItemDeSelected)
    {
        _OnItemSelected = std::move(onItemSelected);
        _OnItemDeSelected = std::move(onItemDeSelected);
    }
    void AsButton() { _AsButton = true; }
    void AsToggle() { _AsButton = false; }
    void Select()
    {
        if (Engine::Toggle* t = Target())
            t->SetIsOn(true);
    }
    void DeSelect()
    {
        if (Engine::Toggle* t = Target())
            t->SetIsOn(false);
    }
    // Joins the group; none leaves the current one.
    void RegistToGroup(Engine::ToggleGroup* group)
    {
        if (Engine::Toggle* t = Target())
            t->SetGroup(group);
    }
    void DisableToggle()
    {
        if (Engine::Toggle* t = Target())
            t->SetInteractable(false);
    }
    void EnableToggle()
    {
        if (Engine::Toggle* t = Target())
            t->SetInteractable(true);
    }

    virtual void OnSelected()
    {
        if (_OnItemSelected)
            _OnItemSelected(static_cast<T*>(this));
    }
    virtual void OnDeSelected()
    {
        if (_OnItemDeSelected)
            _OnItemDeSelected(static_cast<T*>(this));
    }

    void OnRecycle() override
    {
        _OnItemSelected = nullptr;
        _OnItemDeSelected = nullptr;
        RegistToGroup(nullptr);
        DeSelect();
    }

    bool _AsButton = false;

protected:
    virtual void OnAwake() {}
    void Awake() override { OnAwake(); }
    void OnEnable() override
    {
        if (Engine::Toggle* t = Target())
            t->OnValueChanged().Add([this](bool isOn) { OnValueChanged(isOn); }, this);
    }
    void OnDisable() override
    {
        if (Engine::Toggle* t = _toggle.Get())
            t->OnValueChanged().RemoveOwner(this);
    }

private:
    void OnValueChanged(bool isOn)
    {
        if (_AsButton) {
            if (isOn)
                OnSelected();
            else
                OnDeSelected();
            return;
        }
        if (isOn == _IsOn) {
            if (Engine::Toggle* t = Target())
                t->SetIsOnWithoutNotify(_IsOn);
            return;
        }
        if (_IsOn) {
            OnDeSelected();
            if (Engine::GameObject* mark = ExtendCheckMark.Get())
                mark->SetActive(false);
        } else {
            if (Engine::GameObject* mark = ExtendCheckMark.Get())
                mark->SetActive(true);
            OnSelected();
        }
        _IsOn = isOn;
    }

    bool _IsOn = false;
    Engine::Ref<Engine::Toggle> _toggle;
    OnToggleItemSelected _OnItemSelected;
    OnToggleItemSelected _OnItemDeSelected;
};

// The template fields every toggle item class registers (with its own).
template <typename T>
Engine::ClassBuilder<T>& ToggleItemFields(Engine::ClassBuilder<T>& builder)
{
    return builder.Field("ExtendCheckMark", &T::ExtendCheckMark)
        .Field("ToggleIndex", &T::ToggleIndex)
        .Field("_AsButton", &T::_AsButton);
}
