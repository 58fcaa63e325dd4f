/*
 * Shrinks a text one font size at a time until its preferred width fits; Bind must run before Fit,
 * while the text still has its template size.
 */
#include "screens/lobby/GUI_SocialNameFit.h"

#include "engine/RectTransform.h"

void GUI_SocialNameFit::Bind(const Engine::Ref<Engine::Text>& text, int smallestFontSize)
{
    if (_Text || !text)
        return;
    _Text = text;
    _FontSize = text->FontSize;
    _SmallestFontSize = smallestFontSize;
}

void GUI_SocialNameFit::Fit()
{
    Engine::Text* text = _Text.Get();
    if (text == nullptr)
        return;
    // Starting again from the template size lets a short name grow back after a long one.
    text->FontSize = _FontSize;
    const Engine::RectTransform* rect = text->rectTransform();
    if (rect == nullptr)
        return;
    const float width = rect->Size().x;
    while (text->FontSize > _SmallestFontSize && text->PreferredWidth() > width)
        --text->FontSize;
}
