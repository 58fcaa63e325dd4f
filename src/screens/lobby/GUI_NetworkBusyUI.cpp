#include "screens/lobby/GUI_NetworkBusyUI.h"

void GUI_NetworkBusyUI::ShowBusyInfo(const std::string&) {}
void GUI_NetworkBusyUI::ShowBusyInfo(const std::string&, bool) {}
void GUI_NetworkBusyUI::ShowBusyInfo(const std::string&, float, std::function<void()>) {}
void GUI_NetworkBusyUI::ShowBusyInfo(const std::string&, const std::string&, bool) {}
