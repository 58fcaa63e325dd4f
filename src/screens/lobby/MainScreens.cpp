#include "screens/lobby/LobbyScreens.h"

#include "engine/ClassRegistry.h"
#include "screens/lobby/GUI_MainUI.h"

void RegisterMainScreens()
{
    using Engine::ClassRegistry;
    ClassRegistry::Register<GUI_MainUI>("GUI_MainUI").Inherit<GUI_Window>();
}
