#include "shell/ShellComponents.h"

#include "engine/ClassRegistry.h"
#include "shell/AudioManager.h"
#include "shell/ButtonSound.h"

void RegisterShellComponents()
{
    AudioManager::Register();
    ButtonSound::Register();
}
