/*
 * Keeps one process-wide list of graphics, which each constructed graphic joins and leaves again
 * on destruction, and looks up the rectangle transform and canvas through the owning object on
 * every call.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace Engine {

std::vector<Graphic*>& Graphic::List()
{
    // Created on first use, so a graphic constructed during static initialisation already finds
    // it.
    static std::vector<Graphic*> graphics;
    return graphics;
}

Graphic::Graphic() { List().push_back(this); }
Graphic::~Graphic() { std::erase(List(), this); }

RectTransform* Graphic::rectTransform() const
{
    return gameObject() != nullptr ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::GetCanvas() const
{
    return gameObject() != nullptr ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

} // namespace Engine
