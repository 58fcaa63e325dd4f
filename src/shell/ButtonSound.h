#pragma once

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"

#include <functional>
#include <string>

// Placed on buttons in templates: a click raises SoundAreaEvent with the
// button's sound name and delay. The audio manager listens while enabled.
class ButtonSound : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    // A handler of the click event: the sound name and the delay in seconds.
    using OnSoundAreaClick = std::function<void(const std::string& sound, float delay)>;

    std::string Sound;
    float Delay = 0.0f;

    // Adds a handler of SoundAreaEvent under its owner, and removes every
    // handler of that owner; an empty handler or owner is ignored.
    static void RegistSoundHandler(const void* owner, OnSoundAreaClick handler);
    static void UnRegistSoundHandler(const void* owner);

    // Raises SoundAreaEvent when Sound is not empty.
    void OnPointerClick(const Engine::PointerEventData& data) override;

    // Engine side: the class name and fields for scene and template files.
    static void Register();
};
