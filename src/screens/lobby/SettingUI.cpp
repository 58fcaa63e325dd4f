/*
 * Connects the settings panel's controls to the stored settings in both directions. Awake attaches
 * the listeners, Start loads the stored values into the switches, and a later change goes through
 * the three handlers to the audio manager or DataCenter. Controls that are not set are skipped.
 */
#include "screens/lobby/SettingUI.h"

#include "data/DataCenter.h"
#include "engine/GameObject.h"
#include "shell/AudioManager.h"

void SettingUI::Awake()
{
    if (Engine::Button* close = closeBnt.Get())
        close->OnClick().Add([this] { gameObject()->SetActive(false); }, this);
    if (Engine::Toggle* sound = soundTog.Get())
        sound->OnValueChanged().Add([this](bool isOn) { SoundToggle(isOn); }, this);
    if (Engine::Toggle* music = musicTog.Get())
        music->OnValueChanged().Add([this](bool isOn) { MusicToggle(isOn); }, this);
    if (Engine::Toggle* side = leftOrRight.Get())
        side->OnValueChanged().Add([this](bool isOn) { OperationHabits(isOn); }, this);
}

void SettingUI::Start()
{
    if (AudioManager* audio = AudioManager::Instance()) {
        // The audio manager keeps mute flags while the switch means on, so the value is negated
        // here and again in SoundToggle: a flag of false shows as on, and on is written back as
        // false.
        if (Engine::Toggle* sound = soundTog.Get())
            sound->SetIsOn(!audio->SoundMute());
        if (Engine::Toggle* music = musicTog.Get())
            music->SetIsOn(!audio->MusicMute());
    }
    if (Engine::Toggle* side = leftOrRight.Get())
        side->SetIsOn(DataCenter::operationHabits() != 0);
}

void SettingUI::OnDestroy()
{
    // The listeners capture a raw this, so they are removed, by the owner given in Awake, before
    // the object goes.
    if (Engine::Button* close = closeBnt.Get())
        close->OnClick().RemoveOwner(this);
    for (Engine::Toggle* toggle : {soundTog.Get(), musicTog.Get(), leftOrRight.Get()})
        if (toggle != nullptr)
            toggle->OnValueChanged().RemoveOwner(this);
}

void SettingUI::SoundToggle(bool isOn)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetSoundMute(!isOn);
}

void SettingUI::MusicToggle(bool isOn)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetMusicMute(!isOn);
}

void SettingUI::OperationHabits(bool isOn) { DataCenter::SetOperationHabits(isOn ? 1 : 0); }
