#include "screens/ScreenComponents.h"

#include "engine/ClassRegistry.h"
#include "screens/lobby/GUI_MainUI.h"

void RegisterScreenComponents()
{
    using Engine::ClassRegistry;
    ClassRegistry::Register<GUI_MainUI>("GUI_MainUI").Inherit<GUI_Window>();
}
