#include "screens/ScreenHooks.h"

#include "screens/lobby/GUI_MainUI.h"

void ScreenHooks::Install() { GUI_MainUI::InstallHooks(); }
