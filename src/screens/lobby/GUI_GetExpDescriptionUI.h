#pragma once

#include "ui/GUI_Window.h"

// "GetExpDescriptionUI": a plain page on how experience is earned, opened
// from the profile window. Its text, pictures and the control that hides it
// lie in its template.
class GUI_GetExpDescriptionUI : public GUI_Window {};
