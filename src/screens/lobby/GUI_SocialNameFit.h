#pragma once

#include "engine/Ref.h"
#include "engine/Text.h"

// A player's name on one line of its box: the text keeps the font size of
// its template while the name fits, and a longer name is drawn smaller, down
// to the smallest size given, instead of wrapping onto the level below. The
// boxes are wide enough for the longest names at their smallest sizes.
class GUI_SocialNameFit {
public:
    // Remembers the text, its template font size and the smallest size
    // (first call only).
    void Bind(const Engine::Ref<Engine::Text>& text, int smallestFontSize);
    // Gives the text shown the largest font size, up to the template's, at
    // which it fits the box's width.
    void Fit();

private:
    Engine::Ref<Engine::Text> _Text;
    int _FontSize = 0;
    int _SmallestFontSize = 0;
};
