#pragma once

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

// The settings panel inside the main window (a component of the panel's
// object, not a window): the music and sound switches and the side of the
// battle buttons. The close button deactivates the panel; the switches show
// the stored choices when the panel first opens and store every change (the
// mute flags through the audio manager, the button side in the data store).
class SettingUI : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> closeBnt;
    Engine::Ref<Engine::Toggle> musicTog;
    Engine::Ref<Engine::Toggle> soundTog;
    Engine::Ref<Engine::Toggle> leftOrRight;
    Engine::Ref<Engine::Text> leftOrRightTxt; // shown as laid out

    void SoundToggle(bool isOn);
    void MusicToggle(bool isOn);
    void OperationHabits(bool isOn);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
