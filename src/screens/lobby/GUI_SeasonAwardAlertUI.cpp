#include "screens/lobby/GUI_SeasonAwardAlertUI.h"

void GUI_SeasonAwardAlertUI::RefreshAwardInfo() {}
void GUI_SeasonAwardAlertUI::RefreshPreSeasonInfo() {}
void GUI_SeasonAwardAlertUI::RefreshPostSeasonInfo() {}
