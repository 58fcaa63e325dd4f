#pragma once

#include "ui/GUI_Window.h"

// "DevelopingUI": a plain notice that a feature is still being made. Its
// text, pictures and the control that hides it lie in its template.
class GUI_DevelopingUI : public GUI_Window {};
