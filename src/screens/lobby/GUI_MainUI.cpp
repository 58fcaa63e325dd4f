#include "screens/lobby/GUI_MainUI.h"

#include "shell/AudioManager.h"

void GUI_MainUI::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayMusic(MusicName, 0.0f);
}

void GUI_MainUI::OnDisable()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopMusic();
}

void GUI_MainUI::InstallHooks() {}
